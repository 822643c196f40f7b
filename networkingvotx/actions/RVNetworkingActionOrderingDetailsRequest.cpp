#include "networkingvotx/actions/RVNetworkingActionOrderingDetailsRequest.h"

#include "apm/ordering/RVOrderingDetails.h"

RVNetworkingActionOrderingDetailsRequest::RVNetworkingActionOrderingDetailsRequest(const RVVOTXRequest &thePayload,
                                                                                   const QString &theLabelText)
    : RVNetworkingActionListRequest(thePayload, theLabelText, RVKeyAccount::OrderingDetailsFile)
{
}

void RVNetworkingActionOrderingDetailsRequest::evaluateResult(RVNetworkingResult *theResult)
{
    RVNetworkingActionListRequest::evaluateResult(theResult);
    RVOrderingDetails::instance()->update();
}
