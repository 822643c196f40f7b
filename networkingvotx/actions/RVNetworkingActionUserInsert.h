#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

/// Creates the customer account of the customer record.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionUserInsert : public RVNetworkingAction
{
public:
    explicit RVNetworkingActionUserInsert(const RVVOTXRequest &thePayload);
};
