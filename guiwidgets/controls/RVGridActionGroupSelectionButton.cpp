/*
 * Lets one action stand for a group: the checked action lends it icon and text, and a trigger is
 * passed on to an action of the group. Each toggle in the group runs handleActionChanged, so
 * handleOwnActionTriggered only activates the next action and leaves the look to the toggled
 * signals. Both slots can walk the group through the menu's action list.
 */
#include "guiwidgets/controls/RVGridActionGroupSelectionButton.h"

#include <QMenu>
#include <QPointer>

#include <algorithm>

struct RVGridActionGroupSelectionButtonImpl
{
    // Guarded pointers turn null when the caller deletes the action, which the trigger slot tests
    // before use.
    QPointer<QAction> myFirst;
    QPointer<QAction> mySecond;
    bool myCycle = false;
    /// Without a parent widget; the action's own.
    QMenu myMenu;
};

RVGridActionGroupSelectionButton::RVGridActionGroupSelectionButton(QObject *theParent, QList<QAction *> theActions,
                                                                   QAction *theFirst, QAction *theSecond)
    : QAction(theParent)
    , d(std::make_unique<RVGridActionGroupSelectionButtonImpl>())
{
    d->myFirst = theFirst;
    d->mySecond = theSecond;
    for (QAction *action : qAsConst(theActions)) {
        if (action->isChecked()) {
            setIcon(action->icon());
            setText(action->text());
        }
        connect(action, &QAction::toggled, this, &RVGridActionGroupSelectionButton::handleActionChanged);
    }
    d->myMenu.addActions(theActions);
    setMenu(&d->myMenu);
    connect(this, &QAction::triggered, this, &RVGridActionGroupSelectionButton::handleOwnActionTriggered);
}

RVGridActionGroupSelectionButton::RVGridActionGroupSelectionButton(QObject *theParent, QList<QAction *> theActions)
    : RVGridActionGroupSelectionButton(theParent, theActions, nullptr, nullptr)
{
    // The delegated constructor has finished by now; that is early enough, as the flag is only
    // read on a trigger.
    d->myCycle = true;
}

RVGridActionGroupSelectionButton::~RVGridActionGroupSelectionButton() = default;

void RVGridActionGroupSelectionButton::handleActionChanged()
{
    for (QAction *action : d->myMenu.actions()) {
        if (action->isChecked()) {
            setIcon(action->icon());
            setText(action->text());
        }
    }
}

void RVGridActionGroupSelectionButton::handleOwnActionTriggered(bool)
{
    QAction *next = nullptr;
    if (d->myCycle) {
        const QList<QAction *> actions = d->myMenu.actions();
        // With A, B and C in the menu, B checked leads to C, C checked to A, and none checked to A
        // as well.
        auto checked =
            std::find_if(actions.cbegin(), actions.cend(), [](QAction *theAction) { return theAction->isChecked(); });
        if (checked != actions.cend() && checked + 1 != actions.cend())
            next = *(checked + 1);
        else
            next = actions.value(0);
    } else {
        // With neither action checked the first one is activated.
        next = d->myFirst && d->myFirst->isChecked() ? d->mySecond : d->myFirst;
    }
    // Null when the menu is empty or the wanted action is gone; the trigger then does nothing.
    if (next)
        next->activate(QAction::Trigger);
}
