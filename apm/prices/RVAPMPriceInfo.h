#pragma once

#include "apm/enums/RVTransferModel.h"
#include "apm/prices/RVAPMPriceKey.h"
#include "apm/prices/RVDiscountLimit.h"
#include "apm/prices/RVDiscountLimitSet.h"
#include "rvapm_export.h"

#include <QDate>
#include <QDomElement>

class RVAPMBill;
class RVOrderStatistic;
class RVProductAbstract;

/*
 * The prices of one article, owned by the article. Prices are integer cents; -1 means no
 * price.
 *
 * The price entries of the record (base_prices, discount_prices) are not read yet: every
 * article answers from a process-wide table of fixed prices per article id and price key,
 * filled through setFixedPrice and setFixedBoundPrice, and has no transfer prices. The table
 * is guarded, so any thread may ask.
 */
class RVAPM_EXPORT RVAPMPriceInfo
{
public:
    RVAPMPriceInfo(RVProductAbstract *theProduct, const QDomElement &theRecord);

    RVAPMPriceInfo(const RVAPMPriceInfo &) = delete;
    RVAPMPriceInfo &operator=(const RVAPMPriceInfo &) = delete;

    /// Forgets the prices read so far and reads those of theRecord.
    void update(const QDomElement &theRecord);

    /// The price of theCount items under theKey, -1 when there is none; positions go into
    /// theBill when one is given.
    int priceFor(const RVAPMPriceKey &theKey, int theCount, RVAPMBill *theBill, int theBillingSum,
                 const RVOrderStatistic *theStatistic) const;
    int bestDiscountLevel(const RVAPMPriceKey &theKey, int theCount, bool theWithOffers) const;
    QDate endOfferDate(const RVAPMPriceKey &theKey) const;
    int nonOfferPrice(const RVAPMPriceKey &theKey) const;
    int priceAtBound(const RVAPMPriceKey &theKey, const RVDiscountLimit &theLimit) const;
    RVDiscountLimitSet discountLimits(const RVAPMPriceKey &theKey) const;

    /// -1 for articles that are no transfers.
    RVTransferModel transferModel() const;
    int unitTransferPrice(const RVAPMPriceKey &theKey) const;
    int baseTransferPrice(const RVAPMPriceKey &theKey) const;
    int unitTransferPriceInTransferModel2(const RVAPMPriceKey &theKey, const RVOrderStatistic *theStatistic) const;
    int transferPriceFor(const RVAPMPriceKey &theKey, int theCount, int theBillingSum,
                         const RVOrderStatistic *theStatistic) const;

    /// The price of every count of the article under theKey; -1 takes it away again.
    static void setFixedPrice(int theArticleID, const RVAPMPriceKey &theKey, int theCents);
    /// A discount limit of the article under theKey and the price at it (-1: none).
    static void setFixedBoundPrice(int theArticleID, const RVAPMPriceKey &theKey, const RVDiscountLimit &theLimit,
                                   int theCents);
    static void clearFixedPrices();

private:
    RVProductAbstract *myProduct;
};
