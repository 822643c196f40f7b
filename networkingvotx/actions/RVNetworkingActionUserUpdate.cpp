#include "networkingvotx/actions/RVNetworkingActionUserUpdate.h"

#include <QObject>

RVNetworkingActionUserUpdate::RVNetworkingActionUserUpdate(const RVVOTXRequest &thePayload, const QString &theLabelText)
    : RVNetworkingAction(thePayload, true, theLabelText, ourActionTimeoutSeconds)
{
}
