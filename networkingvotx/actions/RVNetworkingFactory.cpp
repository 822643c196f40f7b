#include "networkingvotx/actions/RVNetworkingFactory.h"

#include "networkingvotx/actions/RVNetworkingActionLoadBalancing.h"
#include "networkingvotx/requests/RVVOTXRequestBuilder.h"

RVNetworkingFactory::~RVNetworkingFactory() = default;

RVNetworkingAction *RVNetworkingFactory::createLoadBalancingAction(const RVVOTXServer &theServer,
                                                                   bool theEstablishModemConnection, int theTimeout)
{
    auto *action =
        new RVNetworkingActionLoadBalancing(RVVOTXRequestBuilder::buildHelloRequest(), theServer, theTimeout);
    action->setEstablishModemConnection(theEstablishModemConnection);
    return action;
}
