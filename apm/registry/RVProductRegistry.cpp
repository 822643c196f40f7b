/*
 * Keeps the price list's products in memory and answers look-ups by article id, type, order code,
 * head, name and group. A load checks the file against RVPriceListBounds, then under the write
 * lock marks known products deprecated, reads the articles, rebuilds the indexes and hands the
 * other sections to the add-on and fee registries; priceListUpdated follows once the lock is
 * released. Products are marked, not deleted, so pointers stay good across reloads. Look-ups with
 * a twin ending in Locked take the read lock and call the twin, which expects it held, because one
 * thread must not lock a std::shared_mutex twice.
 */
#include "apm/registry/RVProductRegistry.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductGroupConverter.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/fees/RVProductRegistryExpressFees.h"
#include "apm/fees/RVProductRegistryPaymentFees.h"
#include "apm/fees/RVProductRegistryTransferFees.h"
#include "apm/log/RVAPMLog.h"
#include "apm/ordering/RVAPMShippingTime.h"
#include "apm/prices/RVCurrencyConfig.h"
#include "apm/prices/RVOrderSource.h"
#include "apm/registry/RVPriceListBounds.h"
#include "apm/registry/RVSortByNumber.h"
#include "core/config/RVKeyAccount.h"
#include "core/config/RVXMLLoader.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <mutex>

namespace {
const QString STR_BORDER = QStringLiteral("BORDER");
} // namespace

// The constructor runs a whole load while this static is being initialised, so nothing called by
// that load may come back to instance(): re-entering the initialisation on the same thread is
// undefined.
RVProductRegistry *RVProductRegistry::instance()
{
    // Never deleted: callers keep product pointers while the process ends.
    static RVProductRegistry *const theRegistry = new RVProductRegistry();
    return theRegistry;
}

RVProductRegistry::RVProductRegistry()
{
    // The key account's signal must reach it there, also when a pool thread asked first.
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
    loadAllProducts();
    // With this as context the load runs in the registry's thread, even when the signal is emitted
    // in another one.
    connect(RVKeyAccount::instance(), &RVKeyAccount::applicationKeyAccountChanged, this, [this] { loadAllProducts(); });
}

RVProductRegistry::~RVProductRegistry()
{
    qDeleteAll(myProducts);
}

bool RVProductRegistry::lastLoadSucceeded() const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return myLastLoadSucceeded;
}

QString RVProductRegistry::lastLoadError() const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return myLastLoadError;
}

// Tells three cases of an unusable list apart. A missing file deprecates every product. An
// unreadable or refused file does the same if its name differs from the list in use; if the name
// is the same, the catalogue stays, only the error is recorded and no signal is sent.
void RVProductRegistry::loadAllProducts(const QFileInfo &)
{
    const QFileInfo file = RVKeyAccount::instance()->pricelistXMLFileInfo(false);
    QDomElement root;
    QString error;
    if (!file.exists()) {
        error = QStringLiteral("no price list %1: every product is deprecated").arg(file.filePath());
    } else {
        // Parsed and checked before the lock is taken, so look-ups go on meanwhile.
        root = RVXMLLoader::loadDocumentElement(file);
        const QString problem = root.isNull() ? QStringLiteral("unreadable") : RVPriceListBounds::refusal(root);
        if (!problem.isEmpty()) {
            // A null root makes the update below deprecate the products and read nothing from the
            // refused list.
            root = QDomElement();
            // Needed to read myLoadedFileName; it ends with this block, so the lock further down
            // is not a second one on the same mutex.
            std::unique_lock<std::shared_mutex> lock(myMutex);
            // A half-written file of the edition in use must not make its catalogue unorderable.
            if (file.fileName() == myLoadedFileName) {
                myLastLoadSucceeded = false;
                myLastLoadError =
                    QStringLiteral("price list %1 %2: the catalogue read before is kept").arg(file.filePath(), problem);
                qCCritical(rvApmLog).noquote() << "RVProductRegistry::loadAllProducts() --" << myLastLoadError;
                return;
            }
            error = QStringLiteral("price list %1 %2: every product is deprecated").arg(file.filePath(), problem);
        }
    }
    if (!error.isEmpty())
        qCCritical(rvApmLog).noquote() << "RVProductRegistry::loadAllProducts() --" << error;
    {
        std::unique_lock<std::shared_mutex> lock(myMutex);
        updateProductsLocked(root);
        myLastLoadSucceeded = error.isEmpty();
        myLastLoadError = error;
        // Cleared after a failure, so a broken file is forgiven only while its catalogue is in
        // use. List A loads and is then damaged: its catalogue is kept. After a switch to a
        // missing list B the name is empty, and a damaged A now deprecates the products.
        myLoadedFileName = myLastLoadSucceeded ? file.fileName() : QString();
    }
    Q_EMIT priceListUpdated();
}

// A refused list changes nothing but the load state, and no signal is sent; unlike loadAllProducts
// it deprecates nothing then.
void RVProductRegistry::updateProducts(const QDomNode &theRoot)
{
    const QString refusal = RVPriceListBounds::refusal(theRoot.toElement());
    {
        std::unique_lock<std::shared_mutex> lock(myMutex);
        myLastLoadSucceeded = refusal.isEmpty();
        myLastLoadError = refusal.isEmpty() ? QString() : QStringLiteral("price list refused: ") + refusal;
        if (!refusal.isEmpty()) {
            qCCritical(rvApmLog).noquote() << "RVProductRegistry::updateProducts() --" << myLastLoadError;
            return;
        }
        updateProductsLocked(theRoot);
    }
    // Outside the lock: receivers ask the registry again.
    Q_EMIT priceListUpdated();
}

// Call with the write lock held. Products are marked before the articles are read, so those the
// new list does not name keep the mark.
void RVProductRegistry::updateProductsLocked(const QDomNode &theRoot)
{
    for (RVProductAbstract *product : qAsConst(myProducts))
        product->setDeprecated(true);
    readProducts(theRoot.firstChildElement(QStringLiteral("articles")));
    rebuildIndexes();
    RVProductRegistryAddOns::instance()->readProducts(theRoot.firstChildElement(QStringLiteral("add_ons")));
    RVProductRegistryPaymentFees::instance()->readPaymentFees(
        theRoot.firstChildElement(QStringLiteral("paymethod_fees")));
    RVProductRegistryTransferFees::instance()->readTransferFees(theRoot.firstChildElement(QStringLiteral("transfers")));
    RVProductRegistryExpressFees::instance()->readExpressFees(
        theRoot.firstChildElement(QStringLiteral("express_fees")));
}

// Call with the write lock held. registerProduct has indexed new products already, so both maps
// are emptied first; a book standing twice under its type would make findFotoBookLocked answer
// null. The article id map is left alone, because ids do not change.
void RVProductRegistry::rebuildIndexes()
{
    // A reading may have changed TYPE= lines and so the product types of known products.
    myProductsOfType.clear();
    myOrderTxtTypes.clear();
    for (RVProductAbstract *product : qAsConst(myProducts))
        index(product);
}

// Appends in list order under the type value, and keeps the first product for each order code.
// Later ones with the same code are still found by findProductListWithOrderTxtType.
void RVProductRegistry::index(RVProductAbstract *theProduct)
{
    if (theProduct->isPagevoProduct()) {
        if (auto *pagevo = dynamic_cast<RVProductPagevo *>(theProduct))
            myProductsOfType[pagevo->productType().type()].append(pagevo);
    }
    const QString code = theProduct->orderTxtType();
    if (!myOrderTxtTypes.contains(code))
        myOrderTxtTypes.insert(code, theProduct);
}

// Null for an unknown id. Takes no lock itself, so it can be called while this thread holds the
// write lock.
RVProductAbstract *RVProductRegistry::productWithArticleID(int theArticleId) const
{
    return myProductsByArticleId.value(theArticleId);
}

// Takes ownership: the destructor deletes what is in myProducts. It changes the containers without
// locking, so the write lock must be held.
void RVProductRegistry::registerProduct(const QDomElement &, RVProductAbstract *theProduct)
{
    if (!theProduct)
        return;
    myProducts.append(theProduct);
    // A product keeps its id for life, so the first one registered with it stays the answer.
    if (!myProductsByArticleId.contains(theProduct->articleID()))
        myProductsByArticleId.insert(theProduct->articleID(), theProduct);
    index(theProduct);
}

QList<RVProductAbstract *> RVProductRegistry::productList() const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    // Copied under the lock, so a later reload does not change the caller's list; the products it
    // points to are shared.
    return myProducts;
}

QList<RVProductPagevo *> RVProductRegistry::productsOfType(const RVProductType &theType) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return myProductsOfType.value(theType.type());
}

void RVProductRegistry::setProductsDeprecated()
{
    std::unique_lock<std::shared_mutex> lock(myMutex);
    for (RVProductAbstract *product : qAsConst(myProducts))
        product->setDeprecated(true);
}

RVProductAbstract *RVProductRegistry::findProduct(const RVProductType &theType) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return findProductLocked(theType);
}

QList<RVProductPagevo *> RVProductRegistry::fotoBooks(const RVProductType &theType) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return fotoBooksLocked(theType);
}

RVProductPagevo *RVProductRegistry::findFotoBook(const RVProductType &theType) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return findFotoBookLocked(theType);
}

RVProductPagevo *RVProductRegistry::findCalendar(const RVProductType &theType) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return findCalendarLocked(theType);
}

RVProductPagevo *RVProductRegistry::findPagevo(const RVProductType &theType) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return findPagevoLocked(theType);
}

// Each class has its own rule: a book must be the only one of its type, the first calendar of the
// type wins, and gifts, cards and wall decor must match the code. Other classes give null.
RVProductAbstract *RVProductRegistry::findProductLocked(const RVProductType &theType) const
{
    switch (theType.productClass()) {
    case PRODUCT_CLASS_BOOK:
        return findFotoBookLocked(theType);
    case PRODUCT_CLASS_CALENDAR:
        return findCalendarLocked(theType);
    case PRODUCT_CLASS_GIFT:
    case PRODUCT_CLASS_CARD:
    case PRODUCT_CLASS_DEKO:
        return findPagevoLocked(theType);
    default:
        return nullptr;
    }
}

QList<RVProductPagevo *> RVProductRegistry::fotoBooksLocked(const RVProductType &theType) const
{
    QList<RVProductPagevo *> books;
    for (RVProductPagevo *product : myProductsOfType.value(theType.type())) {
        if (product->isKindOfBook())
            books.append(product);
    }
    return books;
}

// Two books of one type give null rather than either of them; fotoBooksLocked lists both.
RVProductPagevo *RVProductRegistry::findFotoBookLocked(const RVProductType &theType) const
{
    const QList<RVProductPagevo *> books = fotoBooksLocked(theType);
    return books.size() == 1 ? books.first() : nullptr;
}

RVProductPagevo *RVProductRegistry::findCalendarLocked(const RVProductType &theType) const
{
    for (RVProductPagevo *product : myProductsOfType.value(theType.type())) {
        if (product->productClass() == PRODUCT_CLASS_CALENDAR)
            return product;
    }
    return nullptr;
}

RVProductPagevo *RVProductRegistry::findPagevoLocked(const RVProductType &theType) const
{
    // Several gift and wall-decor codes share one type value.
    const QString code = theType.productName();
    for (RVProductPagevo *product : myProductsOfType.value(theType.type())) {
        if (product->orderTxtType() == code)
            return product;
    }
    return nullptr;
}

QList<RVProductPagevo *> RVProductRegistry::fotoBooks() const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    QList<RVProductPagevo *> books;
    for (RVProductAbstract *product : myProducts) {
        if (product->isKindOfBook()) {
            if (auto *pagevo = dynamic_cast<RVProductPagevo *>(product))
                books.append(pagevo);
        }
    }
    return books;
}

RVProductAbstract *RVProductRegistry::findProductWithOrderTXTType(const QString &theCode) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return findProductWithOrderTXTTypeLocked(theCode);
}

RVProductAbstract *RVProductRegistry::findProductWithOrderTXTTypeLocked(const QString &theCode) const
{
    return myOrderTxtTypes.value(theCode);
}

// Scans all products, because the index keeps only the first of each code.
QList<RVProductAbstract *> RVProductRegistry::findProductListWithOrderTxtType(const QString &theCode) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    QList<RVProductAbstract *> products;
    for (RVProductAbstract *product : myProducts) {
        if (product->orderTxtType() == theCode)
            products.append(product);
    }
    return products;
}

RVProductAbstract *RVProductRegistry::findProductWithOrderTXTHead(const QString &theHead,
                                                                  const RVProductGroup &theGroup, bool theCheckBorder,
                                                                  const QString &theBorder) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return findProductWithOrderTXTHeadLocked(theHead, theGroup, theCheckBorder, theBorder);
}

// The first match in list order wins. An empty head is turned away, since it would match products
// that have none. With theCheckBorder a product also needs the same BORDER value; otherwise
// theBorder is ignored.
RVProductAbstract *RVProductRegistry::findProductWithOrderTXTHeadLocked(const QString &theHead,
                                                                        const RVProductGroup &theGroup,
                                                                        bool theCheckBorder,
                                                                        const QString &theBorder) const
{
    if (theHead.isEmpty())
        return nullptr;
    for (RVProductAbstract *product : myProducts) {
        if (product->orderTxtHead() == theHead && product->isProductGroup(theGroup) &&
            (!theCheckBorder || product->orderTxtValue(STR_BORDER) == theBorder))
            return product;
    }
    return nullptr;
}

// Tries the exact order code, then the product type, then the head with PRODUCT_GROUP_ALL. One
// lock spans the three steps, so a reload cannot fall between them.
RVProductAbstract *RVProductRegistry::product(const QString &theCode) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    if (RVProductAbstract *found = findProductWithOrderTXTTypeLocked(theCode))
        return found;
    if (RVProductAbstract *found = findProductLocked(RVProductType(theCode)))
        return found;
    return findProductWithOrderTXTHeadLocked(theCode, RVProductGroup(PRODUCT_GROUP_ALL), false, QString());
}

// Narrower than product(): a code that matches only as a head does not count.
bool RVProductRegistry::productExists(const QString &theCode) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return findProductWithOrderTXTTypeLocked(theCode) || findProductLocked(RVProductType(theCode));
}

RVProductAbstract *RVProductRegistry::findProduct(const QString &theName, const RVProductGroup &theGroup) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    for (RVProductAbstract *product : myProducts) {
        if (product->isProductGroup(theGroup) && product->name() == theName)
            return product;
    }
    return nullptr;
}

// Call with the lock held. thePredicate filters the registry's own products only; add-ons are
// appended unfiltered before sorting. Two matching products and three add-ons give five entries.
template <typename Predicate>
QList<RVProductAbstract *> RVProductRegistry::sortedProducts(Predicate thePredicate, bool theWithAddOns) const
{
    QList<RVProductAbstract *> products;
    for (RVProductAbstract *product : myProducts) {
        if (thePredicate(product))
            products.append(product);
    }
    if (theWithAddOns)
        products += RVProductRegistryAddOns::instance()->allAddOns();
    // std::sort is not stable, so products that sortProductByNumber ranks equal have no promised
    // order.
    std::sort(products.begin(), products.end(), sortProductByNumber);
    return products;
}

QList<RVProductAbstract *> RVProductRegistry::productsForShippingGroup(int theId, bool theWithAddOns) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return productsForShippingGroupLocked(theId, theWithAddOns);
}

QList<RVProductAbstract *> RVProductRegistry::productsForShippingGroupLocked(int theId, bool theWithAddOns) const
{
    return sortedProducts(
        [theId](const RVProductAbstract *theProduct) { return theProduct->shippingGroupId() == theId; }, theWithAddOns);
}

QList<RVProductAbstract *> RVProductRegistry::productsForProductGroup(const RVProductGroup &theGroup,
                                                                      bool theWithAddOns) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return productsForProductGroupLocked(theGroup, theWithAddOns);
}

QList<RVProductAbstract *> RVProductRegistry::productsForProductGroupLocked(const RVProductGroup &theGroup,
                                                                            bool theWithAddOns) const
{
    return sortedProducts(
        [&theGroup](const RVProductAbstract *theProduct) { return theProduct->isProductGroup(theGroup); },
        theWithAddOns);
}

bool RVProductRegistry::shippingGroupHasNonPagevoProducts(int theId) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return std::any_of(myProducts.cbegin(), myProducts.cend(), [theId](const RVProductAbstract *theProduct) {
        return theProduct->shippingGroupId() == theId && !theProduct->isPagevoProduct();
    });
}

// Compares the whole value, so a product whose group holds further bits does not match: asked for
// 1, a product of 3 does not count.
bool RVProductRegistry::containsProductGroup(const RVProductGroup &theGroup) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return std::any_of(myProducts.cbegin(), myProducts.cend(), [&theGroup](const RVProductAbstract *theProduct) {
        return theProduct->productGroup().value() == theGroup.value();
    });
}

// One product must meet both conditions; a valid time in another shipping group does not help.
bool RVProductRegistry::shippingTimesEnabled(int theId, const RVOrderSource &theSource,
                                             const RVExpressType &theExpress) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return std::any_of(myProducts.cbegin(), myProducts.cend(), [&](const RVProductAbstract *theProduct) {
        return theProduct->shippingGroupId() == theId &&
            theProduct->shippingTime(theSource.deliveryType(), theExpress).isValid();
    });
}

bool RVProductRegistry::shippingTimesEnabled() const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    return std::any_of(myProducts.cbegin(), myProducts.cend(),
                       [](const RVProductAbstract *theProduct) { return theProduct->shippingTimesEnabled(); });
}

// Unites the limits of the group's products and of all add-ons, which are taken in for every
// shipping group. Zero limits go last, once, from the united set.
RVDiscountLimitSet RVProductRegistry::discountLimits(int theId, const RVAPMPriceKey &theKey) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    RVDiscountLimitSet limits;
    for (const RVProductAbstract *product : productsForShippingGroupLocked(theId, true))
        limits.unite(product->discountLimits(theKey));
    limits.removeZeroLimits();
    return limits;
}

// Stops at the first product with a limit of theModel. Add-ons are asked too, and zero limits are
// not taken out first.
bool RVProductRegistry::containsDiscountModel(int theId, const RVAPMPriceKey &theKey, RVDiscountModel theModel) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    for (const RVProductAbstract *product : productsForShippingGroupLocked(theId, true)) {
        const RVDiscountLimitSet limits = product->discountLimits(theKey);
        if (std::any_of(limits.cbegin(), limits.cend(),
                        [theModel](const RVDiscountLimit &theLimit) { return theLimit.discountModel() == theModel; }))
            return true;
    }
    return false;
}

// Looks for the same head and border, then for the same head, then for the nearest print pixel
// count. theProduct must not be null. Null comes back only when the group has no products and
// there are no add-ons.
RVProductAbstract *RVProductRegistry::mostEquivalentProduct(RVProductAbstract *theProduct,
                                                            const RVProductGroup &theGroup) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    const QString head = theProduct->orderTxtHead();
    if (RVProductAbstract *found =
            findProductWithOrderTXTHeadLocked(head, theGroup, true, theProduct->orderTxtValue(STR_BORDER)))
        return found;
    if (RVProductAbstract *found = findProductWithOrderTXTHeadLocked(head, theGroup, false, QString()))
        return found;
    // In 64 bits: pixel counts of large formats differ by more than an int holds.
    const qint64 pixels = theProduct->countPrintPixels();
    // Starting at the largest value lets the first candidate in. For 1000 pixels, candidates of
    // 800, 1200 and 1100 have distances of 200, 200 and 100, so the last wins; without it the 800
    // one stays.
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    RVProductAbstract *nearest = nullptr;
    for (RVProductAbstract *candidate : productsForProductGroupLocked(theGroup, true)) {
        const qint64 distance = qAbs(qint64(candidate->countPrintPixels()) - pixels);
        // The earlier product of the sorted list wins a tie.
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool RVProductRegistry::qrCodeAllowed(const RVProductType &theType) const
{
    // Covers the add-on registry too, which a load fills under this same mutex.
    std::shared_lock<std::shared_mutex> lock(myMutex);
    const RVProductAbstract *found = findProductLocked(theType);
    return found && !RVProductRegistryAddOns::instance()->possibleVideoAddOns(found->articleID()).isEmpty();
}

// Empty when the type has no product, or when findContent has no add-on for that product and
// thePriceClass.
QString RVProductRegistry::qrCodePriceText(const RVProductType &theType, const QString &thePriceClass) const
{
    std::shared_lock<std::shared_mutex> lock(myMutex);
    const RVProductAbstract *found = findProductLocked(theType);
    if (!found)
        return QString();
    const RVProductAddOn *addOn = RVProductRegistryAddOns::instance()->findContent(found->articleID(), thePriceClass);
    return addOn ? RVCurrencyConfig::instance()->fullText(addOn->price(), true, false, false) : QString();
}
