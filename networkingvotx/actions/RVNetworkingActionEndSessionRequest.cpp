#include "networkingvotx/actions/RVNetworkingActionEndSessionRequest.h"

#include "networkingvotx/requests/RVVOTXSession.h"

#include <QObject>

RVNetworkingActionEndSessionRequest::RVNetworkingActionEndSessionRequest(const RVVOTXRequest &thePayload)
    : RVNetworkingAction(thePayload, true, QString(), ourActionTimeoutSeconds)
{
}

bool RVNetworkingActionEndSessionRequest::executionNecessary() const
{
    return RVVOTXSession::instance()->hasOpenSession();
}

void RVNetworkingActionEndSessionRequest::evaluateResult(RVNetworkingResult *)
{
    RVVOTXSession::instance()->setSessionClosed();
}
