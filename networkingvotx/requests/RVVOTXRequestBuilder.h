#pragma once

#include "networkingvotx/requests/RVVOTXAbortReason.h"
#include "networkingvotx/requests/RVVOTXClientID.h"
#include "networkingvotx/requests/RVVOTXPlatformFacts.h"
#include "networkingvotx/requests/RVVOTXRequest.h"
#include "rvnetworkingvotx_export.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QString>
#include <QStringList>

class RVCustomer;
class RVCustomerFieldType;

/*
 * Builds every request document of the order-transfer protocol, each as the request it goes
 * out as (RVVOTXRequest) and as its text: the XML declaration, a DOCTYPE line whose system
 * id is "DTD_SERVER_URL/<root>.dtd" (the transport puts the chosen server's DTD address in),
 * an empty line, then the document indented by one blank, written by RVVOTXRequestWriter.
 * Requests outside a session start with the identity block (keyacc_id, client_id,
 * client_version, client_name, locale), those within one with ocsid, written also when
 * empty. Values go through the DOM, so they are escaped.
 *
 * Several texts carry secrets (pwd, pin, ticket_id): nothing here logs. The new-customer
 * and customer-update requests number the addresses they write in the customer record.
 * The client identity and the discount types are set by the host; until then the identity
 * texts are empty, the locale is the default and there are no discount types. GUI thread.
 */
class RVNETWORKINGVOTX_EXPORT RVVOTXRequestBuilder
{
public:
    static QString prependXMLAndDTDHeader(const QString &theRootName, const QString &theDocument);

    static QDomDocument buildTrivialNoneOcsidDomDocument(const QString &theRootName);
    static QString buildTrivialNoneOcsidRequest(const QString &theRootName);
    /// Root and ocsid; the attribute when its name is not empty and the value not null.
    static QString buildTrivialRequest(const QString &theRootName, const QString &theAttributeName = QString(),
                                       const QString &theAttributeValue = QString());
    static QDomElement buildSessionIDElement(QDomNode &theParent);

    static void setVOTXClientID(const RVVOTXClientID &theClientID);
    static void setSupportedDiscountTypes(const QStringList &theTypes);
    static void buildDiscountTypeElements(QDomElement &theElement);
    static void addSmallCustomerIdElement(QDomNode &theParent);
    static void addOnsitePrintStoresOnlyElement(QDomNode &theParent, bool theOnsiteOnly);

    /// MD5 of the sorted hardware addresses of every network interface, recomputed each call.
    static QString createMachineId();
    /// The machine id of these hardware-address texts, in any order.
    static QString machineIdOf(QStringList theHardwareAddresses);

    static RVCustomer *customer();

    // Outside a session
    static RVVOTXRequest helloRequest();
    static QString buildHelloRequest() { return helloRequest().text(); }
    static RVVOTXRequest sessionRequest(const QString &theTicket);
    static QString buildSessionRequest(const QString &theTicket) { return sessionRequest(theTicket).text(); }
    static RVVOTXRequest sessionRequest(const QString &theTicket, const RVVOTXPlatformFacts &thePlatform);
    static QString buildSessionRequest(const QString &theTicket, const RVVOTXPlatformFacts &thePlatform)
    {
        return sessionRequest(theTicket, thePlatform).text();
    }
    static RVVOTXRequest versionRequest(bool theGeneric);
    static QString buildVersionRequest(bool theGeneric) { return versionRequest(theGeneric).text(); }
    static RVVOTXRequest versionRequest(bool theGeneric, const RVVOTXPlatformFacts &thePlatform);
    static QString buildVersionRequest(bool theGeneric, const RVVOTXPlatformFacts &thePlatform)
    {
        return versionRequest(theGeneric, thePlatform).text();
    }

    // Customer and login, within a session
    static RVVOTXRequest loginRequest(const QString &theLogin, const QString &thePassword);
    static QString buildLoginRequest(const QString &theLogin, const QString &thePassword)
    {
        return loginRequest(theLogin, thePassword).text();
    }
    static RVVOTXRequest userRequest();
    static QString buildUserRequest() { return userRequest().text(); }
    static RVVOTXRequest sendNewPasswordRequest(const QString &theLogin);
    static QString buildSendNewPasswordRequest(const QString &theLogin)
    {
        return sendNewPasswordRequest(theLogin).text();
    }
    static RVVOTXRequest userInsertRequest();
    static QString buildUserInsertRequest() { return userInsertRequest().text(); }
    static RVVOTXRequest userUpdateRequest(bool theWithAddresses);
    static QString buildUserUpdateRequest(bool theWithAddresses) { return userUpdateRequest(theWithAddresses).text(); }
    static RVVOTXRequest updateLoginRequest(bool theNewLogin, bool theNewPassword, bool theNewEmail,
                                            const QString &theLogin, const QString &thePassword,
                                            const QString &theEmail);
    static QString buildUpdateLoginRequest(bool theNewLogin, bool theNewPassword, bool theNewEmail,
                                           const QString &theLogin, const QString &thePassword, const QString &theEmail)
    {
        return updateLoginRequest(theNewLogin, theNewPassword, theNewEmail, theLogin, thePassword, theEmail).text();
    }

    // Resources and lists, outside a session
    static RVVOTXRequest pricelistRequest(bool theForced);
    static QString buildPricelistRequest(bool theForced) { return pricelistRequest(theForced).text(); }
    static RVVOTXRequest orderingDetailsRequest();
    static QString buildOrderingDetailsRequest() { return orderingDetailsRequest().text(); }
    static RVVOTXRequest termsRequest();
    static QString buildTermsRequest() { return termsRequest().text(); }
    static RVVOTXRequest reloadResourcesRequest();
    static QString buildReloadResourcesRequest() { return reloadResourcesRequest().text(); }
    static RVVOTXRequest messageOfTheDayRequest();
    static QString buildMessageOfTheDayRequest() { return messageOfTheDayRequest().text(); }
    static RVVOTXRequest genericKeyAccountRequest();
    static QString buildGenericKeyAccountRequest() { return genericKeyAccountRequest().text(); }
    static RVVOTXRequest genericNewsletterRequest(bool theSubscribe, const QString &theEmail);
    static QString buildGenericNewsletterRequest(bool theSubscribe, const QString &theEmail)
    {
        return genericNewsletterRequest(theSubscribe, theEmail).text();
    }
    /// Only as text: no action of this library sends it.
    static QString buildRegisterFeatureRequest(const QString &theFeature);
    static RVVOTXRequest locationlistAllRequest(bool theOnsitePrintersOnly);
    static QString buildLocationlistAllRequest(bool theOnsitePrintersOnly)
    {
        return locationlistAllRequest(theOnsitePrintersOnly).text();
    }
    static RVVOTXRequest locationlistCityRequest(const QString &theCity, bool theOnsitePrintersOnly);
    static QString buildLocationlistCityRequest(const QString &theCity, bool theOnsitePrintersOnly)
    {
        return locationlistCityRequest(theCity, theOnsitePrintersOnly).text();
    }
    static RVVOTXRequest locationlistZipRequest(const QString &theZip, bool theOnsitePrintersOnly);
    static QString buildLocationlistZipRequest(const QString &theZip, bool theOnsitePrintersOnly)
    {
        return locationlistZipRequest(theZip, theOnsitePrintersOnly).text();
    }
    static RVVOTXRequest locationlistFavoriteRequest(const QString &theLocationID, bool theOnsitePrintersOnly);
    static QString buildLocationlistFavoriteRequest(const QString &theLocationID, bool theOnsitePrintersOnly)
    {
        return locationlistFavoriteRequest(theLocationID, theOnsitePrintersOnly).text();
    }

    // Order flow, within a session
    static RVVOTXRequest couponCheckRequest(const QString &theCouponID);
    static QString buildCouponCheckRequest(const QString &theCouponID)
    {
        return couponCheckRequest(theCouponID).text();
    }
    static RVVOTXRequest uploadCtrlRequest(const QString &theAction);
    static QString buildUploadCtrlRequest(const QString &theAction) { return uploadCtrlRequest(theAction).text(); }
    static RVVOTXRequest orderFinishRequest(const QString &thePaymentText);
    static QString buildOrderFinishRequest(const QString &thePaymentText)
    {
        return orderFinishRequest(thePaymentText).text();
    }
    static RVVOTXRequest endSessionRequest(bool theNormal, const RVVOTXAbortReason &theAbortReason);
    static QString buildEndSessionRequest(bool theNormal, const RVVOTXAbortReason &theAbortReason)
    {
        return endSessionRequest(theNormal, theAbortReason).text();
    }

private:
    static RVVOTXRequest trivialRequest(const QString &theRootName, const QString &theAttributeName = QString(),
                                        const QString &theAttributeValue = QString());
    static QDomDocument buildSessionDomDocument(const QString &theRootName, QDomElement *theRoot);
    static QDomDocument buildLocationListBaseRequest(QDomElement *theRoot);
    static void addIdentityVariant(QDomElement &theRoot, const QString &theClientID);
    static void addTimeStamp(QDomElement &theRoot, const QDateTime &theTimeStamp);
    static QDomElement buildCustomerElement(QDomNode &theParent, const RVCustomerFieldType &theType);
    static QDomElement buildCustomerAddressElement(QDomNode &theParent, const QString &theAddressID,
                                                   bool theNewAddress);
    static void buildPersonalFields(QDomElement &theRoot, bool theCustomerUpdate);

    static RVVOTXClientID ourVOTXClientID;
    static QStringList ourSupportedDiscountTypes;
};
