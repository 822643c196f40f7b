#pragma once

#include "networkingvotx/actions/RVNetworkingActionListRequest.h"
#include "rvnetworkingvotx_export.h"

/// Downloads the list of partner key accounts.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionGenericKeyAccount : public RVNetworkingActionListRequest
{
public:
    explicit RVNetworkingActionGenericKeyAccount(const RVVOTXRequest &thePayload);
};
