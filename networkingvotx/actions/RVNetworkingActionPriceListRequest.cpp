#include "networkingvotx/actions/RVNetworkingActionPriceListRequest.h"

#include "apm/ordering/RVOrderingDetails.h"

RVNetworkingActionPriceListRequest::RVNetworkingActionPriceListRequest(const RVVOTXRequest &thePayload,
                                                                       const QString &theLabelText)
    : RVNetworkingActionListRequest(thePayload, theLabelText, RVKeyAccount::PricelistFile)
{
}

bool RVNetworkingActionPriceListRequest::executionNecessary() const
{
    return myForce || RVOrderingDetails::instance()->priceListNeedsToBeUpdated();
}
