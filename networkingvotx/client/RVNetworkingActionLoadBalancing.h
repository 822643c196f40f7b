#pragma once

#include "networkingvotx/client/RVNetworkingAction.h"
#include "networkingvotx/client/RVVOTXServer.h"
#include "rvnetworkingvotx_export.h"

/*
 * The hello request to one load-balancing server, posted straight to its address with its
 * DTD address in the document type line; the server's own scheme decides, not the https
 * flag. Without an XML document in reply the result is 5000. The load balancer makes it
 * itself, so it lives beside it; the networking factory hands out the same action.
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkingActionLoadBalancing : public RVNetworkingAction
{
public:
    RVNetworkingActionLoadBalancing(const RVVOTXRequest &thePayload, const RVVOTXServer &theServer, int theTimeout);
    /// The hello request to theServer, dialling up when theEstablishModemConnection allows.
    RVNetworkingActionLoadBalancing(const RVVOTXServer &theServer, bool theEstablishModemConnection, int theTimeout);

    RVNetworkingResult sendRequest() override;

private:
    RVVOTXServer myServer;
};
