/*
 * Keeps the price table of one article and works out what a number of items costs. update() fills
 * the table from an XML record, with one value per input source, delivery type, level and discount
 * model, beside a sorted index of the levels. priceFor() picks a discount model by trial pricing,
 * then prices again in that model and writes the lines to the bill. Transfers of model 2 leave
 * this path and are computed from the other ordered articles. Amounts are cents, and a negative
 * result means there is no price.
 */
#include "apm/prices/RVAPMPriceInfo.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/log/RVAPMLog.h"
#include "apm/prices/RVAPMBill.h"
#include "apm/prices/RVAPMBillPosition.h"
#include "apm/prices/RVAPMBillPositionInvalid.h"
#include "apm/prices/RVAPMBillPositionList.h"
#include "apm/prices/RVCents.h"
#include "apm/prices/RVOrderStatistic.h"
#include "apm/registry/RVProductRegistry.h"
#include "xml/dom/RVXMLParser.h"

#include <QMap>

#include <algorithm>
#include <limits>

namespace {

/// The one line of a transfer priced by transfer model 2; the model has no letter.
constexpr RVDiscountModel TRANSFER_MODEL_2_LINE = RVDiscountModel(6);

// Gives the same order source with another model and level. The level is set explicitly, so the
// result does not depend on what the copying constructor does with it.
RVAPMPriceKey keyAt(const RVAPMPriceKey &theKey, RVDiscountModel theModel, int theLevel)
{
    RVAPMPriceKey key(theKey, theModel);
    key.setDiscountLevel(theLevel);
    return key;
}

/// A negative amount from the price list is no price, whatever its value.
bool isPriced(int theCents)
{
    return theCents >= 0;
}

} // namespace

RVAPMPriceInfo::RVAPMPriceInfo(RVProductAbstract *theProduct, const QDomElement &theRecord)
    : myProduct(theProduct)
{
    update(theRecord);
}

RVAPMPriceInfo::~RVAPMPriceInfo()
{
    clearAllPriceInformation();
}

void RVAPMPriceInfo::update(const QDomElement &theRecord)
{
    // Old entries must go first, or prices missing from the new record would stay in force.
    clearAllPriceInformation();
    parsePricesGroup(theRecord.firstChildElement(QStringLiteral("base_prices")));
    parsePricesGroup(theRecord.firstChildElement(QStringLiteral("discount_prices")));
}

void RVAPMPriceInfo::parsePricesGroup(const QDomElement &theGroup)
{
    // A missing group is a null element without children, so the loop ends at once and the group
    // adds nothing.
    for (QDomElement entry = theGroup.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
        parsePrice(entry);
}

// Stores one entry under each order source it applies to and keeps the level index and the upper
// limits in step. Entries may come in any order of levels.
void RVAPMPriceInfo::parsePrice(const QDomElement &theEntry)
{
    const RVDiscountModel model = discountModel(theEntry);
    // Such entries are dropped before anything is recorded, so bestDiscountModel() never tries
    // these models.
    if (model == DISCOUNT_MODEL_FUTURE_EXTENSION || model == DISCOUNT_MODEL_ANY)
        return;
    myDiscountModels.insert(model);
    // Each accepted entry sets the transfer model anew, so the last one read decides for the whole
    // article.
    myTransferModel = transferModel(theEntry);

    const RVAPMPriceValue value(theEntry);
    const int level = RVXMLParser::intAttribute(theEntry, QStringLiteral("level"), 0);
    myMaxDiscountLevel = std::max(myMaxDiscountLevel, level);

    const RVOrderSource read(theEntry);
    // An entry that names neither input source nor delivery type is stored four times: online and
    // CD, each with point of sale and mail order. Kiosk and on-site prices exist only where they
    // are named.
    for (const RVInputSource input : inputSources(read.inputSource())) {
        for (const RVDeliveryType delivery : deliveryTypes(read.deliveryType())) {
            const RVAPMPriceKey key(RVOrderSource(input, delivery), level, model);
            myPrices.insert(key, value);
            // The levels are kept ascending and without duplicates, because the searches walk them
            // from the end and stop early. With 0, 2 and 5 stored, a 3 goes before the 5 and a
            // second 2 is not inserted.
            QVector<int> &stored = myLevels[RVAPMPriceKey(key, model)];
            const auto at = std::lower_bound(stored.begin(), stored.end(), level);
            if (at == stored.end() || *at != level)
                stored.insert(at, level);
            // Only the next level bounds a level: this one and the one below change.
            renewUpperLimit(key);
            // The level below may have been read earlier, when its successor was still unknown. If
            // level 1 starts at 10 items and level 2, read later, at 50, level 1 now gets the
            // upper limit 49.
            int below = 0;
            if (neighbourLevel(level, -1, &below))
                renewUpperLimit(keyAt(key, model, below));
        }
    }
}

void RVAPMPriceInfo::clearAllPriceInformation()
{
    myPrices.clear();
    myLevels.clear();
    myDiscountModels.clear();
    // Reading only ever raises this value, so it has to start again from 0.
    myMaxDiscountLevel = 0;
    myTransferModel = TRANSFER_MODEL_NONE;
}

RVDiscountModel RVAPMPriceInfo::discountModel(const QDomElement &theEntry)
{
    return RVDiscountLimit(theEntry).discountModel();
}

RVTransferModel RVAPMPriceInfo::transferModel(const QDomElement &theEntry)
{
    // The entry lies in a price group, and the group in the element of the article; only a group
    // directly inside a "transfer" element makes this a transfer. Without such ancestors the node
    // name is empty and the result is no transfer.
    const QDomElement grandparent = theEntry.parentNode().parentNode().toElement();
    if (grandparent.nodeName() != QLatin1String("transfer"))
        return TRANSFER_MODEL_NONE;
    const RVTransferModel model = EnumHelper::decodeTransferModel(grandparent.attribute(QStringLiteral("model")));
    // A transfer whose model is absent or decodes to none is treated as model 1, so a transfer
    // never looks like an ordinary article.
    return model == TRANSFER_MODEL_NONE ? TRANSFER_MODEL_1 : model;
}

QList<RVInputSource> RVAPMPriceInfo::inputSources(RVInputSource theInputSource)
{
    switch (theInputSource) {
    case INPUT_SOURCE_ONLINE:
    case INPUT_SOURCE_CD:
    case INPUT_SOURCE_KIOSK:
        return {theInputSource};
    case INPUT_SOURCE_NONE:
        // No input source means the price holds for these two; a kiosk price has to be given
        // expressly.
        return {INPUT_SOURCE_ONLINE, INPUT_SOURCE_CD};
    default:
        return {};
    }
}

QList<RVDeliveryType> RVAPMPriceInfo::deliveryTypes(RVDeliveryType theDeliveryType)
{
    switch (theDeliveryType) {
    case DELIVERY_TYPE_POINT_OF_SALE:
    case DELIVERY_TYPE_MAIL_ORDER:
    case DELIVERY_TYPE_ON_SITE:
        return {theDeliveryType};
    case DELIVERY_TYPE_NONE:
        return {DELIVERY_TYPE_POINT_OF_SALE, DELIVERY_TYPE_MAIL_ORDER};
    default:
        return {};
    }
}

// The reference points into the table for a stored key, so it must not be held across update() or
// a clearing of the table. An unknown key gives the shared invalid value instead of null.
const RVAPMPriceValue &RVAPMPriceInfo::priceValue(const RVAPMPriceKey &theKey) const
{
    const auto found = myPrices.constFind(theKey);
    return found == myPrices.constEnd() ? RVAPMPriceValue::invalidPrice() : found.value();
}

const RVAPMPriceValue &RVAPMPriceInfo::basePriceValue(const RVAPMPriceKey &theKey) const
{
    return priceValue(RVAPMPriceKey(theKey, DISCOUNT_MODEL_B));
}

const QVector<int> &RVAPMPriceInfo::levels(const RVAPMPriceKey &theKey) const
{
    static const QVector<int> theNone;
    // The index key is built in the same way as in parsePrice(); if one of the two were changed
    // alone, the levels would no longer be found.
    const auto found = myLevels.constFind(RVAPMPriceKey(theKey, theKey.discountModel()));
    return found == myLevels.constEnd() ? theNone : found.value();
}

bool RVAPMPriceInfo::neighbourLevel(int theLevel, int theStep, int *theNeighbour)
{
    // The sum is made in 64 bits, because stepping beyond the largest or smallest int would be
    // undefined. On failure the output argument is left as it was.
    const qint64 neighbour = qint64(theLevel) + theStep;
    if (neighbour < std::numeric_limits<int>::min() || neighbour > std::numeric_limits<int>::max())
        return false;
    *theNeighbour = int(neighbour);
    return true;
}

void RVAPMPriceInfo::renewUpperLimit(const RVAPMPriceKey &theKey)
{
    // The key is often not stored, for instance below the first level or at a gap between levels;
    // then there is nothing to renew.
    const auto found = myPrices.find(theKey);
    if (found != myPrices.end())
        found.value().setUpperLimit(countItemsAtUpperBound(theKey));
}

// Gives the last count that still belongs to a level: one less than the lower limit of the next
// level, or -1 when that level is not there. With levels 1 and 3 but no 2, level 1 has no upper
// limit.
int RVAPMPriceInfo::countItemsAtUpperBound(const RVAPMPriceKey &theKey) const
{
    int next = 0;
    if (!neighbourLevel(theKey.discountLevel(), 1, &next))
        return -1;
    const RVAPMPriceValue &entry = priceValue(keyAt(theKey, theKey.discountModel(), next));
    if (!entry.isValid())
        return -1;
    // A lower limit of INT_MIN has no count below it.
    const qint64 upper = qint64(entry.lowerLimit()) - 1;
    return upper < std::numeric_limits<int>::min() ? -1 : int(upper);
}

// Looks for the highest level from 1 upwards whose lower limit the count reaches. With limits 10,
// 50 and 100 for levels 1 to 3, a count of 60 gives level 2 and a count of 5 gives 0. The 0 stands
// for the base level as well as for nothing found, so a caller that needs a real discount level
// must check for it.
int RVAPMPriceInfo::bestDiscountLevel(const RVAPMPriceKey &theKey, int theCount, bool thePackagesOnly) const
{
    const QVector<int> &stored = levels(theKey);
    for (auto it = stored.crbegin(); it != stored.crend() && *it >= 1; ++it) {
        const RVAPMPriceValue &entry = priceValue(keyAt(theKey, theKey.discountModel(), *it));
        // When only packages are wanted, a reached level with a price per item is passed over and
        // the search goes on downwards.
        if (entry.isValid() && entry.lowerLimit() <= theCount && (!thePackagesOnly || entry.isPackagePrice()))
            return *it;
    }
    return 0;
}

int RVAPMPriceInfo::priceAtBound(const RVAPMPriceKey &theKey, const RVDiscountLimit &theLimit) const
{
    const RVAPMPriceKey key(theKey, theLimit.discountModel());
    for (const int level : levels(key)) {
        if (level < 0)
            continue;
        const RVAPMPriceValue &entry = priceValue(keyAt(key, key.discountModel(), level));
        // Either the lower limit or the level is enough, and the lowest matching level wins. A
        // limit with level 1 and lower limit 50 takes the price of level 1, even if level 2 starts
        // at 50.
        if (entry.lowerLimit() == theLimit.lowerLimit() || level == theLimit.level())
            return RVCents::price(entry.price());
    }
    return -1;
}

RVDiscountLimitSet RVAPMPriceInfo::discountLimits(const RVAPMPriceKey &theKey) const
{
    RVDiscountLimitSet limits;
    // Level 0 of a model other than B gives no limits at all, so the table is not searched.
    if (theKey.discountLevel() == 0 && theKey.discountModel() != DISCOUNT_MODEL_B)
        return limits;
    for (auto it = myPrices.constBegin(); it != myPrices.constEnd(); ++it) {
        if (theKey.supercedes(it.key()))
            limits.insert(it.value().discountLimit());
    }
    limits.removeZeroLimits();
    return limits;
}

// Adds a line for the article, or does nothing when the caller wants just the price. The amount is
// taken over unchecked; priceInModel() later discards the lines if the result is no price.
void RVAPMPriceInfo::addPosition(RVAPMBillPositionList *thePositions, int theItemCount, RVDiscountModel theModel,
                                 int theLevel, const RVAPMPriceValue &theEntry, int theUnitCount,
                                 int theItemsPerUnit) const
{
    if (thePositions)
        thePositions->append(new RVAPMBillPosition(theItemCount, myProduct, theModel, theLevel, theEntry.price(),
                                                   theUnitCount, theItemsPerUnit, theEntry.runningNonOfferPrice()));
}

// Sends the request to the pricing method of the key's model. With a bill it also hands over the
// lines, or one invalid line when there is no price; without a bill it has no side effect, which
// bestDiscountModel() relies on.
int RVAPMPriceInfo::priceInModel(const RVAPMPriceKey &theKey, int theCount, int theBillingSum, RVAPMBill *theBill) const
{
    RVAPMBillPositionList positions;
    // The lines are collected apart from the bill, so that a failed calculation can be dropped
    // before the bill sees any of it.
    RVAPMBillPositionList *list = theBill ? &positions : nullptr;
    // Models without a case below keep this value and so have no price.
    int price = -1;
    switch (theKey.discountModel()) {
    case DISCOUNT_MODEL_B:
        price = priceBulk(theKey, theCount, list);
        break;
    case DISCOUNT_MODEL_L:
    case DISCOUNT_MODEL_P:
        price = pricePackage(theKey, theCount, list);
        break;
    case DISCOUNT_MODEL_F:
        price = priceBulkTransfer(theKey, theCount, list);
        break;
    case DISCOUNT_MODEL_Z:
        // Only this model is measured by the billing sum; the others get the item count.
        price = priceBillingSumTransfer(theKey, theBillingSum, list);
        break;
    case DISCOUNT_MODEL_X:
        price = priceExpressFee(theKey, theCount, list);
        break;
    case DISCOUNT_MODEL_I:
        price = priceInheritedDiscount(theKey, theCount, list);
        break;
    default:
        break;
    }
    if (theBill) {
        // Lines of a price that is none would enter the totals as negative amounts.
        if (!isPriced(price)) {
            // The list owns nothing, so the lines already made must be deleted before it is
            // replaced.
            qDeleteAll(positions);
            positions = RVAPMBillPositionList();
            positions.append(new RVAPMBillPositionInvalid(myProduct));
        }
        theBill->addBillPositions(positions);
    }
    return price;
}

// Prices every item at the rate of the level reached. With 100 cents at level 0 and 80 cents from
// 10 items, 9 items cost 900 cents and 12 cost 960. Below the first discount level, level 0 serves
// as the base price.
int RVAPMPriceInfo::priceBulk(const RVAPMPriceKey &theKey, int theCount, RVAPMBillPositionList *thePositions) const
{
    RVAPMPriceKey key = keyAt(theKey, DISCOUNT_MODEL_B, 0);
    key.setDiscountLevel(bestDiscountLevel(key, theCount, false));
    const RVAPMPriceValue &entry = priceValue(key);
    addPosition(thePositions, theCount, DISCOUNT_MODEL_B, key.discountLevel(), entry, theCount, 1);
    return entry.isValid() && isPriced(entry.price()) ? RVCents::times(theCount, entry.price()) : -1;
}

// Prices a package plus the items beyond it. Take level 1 as a package for 500 cents up to 10
// items and level 2 from 11 items at 45 cents each. Then 10 items cost 500. For 14 items level 2
// is the best and level 1 the best package: the package covers 10, the other 4 cost 180, and the
// total is 680 in two lines.
int RVAPMPriceInfo::pricePackage(const RVAPMPriceKey &theKey, int theCount, RVAPMBillPositionList *thePositions) const
{
    // Nothing ordered is a price of 0, not a missing price, and makes no line.
    if (theCount == 0)
        return 0;
    const RVDiscountModel model = theKey.discountModel();
    const int bestLevel = bestDiscountLevel(theKey, theCount, false);
    // Here level 0 means that no discount level is reached. The model then has no price, and the
    // choice can fall on another one.
    if (bestLevel == 0)
        return -1;
    const RVAPMPriceValue &perItem = priceValue(keyAt(theKey, model, bestLevel));
    qint64 total = 0;
    int remaining = theCount;
    const int packageLevel = bestDiscountLevel(theKey, theCount, true);
    if (packageLevel >= 1) {
        const RVAPMPriceValue &package = priceValue(keyAt(theKey, model, packageLevel));
        if (!isPriced(package.price()))
            return -1;
        // A package without upper bound (the top level, or a gap above it) covers every item.
        const int covered = package.upperLimit() > 0 ? std::min(package.upperLimit(), theCount) : theCount;
        // The total is summed in 64 bits and narrowed only at the return, so the sums on the way
        // cannot overflow an int.
        total += package.price();
        // One line is enough when no items are left over. For 7 items in a package of up to 10, it
        // holds 7 ordered items, one unit and 10 items per unit.
        if (packageLevel == bestLevel || covered >= theCount) {
            addPosition(thePositions, theCount, model, packageLevel, package, 1,
                        package.upperLimit() > 0 ? package.upperLimit() : theCount);
            return RVCents::price(total);
        }
        addPosition(thePositions, covered, model, packageLevel, package, 1, covered);
        remaining -= covered;
    }
    // The remainder is charged at the best level reached by the whole count, not at the level its
    // own size would reach. Without a package this is the full count.
    if (remaining > 0) {
        if (!isPriced(perItem.price()))
            return -1;
        total += qint64(remaining) * perItem.price();
        addPosition(thePositions, remaining, model, bestLevel, perItem, remaining, 1);
    }
    return RVCents::price(total);
}

// Gives one flat amount for the whole order. The count only selects the level: if 20 items reach
// level 1, then 3 and 19 items both cost the single amount of level 0. The line therefore has item
// count and unit count 1.
int RVAPMPriceInfo::priceBulkTransfer(const RVAPMPriceKey &theKey, int theCount,
                                      RVAPMBillPositionList *thePositions) const
{
    if (theCount == 0)
        return 0;
    RVAPMPriceKey key = keyAt(theKey, DISCOUNT_MODEL_F, 0);
    key.setDiscountLevel(bestDiscountLevel(key, theCount, false));
    const RVAPMPriceValue &entry = priceValue(key);
    addPosition(thePositions, 1, DISCOUNT_MODEL_F, key.discountLevel(), entry, 1, 1);
    return RVCents::price(entry.price());
}

// Works like a flat transfer, but compares the lower limits with the billing sum in cents. If
// level 1 starts at 5000, a sum of 5000 gets its price, while 4999 falls back to model F.
int RVAPMPriceInfo::priceBillingSumTransfer(const RVAPMPriceKey &theKey, int theBillingSum,
                                            RVAPMBillPositionList *thePositions) const
{
    if (theBillingSum == 0)
        return 0;
    RVAPMPriceKey key = keyAt(theKey, DISCOUNT_MODEL_Z, 0);
    const int level = bestDiscountLevel(key, theBillingSum, false);
    // The count of -1 gets past the zero check of priceBulkTransfer() and reaches no level with a
    // limit of 0 or more, so the fallback uses level 0 of model F.
    if (level < 1)
        return priceBulkTransfer(theKey, -1, thePositions);
    key.setDiscountLevel(level);
    const RVAPMPriceValue &entry = priceValue(key);
    addPosition(thePositions, 1, DISCOUNT_MODEL_Z, level, entry, 1, 1);
    return RVCents::price(entry.price());
}

int RVAPMPriceInfo::priceExpressFee(const RVAPMPriceKey &theKey, int theCount,
                                    RVAPMBillPositionList *thePositions) const
{
    // Without items no fee is due. Otherwise the fee is charged once, and the count only selects
    // its level.
    if (theCount == 0)
        return 0;
    RVAPMPriceKey key = keyAt(theKey, DISCOUNT_MODEL_X, 0);
    key.setDiscountLevel(bestDiscountLevel(key, theCount, false));
    const RVAPMPriceValue &entry = priceValue(key);
    addPosition(thePositions, 1, DISCOUNT_MODEL_X, key.discountLevel(), entry, 1, 1);
    return RVCents::price(entry.price());
}

// Takes the level from the key instead of finding it by count; lower limits play no part. It uses
// the highest valid stored level that is not above the given one: with 0, 2 and 4 stored, an
// inherited 3 leads to level 2. Unlike in bestDiscountLevel(), level 0 takes part in the search.
int RVAPMPriceInfo::priceInheritedDiscount(const RVAPMPriceKey &theKey, int theCount,
                                           RVAPMBillPositionList *thePositions) const
{
    const QVector<int> &stored = levels(theKey);
    for (auto it = stored.crbegin(); it != stored.crend(); ++it) {
        if (*it > theKey.discountLevel())
            continue;
        // The levels are sorted, so after the first negative one there are only more negative
        // ones.
        if (*it < 0)
            break;
        const RVAPMPriceValue &entry = priceValue(keyAt(theKey, theKey.discountModel(), *it));
        if (!entry.isValid())
            continue;
        addPosition(thePositions, theCount, theKey.discountModel(), *it, entry, theCount, 1);
        return isPriced(entry.price()) ? RVCents::times(theCount, entry.price()) : -1;
    }
    return -1;
}

// Prices the count in each model of the article, without a bill, and returns the model to use. If
// none has a price the result is DISCOUNT_MODEL_ANY, which priceInModel() in turn answers with -1.
RVDiscountModel RVAPMPriceInfo::bestDiscountModel(const RVAPMPriceKey &theKey, int theCount, int theBillingSum,
                                                  int theInheritedLevel) const
{
    RVDiscountModel best = DISCOUNT_MODEL_ANY;
    int lowest = std::numeric_limits<int>::max();
    for (const RVDiscountModel model : myDiscountModels) {
        RVAPMPriceKey key(theKey, model);
        if (model == DISCOUNT_MODEL_I)
            key.setDiscountLevel(theInheritedLevel);
        const int price = priceInModel(key, theCount, theBillingSum, nullptr);
        if (!isPriced(price))
            continue;
        switch (model) {
        case DISCOUNT_MODEL_L:
        case DISCOUNT_MODEL_P:
        case DISCOUNT_MODEL_Z:
        case DISCOUNT_MODEL_I:
            // These models win as soon as they have a price, even a higher one: if B gives 900
            // cents and L 950, L is chosen. Only the remaining models compete by the lowest price.
            return model;
        default:
            if (price < lowest) {
                lowest = price;
                best = model;
            }
        }
    }
    return best;
}

// Finds the price and fills the bill if one is given. The model in the key is replaced by the best
// one, except for model X, which has to be asked for and is priced directly. Transfer model 2
// ignores count and billing sum and needs the order statistic.
int RVAPMPriceInfo::priceFor(const RVAPMPriceKey &theKey, int theCount, RVAPMBill *theBill, int theBillingSum,
                             const RVOrderStatistic *theStatistic) const
{
    if (myTransferModel == TRANSFER_MODEL_2)
        return priceInTransferModel2(theKey, theStatistic, theBill);
    if (theKey.discountModel() == DISCOUNT_MODEL_X)
        return priceInModel(theKey, theCount, theBillingSum, theBill);

    // An add-on takes over the highest level its articles reached in the bill.
    int inheritedLevel = 0;
    const auto *addOn = dynamic_cast<const RVProductAddOn *>(myProduct);
    // The levels are read from lines already in the bill, so the articles must be added before
    // their add-on. Without a bill, or without priced lines of these articles, the inherited level
    // stays 0.
    if (addOn && theBill) {
        for (const int id : addOn->articleIDs()) {
            const RVProductAbstract *article = RVProductRegistry::instance()->productWithArticleID(id);
            if (const RVAPMBillPosition *position = article ? theBill->billPosition(article) : nullptr)
                inheritedLevel = std::max(inheritedLevel, position->discountLevel());
        }
    }
    RVAPMPriceKey key = theKey;
    key.setDiscountModel(bestDiscountModel(theKey, theCount, theBillingSum, inheritedLevel));
    if (key.discountModel() == DISCOUNT_MODEL_I)
        key.setDiscountLevel(inheritedLevel);
    // The trial runs made no lines, so the chosen model is priced once more, this time with the
    // bill.
    return priceInModel(key, theCount, theBillingSum, theBill);
}

// Gives a transfer price without writing lines. Under transfer model 2 this is only the base part;
// priceFor() adds the unit part. No level is inherited here.
int RVAPMPriceInfo::transferPriceFor(const RVAPMPriceKey &theKey, int theCount, int theBillingSum,
                                     const RVOrderStatistic *theStatistic) const
{
    if (myTransferModel == TRANSFER_MODEL_2)
        return baseTransferPriceInTransferModel2(theKey, theStatistic);
    return priceInModel(RVAPMPriceKey(theKey, bestDiscountModel(theKey, theCount, theBillingSum, 0)), theCount,
                        theBillingSum, nullptr);
}

// The base part is charged once per order, at the highest base price among the articles with a
// count other than 0. Bases of 490, 690 and 590 cents give 690. Starting from 0 keeps negative
// amounts out.
int RVAPMPriceInfo::baseTransferPriceInTransferModel2(const RVAPMPriceKey &theKey,
                                                      const RVOrderStatistic *theStatistic) const
{
    if (!theStatistic)
        return 0;
    const RVAPMPriceKey key(theKey, DISCOUNT_MODEL_B);
    int highest = 0;
    const QMap<RVProductAbstract *, int> items = theStatistic->items();
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        if (it.value() != 0)
            highest = std::max(highest, it.key()->baseTransferPrice(key));
    }
    return highest;
}

// Adds the unit prices of all ordered items, less one unit of the article with the highest base
// price. Take 2 items at 100 with base 490 and 3 items at 50 with base 690: the sum of 350 loses
// one 50 and gives 300, so with the base of 690 the transfer costs 990 cents.
int RVAPMPriceInfo::unitTransferPriceInTransferModel2(const RVAPMPriceKey &theKey,
                                                      const RVOrderStatistic *theStatistic) const
{
    // An empty order has to leave here, because the article with the highest base is dereferenced
    // at the end.
    if (!theStatistic || theStatistic->isEmpty())
        return 0;
    const RVAPMPriceKey key(theKey, DISCOUNT_MODEL_B);
    qint64 sum = 0;
    const RVProductAbstract *highest = nullptr;
    int highestBase = 0;
    const QMap<RVProductAbstract *, int> items = theStatistic->items();
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        // The cast comes before the multiplication, so the product is already formed in 64 bits.
        sum += qint64(it.key()->unitTransferPrice(key)) * it.value();
        const int base = it.key()->baseTransferPrice(key);
        if (!highest || base > highestBase) {
            highest = it.key();
            highestBase = base;
        }
    }
    // The article that pays the base price pays no unit price for one of its items.
    return RVCents::price(sum - highest->unitTransferPrice(key));
}

int RVAPMPriceInfo::priceInTransferModel2(const RVAPMPriceKey &theKey, const RVOrderStatistic *theStatistic,
                                          RVAPMBill *theBill) const
{
    const int base = baseTransferPriceInTransferModel2(theKey, theStatistic);
    const int unit = unitTransferPriceInTransferModel2(theKey, theStatistic);
    // Both parts are checked before adding, since a -1 would otherwise pass as an amount: 490 and
    // -1 would give 489.
    const int price = isPriced(base) && isPriced(unit) ? RVCents::price(qint64(base) + unit) : -1;
    if (theBill) {
        RVAPMBillPositionList positions;
        // The whole transfer becomes one line with one unit at level 0; the last argument, -1,
        // says that no offer is running.
        if (isPriced(price))
            positions.append(new RVAPMBillPosition(1, myProduct, TRANSFER_MODEL_2_LINE, 0, price, 1, 1, -1));
        else
            positions.append(new RVAPMBillPositionInvalid(myProduct));
        theBill->addBillPositions(positions);
    }
    return price;
}

void RVAPMPriceInfo::dump() const
{
    for (const RVDiscountModel model : myDiscountModels)
        qCDebug(rvApmLog).noquote() << QStringLiteral("Discountmodel: %1").arg(int(model));
    // The keys are sorted so that the log lists the entries in a fixed order, whatever the order
    // in the table.
    QList<RVAPMPriceKey> keys = myPrices.keys();
    std::sort(keys.begin(), keys.end());
    for (const RVAPMPriceKey &key : qAsConst(keys)) {
        const RVAPMPriceValue &entry = priceValue(key);
        qCDebug(rvApmLog).noquote() << QStringLiteral("Key: (IS: %1, PY: %2, Level: %3, Model: %4) => (P: %5, Q: %6)")
                                           .arg(int(key.inputSource()))
                                           .arg(int(key.deliveryType()))
                                           .arg(key.discountLevel())
                                           .arg(int(key.discountModel()))
                                           .arg(entry.price())
                                           .arg(entry.lowerLimit());
    }
}
