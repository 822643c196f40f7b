#pragma once

#include "rvcore_export.h"

#include <QObject>
#include <QString>

class QAction;
class QIcon;

/*
 * Makes the actions of menus in one uniform way: each action is named "A<id>" and
 * registered with the action log, so every use of a menu entry is recorded under that
 * name. The actions belong to the parent given for each one, not to the factory.
 * GUI thread only.
 */
class RVCORE_EXPORT RVActionFactoryBasic : public QObject
{
    Q_OBJECT

public:
    RVActionFactoryBasic(QObject *theDefaultActionTarget, Qt::ConnectionType theDefaultConnectionType);

    QObject *defaultActionTarget() const;
    Qt::ConnectionType defaultConnectionType() const;

    /// A checkable action sends triggered(bool) to theSlot, any other triggered(). Without
    /// a receiver or a slot the action is neither connected nor checkable.
    QAction *createLocalAction(int theActionId, const QIcon &theIcon, const QString &theText, QObject *theReceiver,
                               const char *theSlot, Qt::ConnectionType theConnectionType, QObject *theParent,
                               bool theCheckable, bool theChecked) const;
    /// The same with the default target and connection type.
    QAction *createLocalAction(int theActionId, const QIcon &theIcon, const QString &theText, const char *theSlot,
                               QObject *theParent, bool theCheckable, bool theChecked) const;

private:
    QObject *myDefaultActionTarget;
    Qt::ConnectionType myDefaultConnectionType;
};
