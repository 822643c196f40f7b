#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

/// Sends changed customer data or login details; the creator names the label.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionUserUpdate : public RVNetworkingAction
{
public:
    RVNetworkingActionUserUpdate(const RVVOTXRequest &thePayload, const QString &theLabelText);
};
