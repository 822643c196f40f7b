/*
 * Builds the radio button; the base template does the eliding.
 */
#include "guiwidgets/controls/RVElidingRadioButton.h"

RVElidingRadioButton::RVElidingRadioButton(QWidget *theParent)
    : RVElidingButton(theParent)
{
}
