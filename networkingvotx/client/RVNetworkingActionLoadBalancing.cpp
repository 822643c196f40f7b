/*
 * Posts through postToServer() straight to the server held here rather than through
 * sendVOTXRequest(), which would itself ask the load balancer to name a server.
 */
#include "networkingvotx/client/RVNetworkingActionLoadBalancing.h"

#include "networkingvotx/client/RVNetworkingVOTX.h"
#include "networkingvotx/requests/RVVOTXRequestBuilder.h"

RVNetworkingActionLoadBalancing::RVNetworkingActionLoadBalancing(const RVVOTXRequest &thePayload,
                                                                 const RVVOTXServer &theServer, int theTimeout)
    : RVNetworkingAction(thePayload, true, QString(), theTimeout)
    , myServer(theServer)
{
}

RVNetworkingActionLoadBalancing::RVNetworkingActionLoadBalancing(const RVVOTXServer &theServer,
                                                                 bool theEstablishModemConnection, int theTimeout)
    : RVNetworkingActionLoadBalancing(RVVOTXRequestBuilder::helloRequest(), theServer, theTimeout)
{
    setEstablishModemConnection(theEstablishModemConnection);
}

RVNetworkingResult RVNetworkingActionLoadBalancing::sendRequest()
{
    bool answered = false;
    const RVNetworkingResult reply = RVNetworkingVOTX::instance()->postToServer(
        myServer, request(), establishModemConnection(), timeout(), &answered);
    // The parsed reply counts only when an XML document came back. Otherwise the caller gets the
    // busy code, while the client's error() keeps the cause when one was recorded.
    return answered ? reply : RVNetworkingResult(RVNetworkingServersBusyRetry);
}
