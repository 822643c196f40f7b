#pragma once

#include "networkingvotx/actions/RVNetworkingActionListRequest.h"
#include "rvnetworkingvotx_export.h"

/// Downloads the terms of the edition.
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionTermsRequest : public RVNetworkingActionListRequest
{
public:
    RVNetworkingActionTermsRequest(const RVVOTXRequest &thePayload, const QString &theLabelText);
};
