#pragma once

#include "networkingvotx/actions/RVNetworkingActionListRequest.h"
#include "rvnetworkingvotx_export.h"

/// Downloads the ordering details, which are then read anew.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionOrderingDetailsRequest : public RVNetworkingActionListRequest
{
public:
    RVNetworkingActionOrderingDetailsRequest(const RVVOTXRequest &thePayload, const QString &theLabelText);

    void evaluateResult(RVNetworkingResult *theResult) override;
};
