#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

/// Sends the host's order calculation unchanged; the caller reads the controller's result.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionOrderCalculationRequest : public RVNetworkingAction
{
public:
    RVNetworkingActionOrderCalculationRequest(const QString &thePayload, const QString &theLabelText);
};
