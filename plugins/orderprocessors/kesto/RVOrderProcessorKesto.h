#pragma once

#include "networkingvotx/processors/RVOrderProcessor.h"

/*
 * The processor of the partner retailer's edition: the ordinary order-transfer login, after
 * which the customer record carries the partner's marker.
 */
class RVOrderProcessorKesto : public RVOrderProcessor
{
    Q_OBJECT

public:
    RVConnectStrategy connectStrategy() const override;
    RVNetworkingError login(const QString &theUser, const QString &thePassword) override;
};
