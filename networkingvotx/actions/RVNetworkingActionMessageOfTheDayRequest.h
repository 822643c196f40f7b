#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

/// Fetches the message of the day at most once per process with a successful answer; the start screen reads its cached
/// copy after that.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionMessageOfTheDayRequest : public RVNetworkingAction
{
public:
    explicit RVNetworkingActionMessageOfTheDayRequest(const RVVOTXRequest &thePayload);

    bool executionNecessary() const override;
    void evaluateResult(RVNetworkingResult *theResult) override;

    /// True until an answer without error came.
    static bool staticExecutionNecessary;
};
