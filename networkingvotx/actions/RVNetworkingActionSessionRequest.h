#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "rvnetworkingvotx_export.h"

#include <QDomElement>

/*
 * Opens the session when none is open. A session id of 19 characters or fewer is refused
 * with 4; the remote session id and the "miscellaneous"/"meta_data" name-value pairs are
 * read in any case. Under connect strategy 1 the partner has logged the customer in
 * already, so the session counts as logged in at once.
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionSessionRequest : public RVNetworkingAction
{
public:
    explicit RVNetworkingActionSessionRequest(const RVVOTXRequest &thePayload);

    bool executionNecessary() const override;
    void evaluateResult(RVNetworkingResult *theResult) override;
    void readMiscellaneousData(const QDomElement &theContent) const;
    void readMetaData(const QDomElement &theMetaData) const;
};
