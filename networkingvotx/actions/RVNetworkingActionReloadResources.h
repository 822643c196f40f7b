#pragma once

#include "networking/resources/RVReloadableResource.h"
#include "networkingvotx/actions/RVNetworkingActionListRequest.h"
#include "rvnetworkingvotx_export.h"

/// Downloads the list of reloadable resources, then every resource that needs it, each over https into the file its
/// name rule gives; a failed download keeps the old file.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionReloadResources : public RVNetworkingActionListRequest
{
public:
    RVNetworkingActionReloadResources(const RVVOTXRequest &thePayload, const QString &theLabelText);

    void evaluateResult(RVNetworkingResult *theResult) override;
    void reloadResource(const RVReloadableResource &theResource);
};
