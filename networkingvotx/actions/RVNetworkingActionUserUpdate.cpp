#include "networkingvotx/actions/RVNetworkingActionUserUpdate.h"

#include <QObject>

RVNetworkingActionUserUpdate::RVNetworkingActionUserUpdate(const QString &thePayload, const QString &theLabelText)
    : RVNetworkingAction(thePayload, true, theLabelText, ourActionTimeoutSeconds)
{
}
