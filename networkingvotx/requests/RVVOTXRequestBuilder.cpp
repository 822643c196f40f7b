#include "networkingvotx/requests/RVVOTXRequestBuilder.h"

#include "apm/ordering/RVOrderingDetails.h"
#include "apm/prices/RVAPMGlobalStatus.h"
#include "core/config/RVConfigBasic.h"
#include "core/config/RVKeyAccount.h"
#include "core/config/RVKeyAccountFileTimeStampManager.h"
#include "core/config/RVVersionConfig.h"
#include "customer/record/RVCustomer.h"
#include "customer/record/RVCustomerAddress.h"
#include "customer/record/RVCustomerFieldType.h"
#include "networkingvotx/requests/RVVOTXRequestWriter.h"
#include "networkingvotx/requests/RVVOTXSession.h"
#include "xml/dom/RVXMLBuilder.h"

#include <QCryptographicHash>
#include <QNetworkInterface>

#include <algorithm>

namespace {

const QString LOCATION_LIST_REQUEST_NAME = QStringLiteral("locationlist_request");

const RVCustomerFieldType ADDRESS_NO(CUSTOMER_FIELD_ADDRESS_NO);
const RVCustomerFieldType ADDRESS_ID(CUSTOMER_FIELD_ADDRESS_ID);

// The data classes of the personal block and of a new address; an existing one's are the
// writer's.
const int PERSONAL_FIELDS = FIELD_DATA_CUSTOMER | FIELD_DATA_LOGIN | FIELD_DATA_CREDENTIAL;
const int NEW_ADDRESS_FIELDS = FIELD_DATA_ADDRESS_TYPE | FIELD_DATA_ADDRESS;

QString dayText(const QDate &theDate)
{
    return theDate.isValid() ? theDate.toString(Qt::ISODate) + QStringLiteral("T00:00:00") : QString();
}

QString architecture(bool the64Bit)
{
    return the64Bit ? QStringLiteral("x64") : QStringLiteral("x32");
}

QString megabytes(qint64 theMegabytes)
{
    return QStringLiteral("%1MB").arg(theMegabytes);
}

} // namespace

RVVOTXClientID RVVOTXRequestBuilder::ourVOTXClientID;
QStringList RVVOTXRequestBuilder::ourSupportedDiscountTypes;

QString RVVOTXRequestBuilder::prependXMLAndDTDHeader(const QString &theRootName, const QString &theDocument)
{
    return RVVOTXRequestWriter::header(theRootName, RVVOTXRequestWriter::dtdPlaceholder()) + theDocument;
}

QDomDocument RVVOTXRequestBuilder::buildTrivialNoneOcsidDomDocument(const QString &theRootName)
{
    QDomDocument document;
    QDomElement root = RVXMLBuilder::buildRootElement(document, theRootName);
    RVXMLBuilder::buildDomElement(root, QStringLiteral("keyacc_id"), RVKeyAccount::instance()->keyAccountNumber());
    RVXMLBuilder::buildDomElement(root, QStringLiteral("client_id"), ourVOTXClientID.clientID());
    RVXMLBuilder::buildDomElement(root, QStringLiteral("client_version"), RVVersionConfig::instance()->version());
    RVXMLBuilder::buildDomElement(root, QStringLiteral("client_name"), ourVOTXClientID.programName());
    RVXMLBuilder::buildDomElement(root, QStringLiteral("locale"), ourVOTXClientID.locale().name());
    return document;
}

QString RVVOTXRequestBuilder::buildTrivialNoneOcsidRequest(const QString &theRootName)
{
    return RVVOTXRequest(buildTrivialNoneOcsidDomDocument(theRootName)).text();
}

QDomDocument RVVOTXRequestBuilder::buildSessionDomDocument(const QString &theRootName, QDomElement *theRoot)
{
    QDomDocument document;
    *theRoot = RVXMLBuilder::buildRootElement(document, theRootName);
    buildSessionIDElement(*theRoot);
    return document;
}

QString RVVOTXRequestBuilder::buildTrivialRequest(const QString &theRootName, const QString &theAttributeName,
                                                  const QString &theAttributeValue)
{
    return trivialRequest(theRootName, theAttributeName, theAttributeValue).text();
}

RVVOTXRequest RVVOTXRequestBuilder::trivialRequest(const QString &theRootName, const QString &theAttributeName,
                                                   const QString &theAttributeValue)
{
    QDomElement root;
    const QDomDocument document = buildSessionDomDocument(theRootName, &root);
    if (!theAttributeName.isEmpty() && !theAttributeValue.isNull())
        RVXMLBuilder::addAttribute(root, theAttributeName, theAttributeValue);
    return RVVOTXRequest(document);
}

QDomElement RVVOTXRequestBuilder::buildSessionIDElement(QDomNode &theParent)
{
    return RVXMLBuilder::buildDomElement(theParent, QStringLiteral("ocsid"), RVVOTXSession::instance()->sessionID());
}

void RVVOTXRequestBuilder::setVOTXClientID(const RVVOTXClientID &theClientID)
{
    ourVOTXClientID = theClientID;
}

void RVVOTXRequestBuilder::setSupportedDiscountTypes(const QStringList &theTypes)
{
    ourSupportedDiscountTypes = theTypes;
}

void RVVOTXRequestBuilder::buildDiscountTypeElements(QDomElement &theElement)
{
    for (const QString &type : qAsConst(ourSupportedDiscountTypes))
        RVXMLBuilder::buildDomElement(theElement, QStringLiteral("discount_type"), type);
}

void RVVOTXRequestBuilder::addSmallCustomerIdElement(QDomNode &theParent)
{
    const QString affiliateID = ourVOTXClientID.affiliateID();
    if (affiliateID.startsWith(QLatin1String("scid_")))
        RVXMLBuilder::buildDomElement(theParent, QStringLiteral("affiliate_id"), affiliateID);
}

void RVVOTXRequestBuilder::addOnsitePrintStoresOnlyElement(QDomNode &theParent, bool theOnsiteOnly)
{
    if (theOnsiteOnly)
        RVXMLBuilder::buildDomElement(theParent, QStringLiteral("onsite_printer_only"), QStringLiteral("1"));
}

QString RVVOTXRequestBuilder::createMachineId()
{
    QStringList addresses;
    for (const QNetworkInterface &networkInterface : QNetworkInterface::allInterfaces())
        addresses.append(networkInterface.hardwareAddress());
    return machineIdOf(addresses);
}

QString RVVOTXRequestBuilder::machineIdOf(QStringList theHardwareAddresses)
{
    std::sort(theHardwareAddresses.begin(), theHardwareAddresses.end());
    const QByteArray joined = theHardwareAddresses.join(QString()).toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(joined, QCryptographicHash::Md5).toHex());
}

RVCustomer *RVVOTXRequestBuilder::customer()
{
    return RVCustomer::instance();
}

void RVVOTXRequestBuilder::addIdentityVariant(QDomElement &theRoot, const QString &theClientID)
{
    RVXMLBuilder::buildDomElement(theRoot, QStringLiteral("keyacc_id"), RVKeyAccount::instance()->keyAccountNumber());
    RVXMLBuilder::buildDomElement(theRoot, QStringLiteral("client_id"), theClientID);
    RVXMLBuilder::buildDomElement(theRoot, QStringLiteral("client_version"), RVVersionConfig::instance()->version());
    RVXMLBuilder::buildDomElement(theRoot, QStringLiteral("client_name"), ourVOTXClientID.programName());
    RVXMLBuilder::buildDomElement(theRoot, QStringLiteral("locale"), ourVOTXClientID.locale().name());
}

RVVOTXRequest RVVOTXRequestBuilder::helloRequest()
{
    QDomDocument document;
    QDomElement root = RVXMLBuilder::buildRootElement(document, QStringLiteral("hello_request"));
    addIdentityVariant(root, ourVOTXClientID.clientID());
    RVXMLBuilder::buildDomElement(root, QStringLiteral("server_protocol"),
                                  RVVersionConfig::instance()->votxProtocolVersion());
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::sessionRequest(const QString &theTicket)
{
    return sessionRequest(theTicket, RVVOTXPlatformFacts::ofThisMachine());
}

RVVOTXRequest RVVOTXRequestBuilder::sessionRequest(const QString &theTicket, const RVVOTXPlatformFacts &thePlatform)
{
    QDomDocument document;
    QDomElement root = RVXMLBuilder::buildRootElement(document, QStringLiteral("session_request"));
    addIdentityVariant(root, ourVOTXClientID.clientID());
    RVXMLBuilder::buildDomElement(root, QStringLiteral("server_protocol"),
                                  RVVersionConfig::instance()->votxProtocolVersion());
    if (!theTicket.isEmpty())
        RVXMLBuilder::buildDomElement(root, QStringLiteral("ticket_id"), theTicket);

    const RVConfigBasic *config = RVConfigBasic::instance();
    QDomElement statistics = RVXMLBuilder::buildDomElement(root, QStringLiteral("statistics"));
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("software_source"), config->softwareSource());
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("distribution_channel"), config->distributionChannel());
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("device"), thePlatform.deviceName);
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("os"), thePlatform.osVersion);
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("os_version"), thePlatform.osVersionID);
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("os_arch"), architecture(thePlatform.is64BitOS));
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("client_arch"),
                                  architecture(thePlatform.is64BitApplication));
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("screen_resolution"), thePlatform.screenResolutions);
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("cpu_name"), thePlatform.processorName);
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("cpu_cores"), thePlatform.numberOfCores);
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("cpu_speed"), thePlatform.processorSpeed);
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("ram"),
                                  megabytes(thePlatform.memoryPhysicalKbTotal / 1024));
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("free_diskspace"),
                                  megabytes(thePlatform.diskSpaceAvailableMB));
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("install_date"), dayText(config->dateOfInstallation()));
    RVXMLBuilder::buildDomElement(statistics, QStringLiteral("last_update"), dayText(config->dateOfLastUpdate()));
    const QString affiliateID = ourVOTXClientID.affiliateID();
    if (affiliateID.size() == 64)
        RVXMLBuilder::buildDomElement(statistics, QStringLiteral("affiliate_id"), affiliateID);
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::versionRequest(bool theGeneric)
{
    return versionRequest(theGeneric, RVVOTXPlatformFacts::ofThisMachine());
}

RVVOTXRequest RVVOTXRequestBuilder::versionRequest(bool theGeneric, const RVVOTXPlatformFacts &thePlatform)
{
    QDomDocument document;
    QDomElement root = RVXMLBuilder::buildRootElement(document, QStringLiteral("version_request"));
    addIdentityVariant(root, theGeneric ? ourVOTXClientID.defaultClientID() : ourVOTXClientID.clientID());
    if (theGeneric) {
        QDomElement version = root.firstChildElement(QStringLiteral("client_version"));
        RVXMLBuilder::addAttribute(version, QStringLiteral("generic"), QStringLiteral("yes"));
    }
    if (!thePlatform.osVersionID.isEmpty())
        RVXMLBuilder::buildDomElement(root, QStringLiteral("os"), thePlatform.osVersionID);
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::loginRequest(const QString &theLogin, const QString &thePassword)
{
    QDomElement root;
    const QDomDocument document = buildSessionDomDocument(QStringLiteral("login_request"), &root);
    RVXMLBuilder::buildDomElement(root, QStringLiteral("login"), theLogin);
    RVXMLBuilder::buildDomElement(root, QStringLiteral("pwd"), thePassword);
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::userRequest()
{
    return trivialRequest(QStringLiteral("user_request"));
}

RVVOTXRequest RVVOTXRequestBuilder::sendNewPasswordRequest(const QString &theLogin)
{
    QDomElement root;
    const QDomDocument document = buildSessionDomDocument(QStringLiteral("sendnewpassword_request"), &root);
    RVXMLBuilder::buildDomElement(root, QStringLiteral("login"), theLogin);
    return RVVOTXRequest(document);
}

QDomElement RVVOTXRequestBuilder::buildCustomerElement(QDomNode &theParent, const RVCustomerFieldType &theType)
{
    const QString value = customer()->get(theType);
    if (value.isEmpty())
        return RVXMLBuilder::buildDomElement(theParent, theType.votxFieldName());
    return RVXMLBuilder::buildDomElement(theParent, theType.votxFieldName(), value);
}

QDomElement RVVOTXRequestBuilder::buildCustomerAddressElement(QDomNode &theParent, const QString &theAddressID,
                                                              bool theNewAddress)
{
    QDomElement address = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("address"));
    const RVCustomer *record = customer();
    for (const RVCustomerFieldType &type : RVCustomerFieldType::types(
             theNewAddress ? NEW_ADDRESS_FIELDS : RVVOTXRequestWriter::EXISTING_ADDRESS_FIELDS)) {
        const QString value = record->get(type, theAddressID);
        if (type == ADDRESS_ID && value.isEmpty())
            continue;
        RVXMLBuilder::addAttribute(address, type.votxFieldName(), value);
    }
    return address;
}

void RVVOTXRequestBuilder::buildPersonalFields(QDomElement &theRoot, bool theCustomerUpdate)
{
    const bool contactByEmail = RVOrderingDetails::instance()->clientStrategyException().userInsertStrategy() ==
        FORGOTTEN_PASSWORD_CONTACT_EMAIL;
    const RVCustomer *record = customer();
    for (const RVCustomerFieldType &type : RVCustomerFieldType::types(PERSONAL_FIELDS)) {
        if (theCustomerUpdate && type == CUSTOMER_FIELD_CONTACT_EMAIL && !contactByEmail)
            continue;
        if (!type.isPersonalRequiredField() && record->get(type).isEmpty())
            continue;
        QDomElement element = buildCustomerElement(theRoot, type);
        if (type == CUSTOMER_FIELD_DOI) {
            const QString action = record->get(RVCustomerFieldType(CUSTOMER_FIELD_DOI_ACTION));
            RVXMLBuilder::addAttribute(element, QStringLiteral("strategy"),
                                       action.isEmpty() ? QStringLiteral("none") : action);
        }
    }
}

RVVOTXRequest RVVOTXRequestBuilder::userInsertRequest()
{
    QDomElement root;
    const QDomDocument document = buildSessionDomDocument(QStringLiteral("userinsert_request"), &root);
    buildPersonalFields(root, false);
    const QString billing = RVCustomerAddress::newBillingAddressId();
    customer()->set(ADDRESS_NO, QStringLiteral("0"), billing);
    QDomElement addresses = RVXMLBuilder::buildDomElement(root, QStringLiteral("addresses"));
    buildCustomerAddressElement(addresses, billing, true);
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::userUpdateRequest(bool theWithAddresses)
{
    QDomElement root;
    const QDomDocument document = buildSessionDomDocument(QStringLiteral("userupdate_request"), &root);
    buildPersonalFields(root, true);

    RVCustomer *record = customer();
    const QString loyaltyType = record->get(RVCustomerFieldType(CUSTOMER_FIELD_LOYALTY_TYPE));
    const QString loyaltyID = record->get(RVCustomerFieldType(CUSTOMER_FIELD_LOYALTY_ID));
    if (!loyaltyType.isEmpty() && !loyaltyID.isEmpty()) {
        QDomElement loyalty = RVXMLBuilder::buildDomElement(root, QStringLiteral("loyalty_partner_data"));
        RVXMLBuilder::addAttribute(loyalty, QStringLiteral("type"), loyaltyType);
        RVXMLBuilder::addAttribute(loyalty, QStringLiteral("loyalty_id"), loyaltyID);
        RVXMLBuilder::addAttribute(loyalty, QStringLiteral("pin"),
                                   record->get(RVCustomerFieldType(CUSTOMER_FIELD_PIN)));
    }

    if (theWithAddresses) {
        record->clearAllAddressNOs();
        const QStringList changed = record->changedAddressIds();
        if (!changed.isEmpty()) {
            QDomElement addresses = RVXMLBuilder::buildDomElement(root, QStringLiteral("addresses"));
            // The answer names the addresses by these numbers (updateAddressIds, correctAddresses).
            for (int no = 0; no < changed.size(); ++no) {
                record->set(ADDRESS_NO, QString::number(no), changed.at(no));
                buildCustomerAddressElement(addresses, changed.at(no), false);
            }
        }
    }
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::updateLoginRequest(bool theNewLogin, bool theNewPassword, bool theNewEmail,
                                                       const QString &theLogin, const QString &thePassword,
                                                       const QString &theEmail)
{
    QDomElement root;
    const QDomDocument document = buildSessionDomDocument(QStringLiteral("userupdate_request"), &root);
    const RVCustomer *record = customer();
    RVXMLBuilder::buildDomElement(root, QStringLiteral("login"),
                                  theNewLogin ? theLogin : record->get(RVCustomerFieldType(CUSTOMER_FIELD_LOGIN)));
    RVXMLBuilder::buildDomElement(root, QStringLiteral("pwd"),
                                  theNewPassword ? thePassword : record->get(RVCustomerFieldType(CUSTOMER_FIELD_PWD)));
    RVXMLBuilder::buildDomElement(root, QStringLiteral("doi"), QStringLiteral("strategy"), QStringLiteral("none"));
    if (theNewEmail)
        RVXMLBuilder::buildDomElement(root, QStringLiteral("contact_email"), theEmail);
    return RVVOTXRequest(document);
}

void RVVOTXRequestBuilder::addTimeStamp(QDomElement &theRoot, const QDateTime &theTimeStamp)
{
    if (theTimeStamp.isValid())
        RVXMLBuilder::addAttribute(theRoot, QStringLiteral("timestamp"), theTimeStamp.toString(Qt::ISODate));
}

RVVOTXRequest RVVOTXRequestBuilder::pricelistRequest(bool theForced)
{
    QDomDocument document = buildTrivialNoneOcsidDomDocument(QStringLiteral("pricelist_request"));
    QDomElement root = document.documentElement();
    if (!theForced)
        addTimeStamp(root, RVKeyAccountFileTimeStampManager::instance()->pricelistTimeStamp());
    RVXMLBuilder::addAttribute(root, QStringLiteral("show_dpi"), QStringLiteral("1"));
    // Every input source and transfer model, whatever the current order: the list serves them all.
    for (const char *source : {"0", "1", "4"})
        RVXMLBuilder::buildDomElement(root, QStringLiteral("input_source"), QLatin1String(source));
    for (const char *model : {"1", "2"})
        RVXMLBuilder::buildDomElement(root, QStringLiteral("transfer_model"), QLatin1String(model));
    buildDiscountTypeElements(root);
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::orderingDetailsRequest()
{
    return RVVOTXRequest(buildTrivialNoneOcsidDomDocument(QStringLiteral("orderingdetails_request")));
}

RVVOTXRequest RVVOTXRequestBuilder::termsRequest()
{
    QDomDocument document = buildTrivialNoneOcsidDomDocument(QStringLiteral("terms_request"));
    QDomElement root = document.documentElement();
    addTimeStamp(root, RVKeyAccountFileTimeStampManager::instance()->termsTimeStamp());
    addSmallCustomerIdElement(root);
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::reloadResourcesRequest()
{
    QDomDocument document = buildTrivialNoneOcsidDomDocument(QStringLiteral("reloadableresources_request"));
    QDomElement root = document.documentElement();
    addTimeStamp(root, RVKeyAccountFileTimeStampManager::instance()->reloadableResourcesTimeStamp());
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::messageOfTheDayRequest()
{
    return RVVOTXRequest(buildTrivialNoneOcsidDomDocument(QStringLiteral("messageoftheday_request")));
}

RVVOTXRequest RVVOTXRequestBuilder::genericKeyAccountRequest()
{
    QDomDocument document = buildTrivialNoneOcsidDomDocument(QStringLiteral("generickeyaccounts_request"));
    QDomElement root = document.documentElement();
    RVXMLBuilder::buildDomElement(root, QStringLiteral("groups"), QStringLiteral("group"), QStringLiteral("5"));
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::genericNewsletterRequest(bool theSubscribe, const QString &theEmail)
{
    QDomDocument document = buildTrivialNoneOcsidDomDocument(QStringLiteral("genericnewsletter_request"));
    QDomElement root = document.documentElement();
    QDomElement subscription = RVXMLBuilder::buildDomElement(root, QStringLiteral("subscription"));
    RVXMLBuilder::addAttribute(subscription, QStringLiteral("email"), theEmail);
    RVXMLBuilder::addAttribute(subscription, QStringLiteral("subscribe"),
                               theSubscribe ? QStringLiteral("1") : QStringLiteral("0"));
    RVXMLBuilder::addAttribute(subscription, QStringLiteral("referrer"), ourVOTXClientID.genericNewsletterReferrer());
    return RVVOTXRequest(document);
}

QString RVVOTXRequestBuilder::buildRegisterFeatureRequest(const QString &theFeature)
{
    QDomDocument document = buildTrivialNoneOcsidDomDocument(QStringLiteral("registerfeature_request"));
    QDomElement root = document.documentElement();
    RVXMLBuilder::addAttribute(root, QStringLiteral("feature"), theFeature);
    RVXMLBuilder::addAttribute(root, QStringLiteral("id"), createMachineId());
    return RVVOTXRequest(document).text();
}

QDomDocument RVVOTXRequestBuilder::buildLocationListBaseRequest(QDomElement *theRoot)
{
    QDomDocument document = buildTrivialNoneOcsidDomDocument(LOCATION_LIST_REQUEST_NAME);
    *theRoot = document.documentElement();
    addSmallCustomerIdElement(*theRoot);
    return document;
}

RVVOTXRequest RVVOTXRequestBuilder::locationlistAllRequest(bool theOnsitePrintersOnly)
{
    QDomElement root;
    const QDomDocument document = buildLocationListBaseRequest(&root);
    RVXMLBuilder::addAttribute(root, QStringLiteral("all"), QStringLiteral("1"));
    addOnsitePrintStoresOnlyElement(root, theOnsitePrintersOnly);
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::locationlistCityRequest(const QString &theCity, bool theOnsitePrintersOnly)
{
    QDomElement root;
    const QDomDocument document = buildLocationListBaseRequest(&root);
    RVXMLBuilder::buildDomElement(root, QStringLiteral("city"), theCity);
    addOnsitePrintStoresOnlyElement(root, theOnsitePrintersOnly);
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::locationlistZipRequest(const QString &theZip, bool theOnsitePrintersOnly)
{
    QDomElement root;
    const QDomDocument document = buildLocationListBaseRequest(&root);
    RVXMLBuilder::buildDomElement(root, QStringLiteral("zip"), theZip);
    addOnsitePrintStoresOnlyElement(root, theOnsitePrintersOnly);
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::locationlistFavoriteRequest(const QString &theLocationID,
                                                                bool theOnsitePrintersOnly)
{
    QDomElement root;
    const QDomDocument document = buildLocationListBaseRequest(&root);
    RVXMLBuilder::buildDomElement(root, QStringLiteral("loc_id"), theLocationID);
    addOnsitePrintStoresOnlyElement(root, theOnsitePrintersOnly);
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::couponCheckRequest(const QString &theCouponID)
{
    QDomElement root;
    const QDomDocument document = buildSessionDomDocument(QStringLiteral("couponcheck_request"), &root);
    const RVAPMGlobalStatus *status = RVAPMGlobalStatus::instance();
    RVXMLBuilder::buildDomElement(root, QStringLiteral("input_source"), int(status->inputSource()));
    RVXMLBuilder::buildDomElement(root, QStringLiteral("delivery_type"), int(status->deliveryType()));
    RVXMLBuilder::buildDomElement(root, QStringLiteral("couponid"), theCouponID);
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::uploadCtrlRequest(const QString &theAction)
{
    return trivialRequest(QStringLiteral("uploadctrl_request"), QStringLiteral("action"), theAction);
}

RVVOTXRequest RVVOTXRequestBuilder::orderFinishRequest(const QString &thePaymentText)
{
    QDomElement root;
    const QDomDocument document = buildSessionDomDocument(QStringLiteral("orderfinish_request"), &root);
    if (!thePaymentText.isEmpty()) {
        // A return address gives its query alone; a bare query goes on unchanged.
        const int question = thePaymentText.indexOf(QLatin1Char('?'));
        RVXMLBuilder::buildDomElement(root, QStringLiteral("form_based_payment_query_string"),
                                      question < 0 ? thePaymentText : thePaymentText.mid(question + 1));
    }
    return RVVOTXRequest(document);
}

RVVOTXRequest RVVOTXRequestBuilder::endSessionRequest(bool theNormal, const RVVOTXAbortReason &theAbortReason)
{
    QDomDocument document;
    QDomElement root = RVXMLBuilder::buildRootElement(document, QStringLiteral("endsession_request"));
    RVXMLBuilder::addAttribute(root, QStringLiteral("mode"),
                               theNormal ? QStringLiteral("normal") : QStringLiteral("abort"));
    if (!theNormal)
        theAbortReason.addToEndSessionRequest(root);
    buildSessionIDElement(root);
    return RVVOTXRequest(document);
}
