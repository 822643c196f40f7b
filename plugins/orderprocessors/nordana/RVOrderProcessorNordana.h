#pragma once

#include "networkingvotx/processors/RVOrderProcessor.h"

/*
 * The processor of the partner online service's edition: the customer logs in with the
 * partner account; the ticket of the partner's token endpoint opens the order-transfer
 * session in place of a password.
 */
class RVOrderProcessorNordana : public RVOrderProcessor
{
    Q_OBJECT

public:
    RVConnectStrategy connectStrategy() const override;
    RVNetworkingError login(const QString &theUser, const QString &thePassword) override;
};
