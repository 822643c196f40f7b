#include "networkingvotx/actions/RVNetworkingActionUserInfo.h"

#include "customer/record/RVCustomer.h"

#include <QObject>

RVNetworkingActionUserInfo::RVNetworkingActionUserInfo(const RVVOTXRequest &thePayload)
    : RVNetworkingAction(thePayload, true, QString(), ourActionTimeoutSeconds)
{
}

void RVNetworkingActionUserInfo::evaluateResult(RVNetworkingResult *theResult)
{
    RVCustomer::instance()->update(theResult->contentNode());
}
