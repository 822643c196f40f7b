#pragma once

#include "networkingvotx/client/RVVOTXServer.h"
#include "networkingvotx/requests/RVVOTXAbortReason.h"
#include "rvnetworkingvotx_export.h"

#include <QList>
#include <QObject>
#include <QString>

class RVNetworkingAction;

/*
 * Makes ready networking actions: each builds its request document at once and wraps it
 * in the action class that sends and evaluates it. The caller owns the new actions until
 * it hands them to a controller. A list may be made before any session exists: its
 * actions fill in the session id when they are sent. The lists, in this order:
 *
 *   createStartSessionWithoutLoginActionList   session
 *   createStartSessionWithLoginActionList(2)   session, login
 *   createStartSessionWithLoginActionList(3)   session with ticket, update-login of the
 *                                              contact mail (the login, completed with
 *                                              RVConfigVOTX::partnerMailDomain() when it
 *                                              holds no "@")
 *   createRequestNewPasswordActionList         session, new password, normal end
 *   createUserInsertActionList                 user insert, login with the customer
 *                                              record's login and password of now
 *
 * Labels are translated in the context "RVNetworkingFactory".
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkingFactory : public QObject
{
    Q_OBJECT

public:
    ~RVNetworkingFactory() override;

    /// The ticket element only when theTicket is not empty.
    static RVNetworkingAction *createStartSessionAction(const QString &theTicket);
    /// The request is built when it is sent.
    static RVNetworkingAction *createLoginAction(const QString &theLogin, const QString &thePassword);
    static RVNetworkingAction *createEndSessionAction(bool theNormal, const RVVOTXAbortReason &theReason);

    static QList<RVNetworkingAction *> createStartSessionWithoutLoginActionList();
    static QList<RVNetworkingAction *> createStartSessionWithLoginActionList(const QString &theLogin,
                                                                             const QString &thePassword);
    /// The partner's login: the password argument is not used.
    static QList<RVNetworkingAction *>
    createStartSessionWithLoginActionList(const QString &theLogin, const QString &theIgnored, const QString &theTicket);
    static QList<RVNetworkingAction *> createRequestNewPasswordActionList(const QString &theLogin);
    static QList<RVNetworkingAction *> createUserInsertActionList();

    static RVNetworkingAction *createUserInfoAction();
    static RVNetworkingAction *createUserUpdateAction(bool theWithAddresses);
    static RVNetworkingAction *createUserUpdateLoginAction(bool theNewLogin, bool theNewPassword, bool theNewEmail,
                                                           const QString &theLogin, const QString &thePassword,
                                                           const QString &theEmail);
    static RVNetworkingAction *createCheckVersionAction(bool theGeneric, bool theEstablishModemConnection);
    /// The hello request to theServer.
    static RVNetworkingAction *createLoadBalancingAction(const RVVOTXServer &theServer,
                                                         bool theEstablishModemConnection, int theTimeout);
    static RVNetworkingAction *createUpdateTermsAction();
    static RVNetworkingAction *createReloadResourcesAction(bool theEstablishModemConnection);
    static RVNetworkingAction *createOrderingDetailsAction(bool theEstablishModemConnection);
    /// Forced, it is always sent and asks without the stored time stamp; otherwise only
    /// when the price list is outdated.
    static RVNetworkingAction *createPricelistAction(bool theEstablishModemConnection, bool theForce);
    static RVNetworkingAction *createGenericKeyAccountsAction();
    /// Sends the host's document unchanged.
    static RVNetworkingAction *createOrderCalculationAction(const QString &theDocument);
    static RVNetworkingAction *createCheckCouponAction(const QString &theCouponCode);
    static RVNetworkingAction *createGenericNewsletterAction(bool theSubscribe, const QString &theEmail);
    static RVNetworkingAction *createLocationsAllAction(bool theOnsitePrinterOnly);
    static RVNetworkingAction *createLocationsByCityAction(const QString &theCity, bool theOnsitePrinterOnly);
    static RVNetworkingAction *createLocationsByZipAction(const QString &theZip, bool theOnsitePrinterOnly);
    static RVNetworkingAction *createLocationFavouriteAction(const QString &theLocationId, bool theOnsitePrinterOnly);
    /// 3 s, without dialling up; sent once per process after a success.
    static RVNetworkingAction *createMessageOfTheDayAction();
};
