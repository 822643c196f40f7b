#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

/// Ends the open session, normally or with an abort reason; the session is closed after.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionEndSessionRequest : public RVNetworkingAction
{
public:
    explicit RVNetworkingActionEndSessionRequest(const RVVOTXRequest &thePayload);

    bool executionNecessary() const override;
    void evaluateResult(RVNetworkingResult *theResult) override;
};
