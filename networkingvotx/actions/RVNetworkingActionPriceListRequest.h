#pragma once

#include "networkingvotx/actions/RVNetworkingActionListRequest.h"
#include "rvnetworkingvotx_export.h"

/// Downloads the price list when forced or when the ordering details say it is outdated.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionPriceListRequest : public RVNetworkingActionListRequest
{
public:
    RVNetworkingActionPriceListRequest(const RVVOTXRequest &thePayload, const QString &theLabelText);

    bool executionNecessary() const override;
    void forcePriceUpdate(bool theForce) { myForce = theForce; }

private:
    bool myForce = false;
};
