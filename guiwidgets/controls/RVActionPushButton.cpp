/*
 * A push button that answers tool-tip events with its own RVToolTip and copies state and tip from
 * an action that changes.
 */
#include "guiwidgets/controls/RVActionPushButton.h"

#include "guiwidgets/controls/RVButtonToolTips.h"
#include "guiwidgets/controls/RVPushButtonAction.h"

#include <QActionEvent>
#include <QHelpEvent>

RVActionPushButton::RVActionPushButton(const QIcon &theIcon, const QString &theText, const RVToolTip &theToolTip,
                                       QWidget *theParent)
    : QPushButton(theIcon, theText, theParent)
    , myToolTip(theToolTip)
{
}

void RVActionPushButton::setToolTip(const RVToolTip &theToolTip)
{
    myToolTip = theToolTip;
}

bool RVActionPushButton::event(QEvent *theEvent)
{
    if (theEvent->type() != QEvent::ToolTip)
        return QPushButton::event(theEvent);
    // Returning false leaves the event unhandled, so Qt can offer it to the parent widget.
    if (myToolTip.isNull())
        return false;
    RVButtonToolTips::show(myToolTip, this, static_cast<QHelpEvent *>(theEvent));
    return true;
}

void RVActionPushButton::actionEvent(QActionEvent *theEvent)
{
    QPushButton::actionEvent(theEvent);
    // Reacts to ActionChanged only, so adding an action does not yet copy its state.
    RVButtonToolTips::followActionChange<RVPushButtonAction>(this, theEvent);
}
