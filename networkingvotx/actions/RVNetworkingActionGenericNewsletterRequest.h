#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

/// Subscribes to or unsubscribes from the newsletter.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionGenericNewsletterRequest : public RVNetworkingAction
{
public:
    explicit RVNetworkingActionGenericNewsletterRequest(const RVVOTXRequest &thePayload);
};
