#include "plugins/orderprocessors/nordana/RVOrderProcessorNordana.h"

#include "customer/record/RVCustomer.h"
#include "networking/dialogs/RVRequestNetwork.h"
#include "networkingvotx/actions/RVNetworkingFactory.h"
#include "plugins/orderprocessors/main/RVPluginMain.h"
#include "plugins/orderprocessors/nordana/RVSoapXVPLogin.h"

RVOrderProcessor *rvMakeOrderProcessor()
{
    return new RVOrderProcessorNordana();
}

RVConnectStrategy RVOrderProcessorNordana::connectStrategy() const
{
    return CONNECT_STRATEGY_NORDANA_XVP;
}

RVNetworkingError RVOrderProcessorNordana::login(const QString &theUser, const QString &thePassword)
{
    QString ticket;
    for (;;) {
        ticket.clear();
        const RVNetworkingError partner = RVSoapXVPLogin::instance()->performLogin(theUser, thePassword, ticket);
        if (!partner.errorOccurred())
            break;
        if (!RVRequestNetwork::instance()->handleNetworkError(partner, nullptr))
            return partner;
    }
    const RVNetworkingError error =
        runActions(RVNetworkingFactory::createStartSessionWithLoginActionList(theUser, QString(), ticket));
    if (!error.errorOccurred())
        RVCustomer::instance()->set(CUSTOMER_FIELD_PWD, QStringLiteral("NORDANA"));
    return error;
}
