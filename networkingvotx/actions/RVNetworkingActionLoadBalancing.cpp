#include "networkingvotx/actions/RVNetworkingActionLoadBalancing.h"

#include "networkingvotx/client/RVNetworkingVOTX.h"

RVNetworkingActionLoadBalancing::RVNetworkingActionLoadBalancing(const QString &thePayload,
                                                                 const RVVOTXServer &theServer, int theTimeout)
    : RVNetworkingAction(thePayload, true, QString(), theTimeout)
    , myServer(theServer)
{
}

RVNetworkingResult RVNetworkingActionLoadBalancing::sendRequest()
{
    bool answered = false;
    const RVNetworkingResult reply = RVNetworkingVOTX::instance()->postToServer(
        myServer, payload(), establishModemConnection(), timeout(), &answered);
    return answered ? reply : RVNetworkingResult(RVNetworkingServersBusyRetry);
}
