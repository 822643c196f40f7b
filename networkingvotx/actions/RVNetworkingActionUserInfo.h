#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

/// Reads the customer's data into the customer record.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionUserInfo : public RVNetworkingAction
{
public:
    explicit RVNetworkingActionUserInfo(const RVVOTXRequest &thePayload);

    void evaluateResult(RVNetworkingResult *theResult) override;
};
