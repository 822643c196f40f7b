#pragma once

#include "apm/enums/RVDeliveryType.h"
#include "apm/enums/RVInputSource.h"
#include "apm/enums/RVTransferModel.h"
#include "apm/prices/RVAPMPriceKey.h"
#include "apm/prices/RVAPMPriceValue.h"
#include "apm/prices/RVDiscountLimit.h"
#include "apm/prices/RVDiscountLimitSet.h"
#include "rvapm_export.h"

#include <QDateTime>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QVector>

#include <set>

class RVAPMBill;
class RVAPMBillPositionList;
class RVOrderStatistic;
class RVProductAbstract;

/*
 * The price entries of one article, read from its record (base_prices, then
 * discount_prices, which override entries of the same key), and the pricing rules of the
 * discount models. Prices are integer cents; -1 means no price. Given a bill, the price
 * questions add the positions that make up the price to it.
 *
 * Read-only between updates, without a lock: readers may share it once it is built, and
 * update must not run while it is read.
 *
 * Levels come from the price list, so nothing walks the range of levels: each question
 * visits only the levels that have entries.
 */
class RVAPM_EXPORT RVAPMPriceInfo
{
public:
    RVAPMPriceInfo(RVProductAbstract *theProduct, const QDomElement &theRecord);
    ~RVAPMPriceInfo();

    RVAPMPriceInfo(const RVAPMPriceInfo &) = delete;
    RVAPMPriceInfo &operator=(const RVAPMPriceInfo &) = delete;

    /// Forgets the entries read so far and reads those of theRecord.
    void update(const QDomElement &theRecord);
    void parsePricesGroup(const QDomElement &theGroup);
    void parsePrice(const QDomElement &theEntry);
    void clearAllPriceInformation();

    static RVDiscountModel discountModel(const QDomElement &theEntry);
    static RVTransferModel transferModel(const QDomElement &theEntry);
    /// -1 stands for online and CD, -2 and combinations for none.
    static QList<RVInputSource> inputSources(RVInputSource theInputSource);
    /// -1 stands for point of sale and mail order, -2 and combinations for none.
    static QList<RVDeliveryType> deliveryTypes(RVDeliveryType theDeliveryType);

    RVProductAbstract *product() const { return myProduct; }
    /// -1 for articles that are no transfers.
    RVTransferModel transferModel() const { return myTransferModel; }
    int maxDiscountLevel() const { return myMaxDiscountLevel; }

    /// The entry stored under exactly theKey, else invalidPrice().
    const RVAPMPriceValue &priceValue(const RVAPMPriceKey &theKey) const;
    /// The entry of theKey's order source at model B, level 0.
    const RVAPMPriceValue &basePriceValue(const RVAPMPriceKey &theKey) const;
    int unitTransferPrice(const RVAPMPriceKey &theKey) const { return basePriceValue(theKey).unitTransferPrice(); }
    int baseTransferPrice(const RVAPMPriceKey &theKey) const { return basePriceValue(theKey).baseTransferPrice(); }
    QDateTime endOfferDate(const RVAPMPriceKey &theKey) const { return priceValue(theKey).endOfferDate(); }
    int nonOfferPrice(const RVAPMPriceKey &theKey) const { return priceValue(theKey).nonOfferPrice(); }

    /// The highest level of theKey's source and model from 1 on whose lower limit theCount
    /// reaches (a package, when asked); 0 when none does.
    int bestDiscountLevel(const RVAPMPriceKey &theKey, int theCount, bool thePackagesOnly) const;
    /// The lower limit of the next level minus 1, -1 when there is no next level.
    int countItemsAtUpperBound(const RVAPMPriceKey &theKey) const;
    int priceAtBound(const RVAPMPriceKey &theKey, const RVDiscountLimit &theLimit) const;
    RVDiscountLimitSet discountLimits(const RVAPMPriceKey &theKey) const;

    /// The price of theCount items in an order; the entry point of the bill.
    int priceFor(const RVAPMPriceKey &theKey, int theCount, RVAPMBill *theBill, int theBillingSum,
                 const RVOrderStatistic *theStatistic) const;
    /// Without a bill; for transfer model 2 its base part only.
    int transferPriceFor(const RVAPMPriceKey &theKey, int theCount, int theBillingSum,
                         const RVOrderStatistic *theStatistic) const;
    int priceInModel(const RVAPMPriceKey &theKey, int theCount, int theBillingSum, RVAPMBill *theBill) const;

    int priceBulk(const RVAPMPriceKey &theKey, int theCount, RVAPMBillPositionList *thePositions) const;
    int pricePackage(const RVAPMPriceKey &theKey, int theCount, RVAPMBillPositionList *thePositions) const;
    int priceBulkTransfer(const RVAPMPriceKey &theKey, int theCount, RVAPMBillPositionList *thePositions) const;
    int priceBillingSumTransfer(const RVAPMPriceKey &theKey, int theBillingSum,
                                RVAPMBillPositionList *thePositions) const;
    int priceExpressFee(const RVAPMPriceKey &theKey, int theCount, RVAPMBillPositionList *thePositions) const;
    int priceInheritedDiscount(const RVAPMPriceKey &theKey, int theCount, RVAPMBillPositionList *thePositions) const;

    /// The model that prices theCount items: the first of L, P, Z and I that gives a price,
    /// else the cheapest other one; models are tried in ascending order. 11 when none does.
    RVDiscountModel bestDiscountModel(const RVAPMPriceKey &theKey, int theCount, int theBillingSum,
                                      int theInheritedLevel) const;

    int baseTransferPriceInTransferModel2(const RVAPMPriceKey &theKey, const RVOrderStatistic *theStatistic) const;
    int unitTransferPriceInTransferModel2(const RVAPMPriceKey &theKey, const RVOrderStatistic *theStatistic) const;
    int priceInTransferModel2(const RVAPMPriceKey &theKey, const RVOrderStatistic *theStatistic,
                              RVAPMBill *theBill) const;

    void dump() const;

private:
    /// The stored levels of theKey's order source and model, ascending.
    const QVector<int> &levels(const RVAPMPriceKey &theKey) const;
    /// Sets the upper limit of the entry under theKey from the entry one level higher.
    void renewUpperLimit(const RVAPMPriceKey &theKey);
    /// A position of theEntry, or none without a list.
    void addPosition(RVAPMBillPositionList *thePositions, int theItemCount, RVDiscountModel theModel, int theLevel,
                     const RVAPMPriceValue &theEntry, int theUnitCount, int theItemsPerUnit) const;
    /// One level down or up, none beyond the int range.
    static bool neighbourLevel(int theLevel, int theStep, int *theNeighbour);

    RVProductAbstract *const myProduct;
    QHash<RVAPMPriceKey, RVAPMPriceValue> myPrices;
    /// Keyed by order source and model at level 0.
    QHash<RVAPMPriceKey, QVector<int>> myLevels;
    /// Ordered, so that an article is priced alike in every process.
    std::set<RVDiscountModel> myDiscountModels;
    int myMaxDiscountLevel = 0;
    RVTransferModel myTransferModel = TRANSFER_MODEL_NONE;
};
