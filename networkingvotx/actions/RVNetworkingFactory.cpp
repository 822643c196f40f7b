#include "networkingvotx/actions/RVNetworkingFactory.h"

#include "customer/record/RVCustomer.h"
#include "networkingvotx/actions/RVNetworkingActionCheckLatestVersion.h"
#include "networkingvotx/actions/RVNetworkingActionCouponCheck.h"
#include "networkingvotx/actions/RVNetworkingActionEndSessionRequest.h"
#include "networkingvotx/actions/RVNetworkingActionGenericKeyAccount.h"
#include "networkingvotx/actions/RVNetworkingActionGenericNewsletterRequest.h"
#include "networkingvotx/actions/RVNetworkingActionLocationList.h"
#include "networkingvotx/actions/RVNetworkingActionLogin.h"
#include "networkingvotx/actions/RVNetworkingActionMessageOfTheDayRequest.h"
#include "networkingvotx/actions/RVNetworkingActionOrderCalculationRequest.h"
#include "networkingvotx/actions/RVNetworkingActionOrderingDetailsRequest.h"
#include "networkingvotx/actions/RVNetworkingActionPriceListRequest.h"
#include "networkingvotx/actions/RVNetworkingActionReloadResources.h"
#include "networkingvotx/actions/RVNetworkingActionSessionRequest.h"
#include "networkingvotx/actions/RVNetworkingActionTermsRequest.h"
#include "networkingvotx/actions/RVNetworkingActionUserInfo.h"
#include "networkingvotx/actions/RVNetworkingActionUserInsert.h"
#include "networkingvotx/actions/RVNetworkingActionUserUpdate.h"
#include "networkingvotx/client/RVConfigVOTX.h"
#include "networkingvotx/client/RVNetworkingActionLoadBalancing.h"
#include "networkingvotx/requests/RVVOTXRequestBuilder.h"

RVNetworkingFactory::~RVNetworkingFactory() = default;

RVNetworkingAction *RVNetworkingFactory::createStartSessionAction(const QString &theTicket)
{
    return new RVNetworkingActionSessionRequest(RVVOTXRequestBuilder::sessionRequest(theTicket));
}

RVNetworkingAction *RVNetworkingFactory::createLoginAction(const QString &theLogin, const QString &thePassword)
{
    return new RVNetworkingActionLogin(theLogin, thePassword);
}

RVNetworkingAction *RVNetworkingFactory::createEndSessionAction(bool theNormal, const RVVOTXAbortReason &theReason)
{
    return new RVNetworkingActionEndSessionRequest(RVVOTXRequestBuilder::endSessionRequest(theNormal, theReason));
}

QList<RVNetworkingAction *> RVNetworkingFactory::createStartSessionWithoutLoginActionList()
{
    return {createStartSessionAction(QString())};
}

QList<RVNetworkingAction *> RVNetworkingFactory::createStartSessionWithLoginActionList(const QString &theLogin,
                                                                                       const QString &thePassword)
{
    return {createStartSessionAction(QString()), createLoginAction(theLogin, thePassword)};
}

QList<RVNetworkingAction *> RVNetworkingFactory::createStartSessionWithLoginActionList(const QString &theLogin,
                                                                                       const QString &,
                                                                                       const QString &theTicket)
{
    const QString mail = theLogin.contains(QLatin1Char('@'))
        ? theLogin
        : theLogin + QLatin1Char('@') + RVConfigVOTX::instance()->partnerMailDomain();
    return {createStartSessionAction(theTicket),
            createUserUpdateLoginAction(false, false, true, mail, QString(), mail)};
}

QList<RVNetworkingAction *> RVNetworkingFactory::createRequestNewPasswordActionList(const QString &theLogin)
{
    return {createStartSessionAction(QString()),
            new RVNetworkingAction(RVVOTXRequestBuilder::sendNewPasswordRequest(theLogin), true,
                                   tr("Neues Passwort anfordern..."), RVNetworkingAction::ourActionTimeoutSeconds),
            createEndSessionAction(true, RVVOTXAbortReason())};
}

QList<RVNetworkingAction *> RVNetworkingFactory::createUserInsertActionList()
{
    const RVCustomer *customer = RVCustomer::instance();
    return {new RVNetworkingActionUserInsert(RVVOTXRequestBuilder::userInsertRequest()),
            createLoginAction(customer->get(CUSTOMER_FIELD_LOGIN), customer->get(CUSTOMER_FIELD_PWD))};
}

RVNetworkingAction *RVNetworkingFactory::createUserInfoAction()
{
    return new RVNetworkingActionUserInfo(RVVOTXRequestBuilder::userRequest());
}

RVNetworkingAction *RVNetworkingFactory::createUserUpdateAction(bool theWithAddresses)
{
    return new RVNetworkingActionUserUpdate(RVVOTXRequestBuilder::userUpdateRequest(theWithAddresses), QString());
}

RVNetworkingAction *RVNetworkingFactory::createUserUpdateLoginAction(bool theNewLogin, bool theNewPassword,
                                                                     bool theNewEmail, const QString &theLogin,
                                                                     const QString &thePassword,
                                                                     const QString &theEmail)
{
    return new RVNetworkingActionUserUpdate(RVVOTXRequestBuilder::updateLoginRequest(theNewLogin, theNewPassword,
                                                                                     theNewEmail, theLogin, thePassword,
                                                                                     theEmail),
                                            QString());
}

RVNetworkingAction *RVNetworkingFactory::createCheckVersionAction(bool theGeneric, bool theEstablishModemConnection)
{
    auto *action = new RVNetworkingActionCheckLatestVersion(RVVOTXRequestBuilder::versionRequest(theGeneric));
    action->setEstablishModemConnection(theEstablishModemConnection);
    return action;
}

RVNetworkingAction *RVNetworkingFactory::createLoadBalancingAction(const RVVOTXServer &theServer,
                                                                   bool theEstablishModemConnection, int theTimeout)
{
    return new RVNetworkingActionLoadBalancing(theServer, theEstablishModemConnection, theTimeout);
}

RVNetworkingAction *RVNetworkingFactory::createUpdateTermsAction()
{
    return new RVNetworkingActionTermsRequest(RVVOTXRequestBuilder::termsRequest(), tr("Aktualisiere..."));
}

RVNetworkingAction *RVNetworkingFactory::createReloadResourcesAction(bool theEstablishModemConnection)
{
    auto *action =
        new RVNetworkingActionReloadResources(RVVOTXRequestBuilder::reloadResourcesRequest(), tr("Aktualisiere..."));
    action->setEstablishModemConnection(theEstablishModemConnection);
    return action;
}

RVNetworkingAction *RVNetworkingFactory::createOrderingDetailsAction(bool theEstablishModemConnection)
{
    auto *action = new RVNetworkingActionOrderingDetailsRequest(RVVOTXRequestBuilder::orderingDetailsRequest(),
                                                                tr("Stammdatenabgleich..."));
    action->setEstablishModemConnection(theEstablishModemConnection);
    return action;
}

RVNetworkingAction *RVNetworkingFactory::createPricelistAction(bool theEstablishModemConnection, bool theForce)
{
    auto *action = new RVNetworkingActionPriceListRequest(RVVOTXRequestBuilder::pricelistRequest(theForce),
                                                          tr("Preislistenabgleich..."));
    action->setEstablishModemConnection(theEstablishModemConnection);
    action->forcePriceUpdate(theForce);
    return action;
}

RVNetworkingAction *RVNetworkingFactory::createGenericKeyAccountsAction()
{
    return new RVNetworkingActionGenericKeyAccount(RVVOTXRequestBuilder::genericKeyAccountRequest());
}

RVNetworkingAction *RVNetworkingFactory::createOrderCalculationAction(const QString &theDocument)
{
    return new RVNetworkingActionOrderCalculationRequest(theDocument, tr("Bestellung berechnen..."));
}

RVNetworkingAction *RVNetworkingFactory::createCheckCouponAction(const QString &theCouponCode)
{
    return new RVNetworkingActionCouponCheck(RVVOTXRequestBuilder::couponCheckRequest(theCouponCode), theCouponCode);
}

RVNetworkingAction *RVNetworkingFactory::createGenericNewsletterAction(bool theSubscribe, const QString &theEmail)
{
    return new RVNetworkingActionGenericNewsletterRequest(
        RVVOTXRequestBuilder::genericNewsletterRequest(theSubscribe, theEmail));
}

RVNetworkingAction *RVNetworkingFactory::createLocationsAllAction(bool theOnsitePrinterOnly)
{
    return new RVNetworkingActionLocationList(RVVOTXRequestBuilder::locationlistAllRequest(theOnsitePrinterOnly));
}

RVNetworkingAction *RVNetworkingFactory::createLocationsByCityAction(const QString &theCity, bool theOnsitePrinterOnly)
{
    return new RVNetworkingActionLocationList(
        RVVOTXRequestBuilder::locationlistCityRequest(theCity, theOnsitePrinterOnly));
}

RVNetworkingAction *RVNetworkingFactory::createLocationsByZipAction(const QString &theZip, bool theOnsitePrinterOnly)
{
    return new RVNetworkingActionLocationList(
        RVVOTXRequestBuilder::locationlistZipRequest(theZip, theOnsitePrinterOnly));
}

RVNetworkingAction *RVNetworkingFactory::createLocationFavouriteAction(const QString &theLocationId,
                                                                       bool theOnsitePrinterOnly)
{
    return new RVNetworkingActionLocationList(
        RVVOTXRequestBuilder::locationlistFavoriteRequest(theLocationId, theOnsitePrinterOnly));
}

RVNetworkingAction *RVNetworkingFactory::createMessageOfTheDayAction()
{
    return new RVNetworkingActionMessageOfTheDayRequest(RVVOTXRequestBuilder::messageOfTheDayRequest());
}
