#include "apm/prices/RVAPMPriceInfo.h"

#include "apm/catalogue/RVProductAbstract.h"

#include <QMap>

#include <mutex>

namespace {

struct FixedPrices
{
    std::mutex mutex;
    QMap<QPair<int, RVAPMPriceKey>, int> prices;
    QMap<QPair<int, RVAPMPriceKey>, QMap<RVDiscountLimit, int>> boundPrices;
};

FixedPrices &fixedPrices()
{
    static FixedPrices theTable;
    return theTable;
}

} // namespace

RVAPMPriceInfo::RVAPMPriceInfo(RVProductAbstract *theProduct, const QDomElement &theRecord)
    : myProduct(theProduct)
{
    update(theRecord);
}

void RVAPMPriceInfo::update(const QDomElement &)
{
}

int RVAPMPriceInfo::priceFor(const RVAPMPriceKey &theKey, int, RVAPMBill *, int, const RVOrderStatistic *) const
{
    return nonOfferPrice(theKey);
}

int RVAPMPriceInfo::bestDiscountLevel(const RVAPMPriceKey &, int, bool) const
{
    return -1;
}

QDate RVAPMPriceInfo::endOfferDate(const RVAPMPriceKey &) const
{
    return QDate();
}

int RVAPMPriceInfo::nonOfferPrice(const RVAPMPriceKey &theKey) const
{
    FixedPrices &table = fixedPrices();
    const std::lock_guard<std::mutex> lock(table.mutex);
    return table.prices.value(qMakePair(myProduct->articleID(), theKey), -1);
}

int RVAPMPriceInfo::priceAtBound(const RVAPMPriceKey &theKey, const RVDiscountLimit &theLimit) const
{
    FixedPrices &table = fixedPrices();
    const std::lock_guard<std::mutex> lock(table.mutex);
    return table.boundPrices.value(qMakePair(myProduct->articleID(), theKey)).value(theLimit, -1);
}

RVDiscountLimitSet RVAPMPriceInfo::discountLimits(const RVAPMPriceKey &theKey) const
{
    FixedPrices &table = fixedPrices();
    const std::lock_guard<std::mutex> lock(table.mutex);
    RVDiscountLimitSet limits;
    for (const RVDiscountLimit &limit : table.boundPrices.value(qMakePair(myProduct->articleID(), theKey)).keys())
        limits.insert(limit);
    return limits;
}

RVTransferModel RVAPMPriceInfo::transferModel() const
{
    return TRANSFER_MODEL_NONE;
}

int RVAPMPriceInfo::unitTransferPrice(const RVAPMPriceKey &) const
{
    return -1;
}

int RVAPMPriceInfo::baseTransferPrice(const RVAPMPriceKey &) const
{
    return -1;
}

int RVAPMPriceInfo::unitTransferPriceInTransferModel2(const RVAPMPriceKey &, const RVOrderStatistic *) const
{
    return -1;
}

int RVAPMPriceInfo::transferPriceFor(const RVAPMPriceKey &, int, int, const RVOrderStatistic *) const
{
    return -1;
}

void RVAPMPriceInfo::setFixedPrice(int theArticleID, const RVAPMPriceKey &theKey, int theCents)
{
    FixedPrices &table = fixedPrices();
    const std::lock_guard<std::mutex> lock(table.mutex);
    if (theCents < 0)
        table.prices.remove(qMakePair(theArticleID, theKey));
    else
        table.prices.insert(qMakePair(theArticleID, theKey), theCents);
}

void RVAPMPriceInfo::setFixedBoundPrice(int theArticleID, const RVAPMPriceKey &theKey, const RVDiscountLimit &theLimit,
                                        int theCents)
{
    FixedPrices &table = fixedPrices();
    const std::lock_guard<std::mutex> lock(table.mutex);
    table.boundPrices[qMakePair(theArticleID, theKey)].insert(theLimit, theCents);
}

void RVAPMPriceInfo::clearFixedPrices()
{
    FixedPrices &table = fixedPrices();
    const std::lock_guard<std::mutex> lock(table.mutex);
    table.prices.clear();
    table.boundPrices.clear();
}
