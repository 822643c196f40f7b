#pragma once

#include "guiwidgets/controls/RVToolTip.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionEvent>

class QHelpEvent;

/// What the tool-tip carrying buttons share: the shortcut suffix and showing a tip.
namespace RVButtonToolTips {

/// theToolTip with " (<shortcut>)" appended to its Normal/Off text when theAction has a shortcut.
RVToolTip withShortcut(const RVToolTip &theToolTip, const QAction *theAction);

/// Shows the text of theToolTip for theButton's state at the event's position.
void show(const RVToolTip &theToolTip, const QAbstractButton *theButton, QHelpEvent *theEvent);

/// Applies an action change to a button: visibility, enabled and checked state; returns
/// the plain tool tip of the action as an RVToolTip.
RVToolTip followAction(QAbstractButton *theButton, const QAction *theAction);

/// After an action change: the button follows theEvent's action, and takes the action's own
/// RVToolTip when the action is an Action.
template <typename Action, typename Button>
void followActionChange(Button *theButton, QActionEvent *theEvent)
{
    if (theEvent->type() != QEvent::ActionChanged)
        return;
    QAction *action = theEvent->action();
    theButton->setToolTip(followAction(theButton, action));
    if (auto *ownAction = qobject_cast<Action *>(action))
        theButton->setToolTip(ownAction->rvToolTip());
}

} // namespace RVButtonToolTips
