#include "core/kernel/RVActionFactoryBasic.h"

#include "core/log/RVLogger.h"

#include <QAction>
#include <QIcon>

RVActionFactoryBasic::RVActionFactoryBasic(QObject *theDefaultActionTarget, Qt::ConnectionType theDefaultConnectionType)
    : myDefaultActionTarget(theDefaultActionTarget)
    , myDefaultConnectionType(theDefaultConnectionType)
{
}

QObject *RVActionFactoryBasic::defaultActionTarget() const
{
    return myDefaultActionTarget;
}

Qt::ConnectionType RVActionFactoryBasic::defaultConnectionType() const
{
    return myDefaultConnectionType;
}

QAction *RVActionFactoryBasic::createLocalAction(int theActionId, const QIcon &theIcon, const QString &theText,
                                                 QObject *theReceiver, const char *theSlot,
                                                 Qt::ConnectionType theConnectionType, QObject *theParent,
                                                 bool theCheckable, bool theChecked) const
{
    auto *action = new QAction(theText, theParent);
    action->setIcon(theIcon);
    if (theReceiver && theSlot) {
        if (theCheckable) {
            action->setCheckable(true);
            action->setChecked(theChecked);
            connect(action, SIGNAL(triggered(bool)), theReceiver, theSlot, theConnectionType);
        } else {
            connect(action, SIGNAL(triggered()), theReceiver, theSlot, theConnectionType);
        }
    }
    action->setObjectName(QStringLiteral("A%1").arg(theActionId));
    RVLogger::instance()->connectAction(action);
    return action;
}

QAction *RVActionFactoryBasic::createLocalAction(int theActionId, const QIcon &theIcon, const QString &theText,
                                                 const char *theSlot, QObject *theParent, bool theCheckable,
                                                 bool theChecked) const
{
    return createLocalAction(theActionId, theIcon, theText, myDefaultActionTarget, theSlot, myDefaultConnectionType,
                             theParent, theCheckable, theChecked);
}
