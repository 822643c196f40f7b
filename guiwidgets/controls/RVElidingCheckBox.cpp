/*
 * Builds the check box; sizing, eliding and tool tip come from the base template.
 */
#include "guiwidgets/controls/RVElidingCheckBox.h"

RVElidingCheckBox::RVElidingCheckBox(QWidget *theParent)
    : RVElidingButton(theParent)
{
}
