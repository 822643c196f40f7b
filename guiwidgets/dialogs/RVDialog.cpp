/*
 * Puts a single group box, without margins, into the base frame's free area. This happens during
 * construction, so subclass constructors can already use mainArea().
 */
#include "guiwidgets/dialogs/RVDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>

RVDialog::RVDialog(const RVDialogConfig &theConfig, QWidget *theParent)
    : RVDialogBase(theConfig, theParent)
{
    createMainArea();
}

void RVDialog::createMainArea()
{
    auto *layout = new QHBoxLayout(usableWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    myMainArea = new QGroupBox(usableWidget());
    layout->addWidget(myMainArea);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}
