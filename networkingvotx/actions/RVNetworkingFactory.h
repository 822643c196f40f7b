#pragma once

#include "networkingvotx/client/RVVOTXServer.h"
#include "rvnetworkingvotx_export.h"

#include <QObject>

class RVNetworkingAction;

/*
 * Makes ready networking actions: each builds its request document at once and wraps it
 * in the action class that sends and evaluates it. The caller owns the new actions until
 * it hands them to a controller.
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkingFactory : public QObject
{
    Q_OBJECT

public:
    ~RVNetworkingFactory() override;

    /// The hello request to theServer.
    static RVNetworkingAction *createLoadBalancingAction(const RVVOTXServer &theServer,
                                                         bool theEstablishModemConnection, int theTimeout);
};
