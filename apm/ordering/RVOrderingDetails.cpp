#include "apm/ordering/RVOrderingDetails.h"

#include "apm/log/RVAPMLog.h"
#include "apm/ordering/RVAPMShippingGroup.h"
#include "apm/ordering/RVAPMShippingGroupManager.h"
#include "apm/ordering/RVOrderingDetailItem.h"
#include "apm/registry/RVProductRegistry.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVKeyAccount.h"
#include "core/config/RVKeyAccountFileTimeStampManager.h"
#include "core/config/RVXMLLoader.h"
#include "xml/dom/RVXMLParser.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

const QString ICON_FILE = QStringLiteral("icons/payment/filenames.xml");
const QString DEFAULT_CURRENCY = QStringLiteral("EUR");
/// The shipping group of the products a kiosk prints on site.
const int KIOSK_SHIPPING_GROUP = 23;
/// Bit n set: payment type n may stand in pay_methods.
const quint32 SUPPORTED_PAYMENT_TYPES = 0x7D70F;

QString singleDefault()
{
    return QCoreApplication::translate("RVOrderingDetails", "%1 Stück");
}

QString packageDefault()
{
    return QCoreApplication::translate("RVOrderingDetails", "%1-Stück-Paket %2");
}

template <typename Visit>
void forEachChildElement(const QDomElement &theParent, const QString &theName, Visit theVisit)
{
    for (QDomElement child = theParent.firstChildElement(theName); !child.isNull();
         child = child.nextSiblingElement(theName))
        theVisit(child);
}

} // namespace

RVOrderingDetails *RVOrderingDetails::instance()
{
    // Never deleted: callers keep items and shipping groups while the process ends.
    static RVOrderingDetails *const theDetails = new RVOrderingDetails();
    return theDetails;
}

RVOrderingDetails::RVOrderingDetails()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
    initPaymentTypes();
    initIconNames(RVDirectoryConfig::instance()->resource(ICON_FILE, false));
    update();
    connect(RVKeyAccount::instance(), &RVKeyAccount::applicationKeyAccountChanged, this, &RVOrderingDetails::update);
}

QList<RVPaymentClass> RVOrderingDetails::payClasses()
{
    return {PAYMENT_CLASS_PAY_METHODS, PAYMENT_CLASS_CREDIT_CARDS, PAYMENT_CLASS_ONLINE_TRANSFER_METHODS};
}

bool RVOrderingDetails::isSupportedVDPaymentType(int theType)
{
    return theType >= 0 && theType <= 18 && (SUPPORTED_PAYMENT_TYPES >> theType) & 1u;
}

void RVOrderingDetails::initPaymentTypes()
{
    for (RVPaymentClass payClass : payClasses())
        myDetailsLists.insert(payClass, new QList<RVOrderingDetailItem *>());
}

bool RVOrderingDetails::initIconNames(const QString &thePath)
{
    // A missing icon file is no fault: the items then show no icon.
    if (thePath.isEmpty() || !QFileInfo::exists(thePath))
        return false;
    const QDomElement root = RVXMLLoader::loadDocumentElement(QFileInfo(thePath));
    if (root.isNull())
        return false;
    forEachChildElement(root, QStringLiteral("method"), [this](const QDomElement &theMethod) {
        myIconNames.insert(theMethod.attribute(QStringLiteral("name")), theMethod.attribute(QStringLiteral("icon")));
    });
    return true;
}

void RVOrderingDetails::update()
{
    const QFileInfo file = RVKeyAccount::instance()->orderingDetailsXMLFileInfo(false);
    // The root is written out below: its document must live as long.
    QDomDocument document;
    QDomElement root;
    if (!file.exists()) {
        qCCritical(rvApmLog).noquote()
            << QStringLiteral("RVOrderingDetails::update() -- no ordering details %1: nothing can be ordered")
                   .arg(file.filePath());
    } else {
        document = RVXMLLoader::loadDocument(file);
        root = document.documentElement();
        if (root.isNull() && file.fileName() == myLoadedFileName) {
            // A half-written download must not reset the edition's payments and strategies.
            myLastLoadFailed = true;
            qCCritical(rvApmLog).noquote()
                << QStringLiteral("RVOrderingDetails::update() -- ordering details %1 unreadable: those read "
                                  "before are kept")
                       .arg(file.filePath());
            return;
        }
        if (root.isNull())
            qCCritical(rvApmLog).noquote()
                << QStringLiteral("RVOrderingDetails::update() -- ordering details %1 unreadable: nothing can be "
                                  "ordered")
                       .arg(file.filePath());
    }
    myLastLoadFailed = root.isNull();
    myLoadedFileName = root.isNull() ? QString() : file.fileName();
    applyRoot(root);

    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(file.fileName().toUtf8());
    if (!root.isNull()) {
        QString content;
        QTextStream stream(&content);
        root.save(stream, -1);
        digest.addData(content.toUtf8());
    }
    const QByteArray fingerprint = digest.result();
    if (fingerprint == myFingerprint)
        return;
    myFingerprint = fingerprint;
    Q_EMIT changed();
}

void RVOrderingDetails::applyRoot(const QDomElement &theRoot)
{
    updatePaymentMethodItems(theRoot);
    myRequiresDOI = RVXMLParser::boolText(theRoot, QStringLiteral("doi"), false);
    myRequiresAddressCheck = RVXMLParser::boolText(theRoot, QStringLiteral("address_check"), false);
    myRequiresSalesTaxCheck = RVXMLParser::boolText(theRoot, QStringLiteral("sales_tax"), false);
    // After the items: mail-order sources default to the pay_methods just read.
    updateAvailablePaymentMethods(theRoot.firstChildElement(QStringLiteral("order_sources")));
    if (!theRoot.isNull()) {
        // Every edition names its own wording and currencies; nothing carries over.
        myEachDescriptions.clear();
        myPackageDescriptions.clear();
        myCurrency.clear();
        mySecondaryCurrency = QString();
        mySecondaryCurrencyFactor = 1.0;
        updateDiscountLevelDescriptions(theRoot.firstChildElement(QStringLiteral("discount_types")));
        updateAvailableCurrencies(theRoot.firstChildElement(QStringLiteral("currencies")));
    }
    updateAvailableShippingGroups(theRoot.firstChildElement(QStringLiteral("groups")));
    updateClientStrategyExceptions(theRoot.firstChildElement(QStringLiteral("client_strategy_exceptions")));
    updateImageExports(theRoot.firstChildElement(QStringLiteral("image_exports")));
}

void RVOrderingDetails::updatePaymentMethodItems(const QDomElement &theRoot)
{
    for (RVPaymentClass payClass : payClasses()) {
        QList<RVOrderingDetailItem *> *items = myDetailsLists.value(payClass);
        myRetiredItems += *items;
        items->clear();
        const QDomElement classElement = theRoot.firstChildElement(EnumHelper::encodeExclusivePaymentClass(payClass));
        forEachChildElement(classElement, QString(), [&](const QDomElement &theElement) {
            auto *item = new RVOrderingDetailItem(payClass, theElement);
            if (payClass == PAYMENT_CLASS_PAY_METHODS && !isSupportedVDPaymentType(item->paymentType())) {
                delete item;
                return;
            }
            item->setIconFilename(myIconNames.value(item->name()));
            items->append(item);
        });
    }
}

void RVOrderingDetails::updateAvailablePaymentMethods(const QDomElement &theElement)
{
    myAvailablePayments.clear();
    forEachChildElement(theElement, QString(), [this](const QDomElement &theSourceElement) {
        const RVOrderSource source(theSourceElement);
        if (!source.isValid())
            return;
        QList<RVPaymentType> payments;
        if (theSourceElement.hasChildNodes())
            payments = parseAvailablePayments(theSourceElement);
        else if (source.deliveryType() == DELIVERY_TYPE_POINT_OF_SALE)
            payments = {PAYMENT_TYPE_0};
        else if (source.deliveryType() == DELIVERY_TYPE_MAIL_ORDER)
            payments = availableMailOrderPaymentTypes();
        myAvailablePayments.insert(source, payments);
    });
}

QList<RVPaymentType> RVOrderingDetails::parseAvailablePayments(const QDomElement &theElement)
{
    QList<RVPaymentType> payments;
    forEachChildElement(theElement, QStringLiteral("permitted_pay_method"), [&](const QDomElement &theMethod) {
        payments.append(RVPaymentType(RVXMLParser::intAttribute(theMethod, QStringLiteral("id"), 0)));
    });
    return payments;
}

void RVOrderingDetails::updateDiscountLevelDescriptions(const QDomElement &theElement)
{
    const QString single = singleDefault();
    const QString package = packageDefault();
    forEachChildElement(theElement, QString(), [&](const QDomElement &theType) {
        const RVDiscountModel model = EnumHelper::decodeDiscountModel(theType.attribute(QStringLiteral("id")));
        myEachDescriptions.insert(model, theType.attribute(QStringLiteral("single_description"), single));
        myPackageDescriptions.insert(model, theType.attribute(QStringLiteral("group_description"), package));
    });
    if (myPackageDescriptions.value(DISCOUNT_MODEL_U) == package && myPackageDescriptions.contains(DISCOUNT_MODEL_U))
        myPackageDescriptions.insert(DISCOUNT_MODEL_U, QCoreApplication::translate("RVOrderingDetails", "%1 Fotopack"));
}

void RVOrderingDetails::updateAvailableCurrencies(const QDomElement &theElement)
{
    forEachChildElement(theElement, QString(), [this](const QDomElement &theCurrency) {
        // Null when the element names no id.
        const QString id = theCurrency.attribute(QStringLiteral("id"));
        if (!theCurrency.hasAttribute(QStringLiteral("factor"))) {
            myCurrency = id;
            mySecondaryCurrency = QString();
            mySecondaryCurrencyFactor = 1.0;
            return;
        }
        const QString factorText = theCurrency.attribute(QStringLiteral("factor"));
        bool ok = false;
        const double factor = factorText.toDouble(&ok);
        // A factor of 0 or below would make every secondary amount infinite or negative.
        if (!ok || !std::isfinite(factor) || factor <= 0.0) {
            qCWarning(rvApmLog) << QStringLiteral(
                                       "RVOrderingDetails::updateAvailabeCurrencies: Fehlerhafter Umrechnungsfaktor %1")
                                       .arg(factorText);
            mySecondaryCurrency = QString();
            mySecondaryCurrencyFactor = 1.0;
            return;
        }
        mySecondaryCurrency = id;
        mySecondaryCurrencyFactor = 1.0 / factor;
    });
}

void RVOrderingDetails::updateAvailableShippingGroups(const QDomElement &theElement)
{
    RVAPMShippingGroupManager *manager = RVAPMShippingGroupManager::instance();
    myRetiredGroups += manager->values();
    manager->clear();
    int position = 0;
    forEachChildElement(theElement, QString(), [&](const QDomElement &theGroupElement) {
        auto *group = new RVAPMShippingGroup(theGroupElement, position++);
        // -1 is the group of products without one; an entry under it would make them all
        // orderable.
        if (group->id() == -1 || !RVKeyAccount::instance()->shippingGroupEnabled(group->id())) {
            delete group;
            return;
        }
        // Not handed out yet: a duplicate id within one file replaces the earlier group.
        delete manager->value(group->id());
        manager->insert(group->id(), group);
    });
}

void RVOrderingDetails::updateClientStrategyExceptions(const QDomElement &theElement)
{
    if (theElement.tagName() != QLatin1String("client_strategy_exceptions")) {
        myClientStrategyException.reset();
        return;
    }
    myClientStrategyException.setValues(theElement.firstChildElement(QStringLiteral("client_strategy_exception")));
}

void RVOrderingDetails::updateImageExports(const QDomElement &theElement)
{
    myImageExports.clear();
    forEachChildElement(theElement, QStringLiteral("image_export"), [this](const QDomElement &theExport) {
        const RVImageExportTypeEnum type =
            EnumHelper::decodeImageExportTypeEnum(RVXMLParser::attribute(theExport, QStringLiteral("type"), QString()));
        if (type != IMAGE_EXPORT_UNKNOWN)
            myImageExports.append(type);
    });
}

const QList<RVOrderingDetailItem *> *RVOrderingDetails::detailsList(RVPaymentClass theClass) const
{
    return myDetailsLists.value(theClass, nullptr);
}

QList<RVOrderingDetailItem *> RVOrderingDetails::orderingDetails() const
{
    QList<RVOrderingDetailItem *> result;
    for (RVOrderingDetailItem *item : *myDetailsLists.value(PAYMENT_CLASS_PAY_METHODS)) {
        if (item->id() == PAYMENT_TYPE_1)
            result += *myDetailsLists.value(PAYMENT_CLASS_CREDIT_CARDS);
        else if (item->id() == PAYMENT_TYPE_9)
            result += *myDetailsLists.value(PAYMENT_CLASS_ONLINE_TRANSFER_METHODS);
        else
            result.append(item);
    }
    return result;
}

QList<RVOrderingDetailItem *> RVOrderingDetails::orderingDetails(const RVOrderSource &theSource) const
{
    const QList<RVPaymentType> permitted = availablePayments(theSource);
    QList<RVOrderingDetailItem *> result = orderingDetails();
    result.erase(std::remove_if(
                     result.begin(), result.end(),
                     [&](const RVOrderingDetailItem *theItem) { return !permitted.contains(theItem->paymentType()); }),
                 result.end());
    return result;
}

QStringList RVOrderingDetails::namesOfOrderingDetails(RVPaymentClass theClass) const
{
    QStringList names;
    if (const QList<RVOrderingDetailItem *> *items = detailsList(theClass))
        for (const RVOrderingDetailItem *item : *items)
            names.append(item->name());
    return names;
}

QStringList RVOrderingDetails::namesOfOrderingDetails() const
{
    QStringList names;
    for (const RVOrderingDetailItem *item : orderingDetails())
        names.append(item->name());
    return names;
}

QString RVOrderingDetails::nameOfOrderingDetail(RVPaymentClass theClass, int theId) const
{
    if (const QList<RVOrderingDetailItem *> *items = detailsList(theClass))
        for (const RVOrderingDetailItem *item : *items)
            if (item->id() == theId)
                return item->name();
    return QStringLiteral("OrderingDetail %1, %2").arg(QString::number(theClass), QString::number(theId));
}

QString RVOrderingDetails::nameOfPaymentType(const RVOrderSource &theSource, RVPaymentType theType,
                                             const QString &theBrand) const
{
    for (const RVOrderingDetailItem *item : orderingDetails(theSource))
        if (item->paymentType() == theType && item->brand() == theBrand)
            return item->name();
    return QString();
}

QList<RVPaymentType> RVOrderingDetails::availableMailOrderPaymentTypes() const
{
    QList<RVPaymentType> types;
    for (const RVOrderingDetailItem *item : *myDetailsLists.value(PAYMENT_CLASS_PAY_METHODS))
        if (item->paymentType() != PAYMENT_TYPE_0)
            types.append(item->paymentType());
    return types;
}

QList<RVOrderSource> RVOrderingDetails::availableOrderSources() const
{
    return myAvailablePayments.keys();
}

int RVOrderingDetails::numberOfOrderWays() const
{
    return myAvailablePayments.size();
}

QList<RVPaymentType> RVOrderingDetails::availablePayments(const RVOrderSource &theSource) const
{
    return myAvailablePayments.value(theSource);
}

bool RVOrderingDetails::keyAccountPermitsPOS() const
{
    const QList<RVOrderSource> sources = myAvailablePayments.keys();
    return std::any_of(sources.begin(), sources.end(), [](const RVOrderSource &theSource) {
        return theSource.deliveryType() == DELIVERY_TYPE_POINT_OF_SALE;
    });
}

bool RVOrderingDetails::orderSourceEnabled(const RVOrderSource &theSource) const
{
    switch (theSource.deliveryType()) {
    case DELIVERY_TYPE_UNKNOWN:
        return !availablePayments(RVOrderSource(theSource.inputSource(), DELIVERY_TYPE_MAIL_ORDER)).isEmpty() ||
            !availablePayments(RVOrderSource(theSource.inputSource(), DELIVERY_TYPE_POINT_OF_SALE)).isEmpty();
    case DELIVERY_TYPE_ON_SITE:
        // The kiosk follows the price list, not the order sources.
        return !RVProductRegistry::instance()->productsForShippingGroup(KIOSK_SHIPPING_GROUP, false).isEmpty();
    default:
        return !availablePayments(theSource).isEmpty();
    }
}

bool RVOrderingDetails::canOnlinePointOfSale() const
{
    return orderSourceEnabled(RVOrderSource::onlinePointOfSale());
}

bool RVOrderingDetails::canKioskOnSite() const
{
    return orderSourceEnabled(RVOrderSource::kioskOnSite());
}

bool RVOrderingDetails::canOnlineMailOrder() const
{
    return orderSourceEnabled(RVOrderSource::onlineMailOrder());
}

bool RVOrderingDetails::canCdPointOfSale() const
{
    return orderSourceEnabled(RVOrderSource::cdPointOfSale());
}

bool RVOrderingDetails::canCdMailOrder() const
{
    return orderSourceEnabled(RVOrderSource::cdMailOrder());
}

bool RVOrderingDetails::canAnyOnlineOrder() const
{
    return canOnlineMailOrder() || canOnlinePointOfSale();
}

bool RVOrderingDetails::canPointOfSale() const
{
    return canOnlinePointOfSale() || canCdPointOfSale();
}

bool RVOrderingDetails::canMailOrder() const
{
    return canOnlineMailOrder() || canCdMailOrder();
}

bool RVOrderingDetails::canOnlyCdPointOfSale() const
{
    return canCdPointOfSale() && !canOnlinePointOfSale() && !canMailOrder();
}

RVPaymentType RVOrderingDetails::reasonableStartingPayment(const RVOrderSource &theSource) const
{
    const QList<RVPaymentType> permitted = availablePayments(theSource);
    return permitted.isEmpty() ? PAYMENT_TYPE_NONE : permitted.first();
}

RVPaymentType RVOrderingDetails::reasonableStartingPayment(const RVOrderSource &theSource,
                                                           RVPaymentType theWanted) const
{
    if (myClientStrategyException.connectStrategy() == CONNECT_STRATEGY_VEXO_CORVANA)
        return PAYMENT_TYPE_4;
    const QList<RVPaymentType> permitted = availablePayments(theSource);
    if (permitted.isEmpty())
        return PAYMENT_TYPE_NONE;
    if (theWanted != PAYMENT_TYPE_NONE && permitted.contains(theWanted))
        return theWanted;
    return permitted.first();
}

QString RVOrderingDetails::billPositionDescriptionEach(RVDiscountModel theModel) const
{
    return myEachDescriptions.value(theModel);
}

QString RVOrderingDetails::billPositionDescriptionPackage(RVDiscountModel theModel) const
{
    return myPackageDescriptions.value(theModel, packageDefault());
}

QString RVOrderingDetails::currency() const
{
    return myCurrency.isNull() ? DEFAULT_CURRENCY : myCurrency;
}

bool RVOrderingDetails::canModifyAccountData() const
{
    return myClientStrategyException.passwordStrategy() == FORGOTTEN_PASSWORD_DEFAULT;
}

bool RVOrderingDetails::supportsImageExport(RVImageExportTypeEnum theType) const
{
    if (myImageExports.contains(theType))
        return true;
    return theType == IMAGE_EXPORT_WQO && myClientStrategyException.connectStrategy() == CONNECT_STRATEGY_NORDANA_XVP;
}

QDateTime RVOrderingDetails::lastChangeInPriceList() const
{
    QDateTime latest;
    for (const RVAPMShippingGroup *group : *RVAPMShippingGroupManager::instance())
        if (latest.isNull() || group->lastChange() > latest)
            latest = group->lastChange();
    return latest;
}

bool RVOrderingDetails::priceListNeedsToBeUpdated() const
{
    const QDateTime stamp = RVKeyAccountFileTimeStampManager::instance()->pricelistTimeStamp();
    return !stamp.isValid() || stamp < lastChangeInPriceList();
}
