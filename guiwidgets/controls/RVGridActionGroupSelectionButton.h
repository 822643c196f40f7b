#pragma once

#include "rvguiwidgets_export.h"

#include <QAction>
#include <QList>

#include <memory>

struct RVGridActionGroupSelectionButtonImpl;

/*
 * A tool-bar action that stands for a group of checkable actions: it shows the icon and
 * text of the checked one and offers all of them in its menu. Triggering the action
 * itself switches between two named actions (toggle mode) or moves on to the action
 * after the checked one, from the last back to the first (cycle mode). The group's
 * actions and any exclusive QActionGroup around them stay the caller's.
 */
class RVGUIWIDGETS_EXPORT RVGridActionGroupSelectionButton : public QAction
{
    Q_OBJECT

public:
    /// Toggle mode: a trigger activates theSecond while theFirst is checked, theFirst otherwise.
    RVGridActionGroupSelectionButton(QObject *theParent, QList<QAction *> theActions, QAction *theFirst,
                                     QAction *theSecond);
    /// Cycle mode.
    RVGridActionGroupSelectionButton(QObject *theParent, QList<QAction *> theActions);
    ~RVGridActionGroupSelectionButton() override;

public Q_SLOTS:
    /// Takes the icon and text of the checked action of the menu (the last checked one, if several are).
    void handleActionChanged();
    void handleOwnActionTriggered(bool theValue);

private:
    const std::unique_ptr<RVGridActionGroupSelectionButtonImpl> d;
};
