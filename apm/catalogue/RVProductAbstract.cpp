/*
 * Answers questions about a product mostly by forwarding them to the article it owns, and keeps
 * the shipping group, arrangement, product group and deprecated flag itself. The constructor and
 * later refreshes both go through update, which fills these from one record. Price questions run
 * from the virtual price overloads down to the non-virtual priceFor, while minPrice and
 * priceFirstFit reduce one result per order source to a single number. Names, sizes and order.txt
 * codes are asked of the article at each call, so a refresh shows at once.
 */
#include "apm/catalogue/RVProductAbstract.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/catalogue/RVProductGroupConverter.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/ordering/RVAPMShippingGroupManager.h"
#include "apm/prices/RVAPMGlobalStatus.h"
#include "apm/prices/RVDiscountLimitList.h"
#include "xml/dom/RVXMLParser.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

// These strings are built during dynamic initialisation, so static objects of other source files
// must not read them while they are being initialised themselves.
const QString RVProductAbstract::STR_TYPE = QStringLiteral("TYPE=");
const QString RVProductAbstract::STR_SCALE = QStringLiteral("SCALE=");
const QString RVProductAbstract::STR_SALESLINE = QStringLiteral("SALESLINE=");
// The heads are compared whole and with case by isDesign() and its siblings, brackets included:
// "[design]" or "DESIGN" would not count as a design.
const QString RVProductAbstract::STR_DESIGN = QStringLiteral("[DESIGN]");
const QString RVProductAbstract::STR_FRAME = QStringLiteral("[FRAME]");
const QString RVProductAbstract::STR_WALL_HOLDER = QStringLiteral("[WALL_HOLDER]");
const QString RVProductAbstract::STR_VIDEO_ADDON = QStringLiteral("[VIDEO]");
const QString RVProductAbstract::STR_PAGE_PACKAGE = QStringLiteral("[PAGES]");

namespace {

/// The order sources whose prices minPrice and priceFirstFit compare.
std::array<RVAPMPriceKey, 4> comparedPriceKeys()
{
    // The callers take a minimum or a maximum over these keys, so their order does not affect the
    // result.
    return {RVAPMPriceKey(RVOrderSource::cdPointOfSale(), -1, DISCOUNT_MODEL_ANY),
            RVAPMPriceKey(RVOrderSource::cdMailOrder(), -1, DISCOUNT_MODEL_ANY),
            RVAPMPriceKey(RVOrderSource::onlinePointOfSale(), -1, DISCOUNT_MODEL_ANY),
            RVAPMPriceKey(RVOrderSource::onlineMailOrder(), -1, DISCOUNT_MODEL_ANY)};
}

} // namespace

// myArticle is declared first and therefore built first: the article receives this while the
// product's other members are not yet set, so its constructor must not ask the product for them.
RVProductAbstract::RVProductAbstract(const QDomElement &theElement, RVProductClass theProductClass)
    : myArticle(std::make_unique<RVAPMArticle>(this, theElement))
    , myProductClass(theProductClass)
{
    update(theElement);
}

RVProductAbstract::~RVProductAbstract() = default;

RVProductAbstract *RVProductAbstract::nullProduct()
{
    // Never deleted: the never-deleted registry hands it out while the process ends.
    static RVProductAbstract *const theNullProduct = new RVProductAbstract(QDomElement(), RVProductClass(0));
    return theNullProduct;
}

void RVProductAbstract::update(const QDomElement &theElement)
{
    myArticle->update(theElement);
    myShippingGroupId = RVXMLParser::intAttribute(theElement, QStringLiteral("group"), -1);
    myArrangement = EnumHelper::decodeProductArrangement(theElement.attribute(QStringLiteral("arrangement")));
    // Needs the arrangement and shipping group just read, so it has to stay below both
    // assignments; moved up, it would judge by the values of the previous record.
    myProductGroup =
        RVProductGroupConverter::detectProductGroup(myArrangement, myShippingGroupId, theElement.tagName());
    // Overwrites whatever setDeprecated() has set. A caller that wants to mark a product as
    // deprecated must do so after the update, not before.
    myDeprecated = theElement.isNull();
    // update is not virtual (the slot order is kept), so the page counts and an add-on's
    // links are reached by the dynamic type; while the base is being built that is the
    // base, and the subclass reads them in its own constructor.
    if (auto *pagevo = dynamic_cast<RVProductPagevo *>(this))
        pagevo->readPageCounts(theElement);
    else if (auto *addOn = dynamic_cast<RVProductAddOn *>(this))
        addOn->readLinkedArticles(theElement);
}

bool RVProductAbstract::isValid() const
{
    return true;
}

int RVProductAbstract::price() const
{
    // Goes through the virtual overload, so a subclass that overrides only the three-argument
    // price changes this answer too.
    return price(RVAPMGlobalStatus::instance()->priceKey(), 1, 0);
}

int RVProductAbstract::price(const RVAPMPriceKey &theKey, int theCount, int theBillingSum) const
{
    return priceFor(theKey, theCount, theBillingSum, nullptr, nullptr);
}

int RVProductAbstract::minPrice(bool theAllLimits) const
{
    // Starting from the largest int lets sources without a price drop out: with 19, NoMinPrice, 15
    // and NoMinPrice the result is 15.
    int smallest = NoMinPrice;
    for (const RVAPMPriceKey &key : comparedPriceKeys())
        smallest = std::min(smallest, minPriceFor(key, theAllLimits));
    return smallest;
}

int RVProductAbstract::minPriceFor(const RVAPMPriceKey &theKey, bool theAllLimits) const
{
    RVDiscountLimitList limits(discountLimits(theKey).values());
    // Decides which limit comes first, and that is the only one asked when theAllLimits is false.
    limits.sort();
    int smallest = NoMinPrice;
    for (const RVDiscountLimit &limit : qAsConst(limits)) {
        const int price = priceAtBound(theKey, limit);
        // A price of 0 counts, -1 is passed over. With -1, 30 and 25 at the sorted limits the
        // result is 25 over all limits, but NoMinPrice when only the first is asked, because the
        // loop ends there even without a price.
        if (price >= 0 && price < smallest)
            smallest = price;
        if (!theAllLimits)
            break;
    }
    return smallest;
}

int RVProductAbstract::priceFirstFit() const
{
    // Any real price beats -1, so the sentinel survives only when no source has a price: -1, 25,
    // 19 and -1 give 25. Each source is asked with a billing sum of 1, whereas price() passes 0.
    int largest = -1;
    for (const RVAPMPriceKey &key : comparedPriceKeys())
        largest = std::max(largest, price(key, 1, 1));
    return largest;
}

int RVProductAbstract::articleID() const
{
    return myArticle->articleID();
}

QString RVProductAbstract::fullQualifiedName() const
{
    // The plain name is the default; RVProduct overrides this to add the shipping group.
    return name();
}

QStringList RVProductAbstract::toOrderTxt() const
{
    return myArticle->toOrderTxt();
}

QSize RVProductAbstract::printPixelSize() const
{
    return myArticle->sizeInPixels();
}

QSize RVProductAbstract::printPixelSize(const QSize &theOrientation) const
{
    const QSize size = printPixelSize();
    // Only width against height counts, and a square is not wide. A photo print of 1800 x 1200
    // asked for with 600 x 900 gives wide true and wantedWide false, so it is returned as 1200 x
    // 1800.
    const bool wide = size.width() > size.height();
    const bool wantedWide = theOrientation.width() > theOrientation.height();
    if (myProductGroup.matches(PRODUCT_GROUP_PHOTO_PRINTS) && wide != wantedWide)
        return size.transposed();
    return size;
}

QSize RVProductAbstract::printSizeInMM() const
{
    return myArticle->sizeInMM();
}

int RVProductAbstract::printDPI() const
{
    return myArticle->dpi();
}

bool RVProductAbstract::isFotoProduct() const
{
    return myProductGroup.matches(PRODUCT_GROUP_PHOTO_PRINTS);
}

bool RVProductAbstract::isAddOn() const
{
    return myProductGroup.matches(PRODUCT_GROUP_ADD_ON);
}

QString RVProductAbstract::name() const
{
    if (!myDeprecated)
        return myArticle->name();
    // Appended at each call instead of being stored, so a change of the flag shows at once. Text
    // built on name(), such as fullQualifiedName(), carries the suffix too, so names are no stable
    // key for a product.
    return myArticle->name() + QCoreApplication::translate("RVProductAbstract", " (nicht mehr lieferbar)");
}

QString RVProductAbstract::editorName() const
{
    return myArticle->editorName();
}

QString RVProductAbstract::orderTxtHead() const
{
    return myArticle->orderTxtHead();
}

QString RVProductAbstract::orderTxtValue(const QString &theKey) const
{
    return myArticle->orderTxtValue(theKey);
}

bool RVProductAbstract::canHaveBorderColor() const
{
    // The value must be exactly "1"; an absent line, "0" or "true" all give false.
    return orderTxtValue(QStringLiteral("BORDER")) == QLatin1String("1");
}

QString RVProductAbstract::isoFileNameSuggestion() const
{
    QString suggestion = orderTxtHead();
    // Brackets are removed wherever they stand: "[DESIGN]" gives "DESIGN", while "[]" leaves
    // nothing and falls back to the type.
    suggestion.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return suggestion.isEmpty() ? orderTxtType() : suggestion;
}

int RVProductAbstract::countPrintPixels() const
{
    const QSize size = printPixelSize();
    // Widened before multiplying, since the product of two ints can overflow: 50000 x 50000 is
    // 2500000000 and comes back as 2147483647.
    const qint64 count = qint64(size.width()) * size.height();
    return int(qBound(qint64(std::numeric_limits<int>::min()), count, qint64(std::numeric_limits<int>::max())));
}

int RVProductAbstract::maxLengthInPixels() const
{
    return myArticle->maxLengthInPixels();
}

int RVProductAbstract::qualityOnScaleForPPMM(double thePixelsPerMillimetre) const
{
    return myArticle->qualityOnScaleForPPMM(thePixelsPerMillimetre);
}

bool RVProductAbstract::shippingTimesEnabled() const
{
    return myArticle->shippingTimesEnabled();
}

bool RVProductAbstract::isExpressable() const
{
    return myArticle->isExpressable();
}

bool RVProductAbstract::isExpressable(RVDeliveryType theDeliveryType, const RVExpressType &theExpressType) const
{
    return myArticle->isExpressable(theDeliveryType, theExpressType);
}

RVAPMShippingTime RVProductAbstract::shippingTime(RVDeliveryType theDeliveryType,
                                                  const RVExpressType &theExpressType) const
{
    return myArticle->shippingTime(theDeliveryType, theExpressType);
}

bool RVProductAbstract::isOrderable() const
{
    // The manager is asked at each call, so the answer can change with its groups although the
    // product itself was not updated.
    return !myDeprecated && RVAPMShippingGroupManager::instance()->contains(myShippingGroupId);
}

bool RVProductAbstract::isOrderableThisWay(const RVOrderSource &theSource) const
{
    return myArticle->isOrderableThisWay(theSource);
}

bool RVProductAbstract::orderableViaPOS() const
{
    return myArticle->canOrderPOS();
}

QDateTime RVProductAbstract::endOfferDate(const RVAPMPriceKey &theKey) const
{
    return myArticle->endOfferDate(theKey);
}

int RVProductAbstract::nonOfferPrice(const RVAPMPriceKey &theKey) const
{
    return myArticle->nonOfferPrice(theKey);
}

int RVProductAbstract::priceAtBound(const RVAPMPriceKey &theKey, const RVDiscountLimit &theLimit) const
{
    return myArticle->priceAtBound(theKey, theLimit);
}

RVDiscountLimitSet RVProductAbstract::discountLimits(const RVAPMPriceKey &theKey) const
{
    return myArticle->discountLimits(theKey);
}

int RVProductAbstract::unitTransferPrice(const RVAPMPriceKey &theKey) const
{
    return myArticle->unitTransferPrice(theKey);
}

int RVProductAbstract::baseTransferPrice(const RVAPMPriceKey &theKey) const
{
    return myArticle->baseTransferPrice(theKey);
}

RVTransferModel RVProductAbstract::transferModel() const
{
    return myArticle->transferModel();
}

int RVProductAbstract::unitTransferPriceFor(const RVAPMPriceKey &theKey, const RVOrderStatistic *theStatistic) const
{
    return myArticle->unitTransferPriceFor(theKey, theStatistic);
}

int RVProductAbstract::transferPriceFor(const RVAPMPriceKey &theKey, int theCount, int theBillingSum,
                                        const RVOrderStatistic *theStatistic) const
{
    return myArticle->transferPriceFor(theKey, theCount, theBillingSum, theStatistic);
}

// The end of the price path: price() calls the three-argument price, which comes here with no bill
// and no statistic. This method is not virtual, so a caller using it directly bypasses a
// subclass's override of price.
int RVProductAbstract::priceFor(const RVAPMPriceKey &theKey, int theCount, int theBillingSum, RVAPMBill *theBill,
                                const RVOrderStatistic *theStatistic) const
{
    return myArticle->priceFor(theKey, theCount, theBillingSum, theBill, theStatistic);
}

QDebug operator<<(QDebug theDebug, const RVProductAbstract &theProduct)
{
    // Restores the stream's spacing and quoting on return, so the settings made below do not leak
    // into the caller's further output.
    const QDebugStateSaver saver(theDebug);
    theDebug.nospace().noquote() << "Name : " << theProduct.name()
                                 << " Full Qualified Name :" << theProduct.fullQualifiedName()
                                 << " Article ID : " << theProduct.articleID()
                                 << " Shipping Group ID : " << theProduct.shippingGroupId() << " Product Group : "
                                 << EnumHelper::encodeProductGroupEnum(theProduct.productGroup().value())
                                 << " Product Arrangement : "
                                 << EnumHelper::encodeProductArrangement(theProduct.arrangement());
    return theDebug;
}
