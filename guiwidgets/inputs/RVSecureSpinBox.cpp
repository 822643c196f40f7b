/*
 * Stops a held arrow from stepping on by swallowing timer events.
 */
#include "guiwidgets/inputs/RVSecureSpinBox.h"

RVSecureSpinBox::RVSecureSpinBox(QWidget *theParent)
    : QSpinBox(theParent)
{
}

void RVSecureSpinBox::timerEvent(QTimerEvent *)
{
}
