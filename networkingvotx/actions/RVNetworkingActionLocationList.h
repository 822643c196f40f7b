#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

/// Refills the store list from the "location" elements of the answer.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionLocationList : public RVNetworkingAction
{
public:
    explicit RVNetworkingActionLocationList(const RVVOTXRequest &thePayload);

    void evaluateResult(RVNetworkingResult *theResult) override;
};
