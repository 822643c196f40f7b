/*
 * Turns an order statistic into a list of priced positions, answers sums and fee queries from that
 * list and hands out per-item data for the order declaration. Each init step asks a product for
 * its price and passes it this bill; the resulting lines come back through addBillPositions(), so
 * a later step sees what the earlier ones added. Totals are not cached but summed from the current
 * positions on each call, so they follow the filter methods. The discount queues are separate
 * state: initDiscountInfoForVOTX() has to fill them before describeDiscount() draws from them, and
 * each draw consumes entries.
 */
#include "apm/prices/RVAPMBill.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/catalogue/RVProductGroupConverter.h"
#include "apm/fees/RVProductRegistryExpressFees.h"
#include "apm/fees/RVProductRegistryPaymentFees.h"
#include "apm/fees/RVProductRegistryTransferFees.h"
#include "apm/log/RVAPMLog.h"
#include "apm/prices/RVAPMBillPosition.h"
#include "apm/prices/RVCents.h"

#include <algorithm>
#include <limits>

namespace {

/// Every article group, the fee articles left out.
const RVProductGroup ARTICLE_GROUPS(RVProductGroupEnum(511));
const RVProductGroup ALL_GROUPS(PRODUCT_GROUP_ALL);

// Models whose positions can be sold as a package. The queue filling uses this to put the price on
// one item, describeDiscount() to choose the letter case of the discount type.
bool isPackageModel(RVDiscountModel theModel)
{
    return theModel == DISCOUNT_MODEL_L || theModel == DISCOUNT_MODEL_P;
}

} // namespace

RVAPMBill::RVAPMBill(int theShippingGroup, const RVOrderStatistic &theStatistic, RVExpressType theExpressType,
                     const RVAPMStatus &theStatus, int theCouponAmount)
    : myShippingGroup(theShippingGroup)
    , myStatus(theStatus)
    , myStatistic(theStatistic)
    , myExpressType(theExpressType)
    , myCouponAmount(theCouponAmount)
{
    // Must come after the members are set: pricing receives this bill and the address of its
    // statistic.
    init();
}

// Positions are cloned because each bill deletes its own. init() is not run, so the copy keeps the
// prices as they stand, including the effect of earlier filtering, and its queues continue where
// those of the source are. The queue keys are product pointers shared by both bills.
RVAPMBill::RVAPMBill(const RVAPMBill &theOther)
    : myShippingGroup(theOther.myShippingGroup)
    , myStatus(theOther.myStatus)
    , myStatistic(theOther.myStatistic)
    , myExpressType(theOther.myExpressType)
    , myCouponAmount(theOther.myCouponAmount)
    , myDiscountQueues(theOther.myDiscountQueues)
    , myTransferIncluded(theOther.myTransferIncluded)
{
    for (const RVAPMBillPositionAbstract *position : theOther.myPositions)
        myPositions.append(position->clone());
}

RVAPMBill &RVAPMBill::operator=(const RVAPMBill &theOther)
{
    if (this != &theOther) {
        // The copy is complete before anything here changes. After the swaps it holds the old
        // positions and deletes them when it goes out of scope.
        RVAPMBill copy(theOther);
        std::swap(myShippingGroup, copy.myShippingGroup);
        std::swap(myStatus, copy.myStatus);
        std::swap(myStatistic, copy.myStatistic);
        std::swap(myExpressType, copy.myExpressType);
        std::swap(myCouponAmount, copy.myCouponAmount);
        std::swap(myPositions, copy.myPositions);
        std::swap(myDiscountQueues, copy.myDiscountQueues);
        std::swap(myTransferIncluded, copy.myTransferIncluded);
    }
    return *this;
}

RVAPMBill::~RVAPMBill()
{
    qDeleteAll(myPositions);
}

void RVAPMBill::init()
{
    // The order matters: the transfer is priced on the article totals, and the payment fee depends
    // on the total of articles, transfer and coupon. The express fee comes after that check and so
    // has no influence on it.
    const int pagevoCount = initProductPositions();
    initTransferPosition();
    initPaymentPosition();
    initExpressPosition(pagevoCount);
}

int RVAPMBill::initProductPositions()
{
    const RVAPMPriceKey key = myStatus.priceKey();
    const QList<RVProductAbstract *> products = myStatistic.products();
    int pagevoCount = 0;
    for (RVProductAbstract *product : products) {
        if (product->isAddOn())
            continue;
        const int count = myStatistic.value(product, 0);
        // Added in 64 bits, since the sum of two int counts can exceed int.
        if (product->isPagevoProduct())
            pagevoCount = RVCents::bounded(qint64(pagevoCount) + count);
        product->priceFor(key, count, 0, this, &myStatistic);
    }
    // Last: an add-on takes over the level its articles reached in the positions above.
    for (RVProductAbstract *product : products) {
        if (product->isAddOn())
            product->priceFor(key, myStatistic.value(product, 0), 0, this, &myStatistic);
    }
    return pagevoCount;
}

void RVAPMBill::initTransferPosition()
{
    // One position of model P anywhere in the bill means that no transfer line is added. The flag
    // is kept because describeDiscount() then declares a price of 0 for entries other than those
    // of model X.
    myTransferIncluded = false;
    const RVAPMBillPositionList positions = billPositions(ALL_GROUPS);
    if (std::any_of(positions.cbegin(), positions.cend(), [](const RVAPMBillPositionAbstract *thePosition) {
            return thePosition->discountModel() == DISCOUNT_MODEL_P;
        })) {
        myTransferIncluded = true;
        return;
    }
    RVProductAbstract *transfer = transferProduct();
    // Without a transfer article the bill is still built, just without a transfer line; the
    // transfer price queries then return 0.
    if (!transfer) {
        qCWarning(rvApmLog) << "RVAPMBill::initTransferPosition() -- transfer article missing for shippinggroup"
                            << myShippingGroup;
        return;
    }
    // Both totals cover article groups only, so fees never raise the transfer. The count leaves
    // out add-ons.
    transfer->priceFor(myStatus.priceKey(), totalItemCount(ARTICLE_GROUPS), totalItemCost(ARTICLE_GROUPS), this,
                       &myStatistic);
}

void RVAPMBill::initPaymentPosition()
{
    // Nothing to pay means no payment fee. With articles of 1500, a transfer of 300 and a coupon
    // of -2000 the total is clamped from -200 to 0, and the fee is skipped.
    if (totalPriceIsVoid())
        return;
    if (RVProductAbstract *payment = paymentProduct())
        payment->priceFor(myStatus.priceKey(), 1, 0, this, nullptr);
}

void RVAPMBill::initExpressPosition(int thePagevoCount)
{
    RVProductAbstract *express = expressProduct();
    if (!express)
        return;
    // Works on a copy of the key, so model X applies to the express fee alone and the status keeps
    // its own model.
    RVAPMPriceKey key = myStatus.priceKey();
    key.setDiscountModel(DISCOUNT_MODEL_X);
    express->priceFor(key, thePagevoCount, 0, this, nullptr);
}

RVProductAbstract *RVAPMBill::expressProduct() const
{
    return RVProductRegistryExpressFees::instance()->expressFeeProduct(myShippingGroup, myExpressType);
}

RVProductAbstract *RVAPMBill::paymentProduct() const
{
    return RVProductRegistryPaymentFees::instance()->paymentFeeProduct(myStatus.payment());
}

RVProductAbstract *RVAPMBill::transferProduct() const
{
    return RVProductRegistryTransferFees::instance()->transferProduct(myShippingGroup);
}

RVAPMBillPosition *RVAPMBill::billPosition(const RVProductAbstract *theProduct) const
{
    return billPositions(ALL_GROUPS).position(theProduct);
}

RVAPMBillPositionList RVAPMBill::sortedBillPositions(const RVProductGroup &theGroup) const
{
    // Only the filtered list is reordered; the bill keeps its pricing order. The sort is stable,
    // so positions that compare equal stay in that order. The returned pointers still belong to
    // the bill.
    RVAPMBillPositionList sorted = billPositions(theGroup);
    std::stable_sort(sorted.begin(), sorted.end(), RVAPMBillPositionAbstract::lessThan);
    return sorted;
}

int RVAPMBill::totalItemCost(const RVProductGroup &theGroup) const
{
    // Summed in 64 bits and bounded once at the end, so a large intermediate sum can still be
    // brought back by negative positions.
    qint64 total = 0;
    for (const RVAPMBillPositionAbstract *position : billPositions(theGroup))
        total += position->positionPrice();
    return RVCents::bounded(total);
}

int RVAPMBill::totalItemCount(const RVProductGroup &theGroup) const
{
    qint64 total = 0;
    for (const RVAPMBillPositionAbstract *position : billPositions(theGroup)) {
        if (!position->product()->isAddOn())
            total += position->countItems();
    }
    return RVCents::bounded(total);
}

int RVAPMBill::totalFinalCostWithoutCoupon() const
{
    return std::max(0, totalItemCost(ALL_GROUPS));
}

int RVAPMBill::totalFinalCost() const
{
    // The sum without coupon is already clamped at 0 before the coupon is added. For 1800 a coupon
    // of -500 gives 1300, and one of -2000 gives 0 rather than -200.
    return std::max(0, RVCents::bounded(qint64(totalFinalCostWithoutCoupon()) + myCouponAmount));
}

int RVAPMBill::priceOfUnitTransfer() const
{
    RVProductAbstract *transfer = transferProduct();
    // The article can exist while the bill has no line for it, for instance when a model P
    // position includes the transfer. The check keeps this from reporting a fee that is not
    // charged.
    if (!transfer || billPositions(transfer).isEmpty())
        return 0;
    RVAPMPriceKey key = myStatus.priceKey();
    key.setDiscountLevel(0);
    return transfer->unitTransferPriceFor(key, &myStatistic);
}

int RVAPMBill::priceOfBaseTransfer() const
{
    RVProductAbstract *transfer = transferProduct();
    if (!transfer || billPositions(transfer).isEmpty())
        return 0;
    // Computed anew at discount level 0 from the current article totals, not read from the
    // transfer position, so the result changes when positions are filtered out.
    RVAPMPriceKey key = myStatus.priceKey();
    key.setDiscountLevel(0);
    return transfer->transferPriceFor(key, totalItemCount(ARTICLE_GROUPS), totalItemCost(ARTICLE_GROUPS), &myStatistic);
}

int RVAPMBill::priceOfExpressFee() const
{
    const RVAPMBillPosition *position = billPosition(expressProduct());
    return position ? position->positionPrice() : 0;
}

int RVAPMBill::priceOfPaymentFee() const
{
    const RVAPMBillPosition *position = billPosition(paymentProduct());
    return position ? position->positionPrice() : 0;
}

int RVAPMBill::priceOfPaymentFee(RVPaymentType thePaymentType, const RVAPMPriceKey &theKey)
{
    const RVProductAbstract *payment = RVProductRegistryPaymentFees::instance()->paymentFeeProduct(thePaymentType);
    if (!payment)
        return 0;
    // With a null bill no position is added anywhere; only the returned price is used.
    return std::max(0, payment->priceFor(theKey, 1, 1, nullptr, nullptr));
}

int RVAPMBill::unitPriceOfCheapestArticle() const
{
    const RVAPMBillPositionList positions = billPositions(ARTICLE_GROUPS);
    if (positions.isEmpty())
        return 0;
    // The start value never reaches the caller, since an empty list has returned above.
    int cheapest = std::numeric_limits<int>::max();
    for (const RVAPMBillPositionAbstract *position : positions)
        cheapest = std::min(cheapest, position->unitPrice());
    return cheapest;
}

void RVAPMBill::addBillPositions(const RVAPMBillPositionList &thePositions)
{
    myPositions.append(thePositions);
}

void RVAPMBill::keepPositions(const RVAPMBillPositionList &theKept)
{
    // theKept has to be a selection from myPositions: whatever it holds is owned and later deleted
    // by this bill. Pointers to dropped positions that callers got earlier are dangling
    // afterwards. The discount queues are left as they are.
    for (RVAPMBillPositionAbstract *position : qAsConst(myPositions)) {
        if (!theKept.contains(position))
            delete position;
    }
    myPositions = theKept;
}

void RVAPMBill::filterOutPackages()
{
    keepPositions(myPositions.filterOutPackages());
}

void RVAPMBill::filterOutArticles(const QList<int> &theArticleIds)
{
    keepPositions(myPositions.filterOutArticles(theArticleIds));
}

void RVAPMBill::initDiscountInfoForVOTX()
{
    // Filled anew: entries of an earlier declaration would be drawn first.
    myDiscountQueues.clear();
    const RVAPMPriceKey key = myStatus.priceKey();
    // Only one item in the whole bill carries the base transfer price. The pointer is cleared at
    // the first item of that article, so with three such items the first gets the base price and
    // the other two get NO_BASE_TRANSFER_PRICE.
    const RVProductAbstract *highest = myStatistic.productWithHighestBaseTransferPrice(key);
    const RVProductAbstract *transfer = transferProduct();
    const bool transferModel2 = transfer && transfer->transferModel() == TRANSFER_MODEL_2;
    for (const RVAPMBillPositionAbstract *position : qAsConst(myPositions)) {
        RVProductAbstract *product = position->product();
        const RVDiscountModel model = position->discountModel();
        const bool package = position->isPackage();
        const int unitTransferPrice = product->unitTransferPrice(key);
        int unitPrice = position->unitPrice();
        for (int item = 0; item < position->countItems(); ++item) {
            int basePrice = NO_BASE_TRANSFER_PRICE;
            if (product == highest) {
                basePrice = product->baseTransferPrice(key);
                highest = nullptr;
            }
            insertInfoDiscountInformationMap(product, model, position->discountLevel(), package, unitPrice,
                                             transferModel2, basePrice, unitTransferPrice);
            // The package price must be declared once. A package of three items at 1200 queues
            // 1200, 0 and 0.
            if (package && isPackageModel(model))
                unitPrice = 0;
        }
    }
}

QList<RVAPMBill::DiscountInformation> RVAPMBill::discountInformationList(const RVProductAbstract *theProduct) const
{
    // Returns a copy and draws nothing; an article without a queue gives an empty list.
    return myDiscountQueues.value(theProduct);
}

void RVAPMBill::insertInfoDiscountInformationMap(RVProductAbstract *theProduct, RVDiscountModel theDiscountModel,
                                                 int theDiscountLevel, bool thePackage, int theUnitPrice,
                                                 bool theTransferModel2, int theBaseTransferPrice,
                                                 int theUnitTransferPrice)
{
    DiscountInformation entry;
    entry.discountModel = theDiscountModel;
    entry.discountLevel = theDiscountLevel;
    entry.package = thePackage;
    entry.unitPrice = theUnitPrice;
    entry.transferModel2 = theTransferModel2;
    entry.baseTransferPrice = theBaseTransferPrice;
    entry.unitTransferPrice = theUnitTransferPrice;
    myDiscountQueues[theProduct].append(entry);
}

int RVAPMBill::itemsAvailableInCurrentDiscountLevel(RVProductAbstract *theProduct)
{
    // Only the leading run counts: levels 2, 2, 1, 2 give 2. A caller can limit an order item to
    // this number so that one drawn entry fits all its items. The lookup creates an empty queue
    // for an unknown article, which is why the method is not const.
    const QList<DiscountInformation> &queue = myDiscountQueues[theProduct];
    if (queue.isEmpty())
        return 0;
    const int level = queue.first().discountLevel;
    const auto end = std::find_if(queue.cbegin(), queue.cend(), [level](const DiscountInformation &theEntry) {
        return theEntry.discountLevel != level;
    });
    return int(end - queue.cbegin());
}

RVAPMBill::DiscountInformation RVAPMBill::nextDiscountInfo(const RVProductAbstract *theProduct, int theCount)
{
    QList<DiscountInformation> &queue = myDiscountQueues[theProduct];
    if (queue.isEmpty()) {
        qCWarning(rvApmLog) << "RVAPMBill::nextDiscountInfo() -- no discount entry queued for article"
                            << (theProduct ? theProduct->articleID() : 0);
        return DiscountInformation();
    }
    // Copied before the erase, which would invalidate a reference. The first entry stands for all
    // theCount items. The number removed is limited to the queue: a count of 5 on three entries
    // removes three, a negative one none.
    const DiscountInformation first = queue.first();
    queue.erase(queue.begin(), queue.begin() + qBound(0, theCount, queue.size()));
    return first;
}

void RVAPMBill::describeDiscount(QDomElement &theElement, const RVProductAbstract *theProduct, int theCount,
                                 bool theWithDiscountAttributes)
{
    // Draws from the queue, so call this once per order item and in the order in which the items
    // are to take their entries.
    const DiscountInformation entry = nextDiscountInfo(theProduct, theCount);
    QString type = QStringLiteral("-");
    // Level 0 means no discount and leaves the type at "-". Models other than L and P are written
    // in upper case whether or not the entry is a package.
    if (entry.discountLevel != 0) {
        type = EnumHelper::encodeExclusiveDiscountModel(entry.discountModel).toUpper();
        // Upper case marks a package price.
        if (isPackageModel(entry.discountModel) && !entry.package)
            type = type.toLower();
    }
    if (theWithDiscountAttributes) {
        theElement.setAttribute(QStringLiteral("discount_type"), type);
        theElement.setAttribute(QStringLiteral("discount_level"), entry.discountLevel);
    }
    // Model X declares its unit price once, whatever the count, even when the transfer is
    // included. Otherwise an included transfer gives 0, a package its price once, and single items
    // price times count: 3 at 250 give 750.
    qint64 price = 0;
    if (entry.discountModel == DISCOUNT_MODEL_X)
        price = entry.unitPrice;
    else if (!myTransferIncluded)
        price = qint64(entry.unitPrice) * (entry.package ? 1 : theCount);
    theElement.setAttribute(QStringLiteral("price"), price);
    // Relies on the numeric order of the enum: a model placed between F and X counts as a transfer
    // line and gets no transfer attributes.
    const bool transferLine = entry.discountModel >= DISCOUNT_MODEL_F && entry.discountModel <= DISCOUNT_MODEL_X;
    if (entry.transferModel2 && !transferLine) {
        const bool hasBase = entry.baseTransferPrice != NO_BASE_TRANSFER_PRICE;
        if (hasBase)
            theElement.setAttribute(QStringLiteral("transfer_base_price"), entry.baseTransferPrice);
        // A single item with a base price declares only that. Three items with one declare both
        // prices, as the further items pay the unit price. Without a base price the unit price is
        // written even for one item.
        if (theCount > 1 || !hasBase)
            theElement.setAttribute(QStringLiteral("transfer_unit_price"), entry.unitTransferPrice);
    }
}

void RVAPMBill::dump() const
{
    for (const RVAPMBillPositionAbstract *position : myPositions)
        position->dump();
}
