#include "plugins/orderprocessors/kesto/RVOrderProcessorKesto.h"

#include "customer/record/RVCustomer.h"
#include "plugins/orderprocessors/main/RVPluginMain.h"

RVOrderProcessor *rvMakeOrderProcessor()
{
    return new RVOrderProcessorKesto();
}

RVConnectStrategy RVOrderProcessorKesto::connectStrategy() const
{
    return CONNECT_STRATEGY_KESTO;
}

RVNetworkingError RVOrderProcessorKesto::login(const QString &theUser, const QString &thePassword)
{
    const RVNetworkingError error = RVOrderProcessor::login(theUser, thePassword);
    if (!error.errorOccurred())
        RVCustomer::instance()->set(CUSTOMER_FIELD_PWD, QStringLiteral("KESTO"));
    return error;
}
