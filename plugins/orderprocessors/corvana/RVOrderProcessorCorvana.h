#pragma once

#include "networkingvotx/processors/RVOrderProcessor.h"
#include "plugins/orderprocessors/corvana/RVCorvanaProjectAPI.h"
#include "plugins/orderprocessors/corvana/RVCorvanaSession.h"

/*
 * The processor of the partner photo service's edition: the customer logs in at the partner
 * (OAuth 2), every order item becomes a project in the partner's cart, the customer pays on
 * the partner's checkout page and the partner tells which projects were bought. The
 * order-transfer session to the lab is opened without a login.
 */
class RVOrderProcessorCorvana : public RVOrderProcessor
{
    Q_OBJECT

public:
    RVConnectStrategy connectStrategy() const override;
    RVNetworkingError login(const QString &theUser, const QString &thePassword) override;
    bool prepareExternalOrder() const override;
    bool declareExternalOrder(RVExternalOrderData *theOrder) override;
    bool checkExternalOrderBought(RVExternalOrderData *theOrder) override;
    /// False, emitting nothing, while there is no valid cart address.
    bool startExternalCheckout() const override;
    QUrl shoppingCartUrl() const override;
    bool isScreenAppropriate(OrderWizardScreenId theScreen) const override;
    bool isStatusBarRequired() const override;
    bool orderItemPropertiesCanBeEmpty() const override;
    QMap<QString, QString> buildOrderItemProperties(RVExternalOrderItem *theItem) const override;
    bool orderItemIsBought(RVExternalOrderItem *theItem) const override;
    QString statusWidgetText(OrderWizardScreenId theScreen, RVWizardStatusWidget::Status theStatus, bool theSend,
                             bool theBurn) const override;
    bool cancelable(RVExternalOrderData *theOrder, bool theCancelable) const override;

    RVCorvanaSession &session() { return mySession; }

private:
    RVCorvanaProjectAPI myProjectAPI;
    RVCorvanaSession mySession;
};
