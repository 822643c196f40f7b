/*
 * Links the order wizard's steps to the partner session and its project service. A login opens
 * mySession, marks the customer record and then starts the order session; declaration and bought
 * check pass mySession on to myProjectAPI. A successful creation leaves the cart address in
 * myProjectAPI, and the checkout announces that address by signal. So the login has to come before
 * the declaration, and the declaration before the checkout.
 */
#include "plugins/orderprocessors/corvana/RVOrderProcessorCorvana.h"

#include "customer/record/RVCustomer.h"
#include "networking/dialogs/RVRequestNetwork.h"
#include "networkingvotx/processors/RVExternalOrderData.h"
#include "plugins/orderprocessors/main/RVPluginMain.h"

namespace {
const RVNetworkingErrorCode NO_SESSION = RVNetworkingErrorCode(50);
const RVWizardStatusWidget::Id STEP_LOGIN = RVWizardStatusWidget::Id(4);
const RVWizardStatusWidget::Id STEP_CHECKOUT = RVWizardStatusWidget::Id(5);
} // namespace

RVOrderProcessor *rvMakeOrderProcessor()
{
    return new RVOrderProcessorCorvana();
}

RVConnectStrategy RVOrderProcessorCorvana::connectStrategy() const
{
    return CONNECT_STRATEGY_VEXO_CORVANA;
}

RVNetworkingError RVOrderProcessorCorvana::login(const QString &theUser, const QString &thePassword)
{
    const RVNetworkingError error = mySession.open(theUser, thePassword);
    if (error.errorOccurred()) {
        RVRequestNetwork::instance()->handleNetworkError(error, nullptr);
        return error;
    }
    // Written before the order session starts, so the marker stands even when that start fails. A
    // refused partner login has returned by now and leaves the field as it was.
    RVCustomer::instance()->set(CUSTOMER_FIELD_PWD, QStringLiteral("CORVANA"));
    return startSessionWithoutLogin();
}

bool RVOrderProcessorCorvana::prepareExternalOrder() const
{
    Q_EMIT statusChanged(STEP_LOGIN, RVWizardStatusWidget::StatusCurrent);
    Q_EMIT statusChanged(STEP_CHECKOUT, RVWizardStatusWidget::StatusNotReached);
    return true;
}

bool RVOrderProcessorCorvana::declareExternalOrder(RVExternalOrderData *theOrder)
{
    // Starts out as a failure, so without an open session the result is false and no request is
    // sent.
    RVNetworkingError error(NO_SESSION);
    if (mySession.isOpen())
        error = myProjectAPI.declareOrder(theOrder, mySession);
    return !error.errorOccurred();
}

bool RVOrderProcessorCorvana::checkExternalOrderBought(RVExternalOrderData *theOrder)
{
    RVNetworkingError error(NO_SESSION);
    if (mySession.isOpen())
        error = myProjectAPI.checkOrderBought(theOrder, mySession);
    return !error.errorOccurred();
}

bool RVOrderProcessorCorvana::startExternalCheckout() const
{
    // Empty until a project has been created. It is tested before the first signal, so a refusal
    // leaves the wizard's steps as they are.
    const QUrl cart = shoppingCartUrl();
    // The host would open whatever address it is given.
    if (cart.isEmpty() || !cart.isValid())
        return false;
    Q_EMIT statusChanged(STEP_LOGIN, RVWizardStatusWidget::StatusDone);
    Q_EMIT statusChanged(STEP_CHECKOUT, RVWizardStatusWidget::StatusCurrent);
    Q_EMIT startFormBasedPayment(cart.toString(), QString(), QString(), true, false);
    Q_EMIT enableFinish(true);
    return true;
}

QUrl RVOrderProcessorCorvana::shoppingCartUrl() const
{
    return myProjectAPI.shoppingCartUrl();
}

bool RVOrderProcessorCorvana::isScreenAppropriate(OrderWizardScreenId theScreen) const
{
    return theScreen == ScreenLogin || theScreen == ScreenCheckOrder;
}

bool RVOrderProcessorCorvana::isStatusBarRequired() const
{
    return false;
}

bool RVOrderProcessorCorvana::orderItemPropertiesCanBeEmpty() const
{
    return false;
}

QMap<QString, QString> RVOrderProcessorCorvana::buildOrderItemProperties(RVExternalOrderItem *theItem) const
{
    QMap<QString, QString> properties;
    // A null item gives an empty map. An id of 12345678901 is written with all its digits, where
    // Qt's default number format would give 1.23457e+10.
    if (theItem)
        properties.insert(QStringLiteral("vexoProjectId"),
                          RVCorvanaProjectAPI::projectIdText(theItem->cvnaProjectId()));
    return properties;
}

bool RVOrderProcessorCorvana::orderItemIsBought(RVExternalOrderItem *theItem) const
{
    return theItem && theItem->isBought();
}

QString RVOrderProcessorCorvana::statusWidgetText(OrderWizardScreenId theScreen, RVWizardStatusWidget::Status, bool,
                                                  bool) const
{
    // A screen without a caption keeps the empty text and yields "<b></b>".
    QString text;
    if (theScreen == ScreenLogin)
        text = tr("Login");
    else if (theScreen == ScreenCheckOrder)
        text = tr("Checkout");
    else if (theScreen == ScreenPaymentAndDelivery)
        text = tr("Upload");
    return QStringLiteral("<b>%1</b>").arg(text);
}

bool RVOrderProcessorCorvana::cancelable(RVExternalOrderData *theOrder, bool theCancelable) const
{
    // Can only withdraw the caller's permission, never grant it: one bought item is enough to
    // forbid cancelling, and a null order changes nothing.
    return theCancelable && !(theOrder && theOrder->orderHasBoughtItems());
}
