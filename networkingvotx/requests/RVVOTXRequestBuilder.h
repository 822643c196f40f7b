#pragma once

#include "networkingvotx/requests/RVVOTXAbortReason.h"
#include "networkingvotx/requests/RVVOTXClientID.h"
#include "networkingvotx/requests/RVVOTXPlatformFacts.h"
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
 * Writes every request document of the order-transfer protocol as text: the XML
 * declaration, a DOCTYPE line whose system id is "DTD_SERVER_URL/<root>.dtd" (the
 * transport puts the chosen server's DTD address in), an empty line, then the document
 * indented by one blank. Requests outside a session start with the identity block
 * (keyacc_id, client_id, client_version, client_name, locale), those within one with
 * ocsid, written also when empty. Values go through the DOM, so they are escaped;
 * attributes are written in a fixed order, whatever the hash seed.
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
    static QString buildHelloRequest();
    static QString buildSessionRequest(const QString &theTicket);
    static QString buildSessionRequest(const QString &theTicket, const RVVOTXPlatformFacts &thePlatform);
    static QString buildVersionRequest(bool theGeneric);
    static QString buildVersionRequest(bool theGeneric, const RVVOTXPlatformFacts &thePlatform);

    // Customer and login, within a session
    static QString buildLoginRequest(const QString &theLogin, const QString &thePassword);
    static QString buildUserRequest();
    static QString buildSendNewPasswordRequest(const QString &theLogin);
    static QString buildUserInsertRequest();
    static QString buildUserUpdateRequest(bool theWithAddresses);
    static QString buildUpdateLoginRequest(bool theNewLogin, bool theNewPassword, bool theNewEmail,
                                           const QString &theLogin, const QString &thePassword,
                                           const QString &theEmail);

    // Resources and lists, outside a session
    static QString buildPricelistRequest(bool theForced);
    static QString buildOrderingDetailsRequest();
    static QString buildTermsRequest();
    static QString buildReloadResourcesRequest();
    static QString buildMessageOfTheDayRequest();
    static QString buildGenericKeyAccountRequest();
    static QString buildGenericNewsletterRequest(bool theSubscribe, const QString &theEmail);
    static QString buildRegisterFeatureRequest(const QString &theFeature);
    static QString buildLocationlistAllRequest(bool theOnsitePrintersOnly);
    static QString buildLocationlistCityRequest(const QString &theCity, bool theOnsitePrintersOnly);
    static QString buildLocationlistZipRequest(const QString &theZip, bool theOnsitePrintersOnly);
    static QString buildLocationlistFavoriteRequest(const QString &theLocationID, bool theOnsitePrintersOnly);

    // Order flow, within a session
    static QString buildCouponCheckRequest(const QString &theCouponID);
    static QString buildUploadCtrlRequest(const QString &theAction);
    static QString buildOrderFinishRequest(const QString &thePaymentText);
    static QString buildEndSessionRequest(bool theNormal, const RVVOTXAbortReason &theAbortReason);

private:
    /// The document as the requests write it: indented by one, attributes in a fixed order.
    static QString documentText(const QDomDocument &theDocument);
    static QString requestText(const QDomDocument &theDocument);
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
