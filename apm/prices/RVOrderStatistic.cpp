#include "apm/prices/RVOrderStatistic.h"

#include "apm/catalogue/RVProductAbstract.h"

#include <limits>

void RVOrderStatistic::add(RVProductAbstract *theProduct, int theCount)
{
    myItems[theProduct] += theCount;
}

void RVOrderStatistic::add(const RVOrderStatistic &theOther, int theFactor)
{
    for (auto it = theOther.myItems.constBegin(); it != theOther.myItems.constEnd(); ++it)
        add(it.key(), theFactor * it.value());
}

int RVOrderStatistic::totalPrice(const RVAPMPriceKey &theKey) const
{
    // In 64 bits, each term and the sum held to the range of int: counts and prices come
    // from outside, and the result must not hang on the products' order.
    const auto bounded = [](qint64 theValue) {
        return qBound<qint64>(std::numeric_limits<int>::min(), theValue, std::numeric_limits<int>::max());
    };
    qint64 total = 0;
    for (auto it = myItems.constBegin(); it != myItems.constEnd(); ++it)
        total += bounded(qint64(it.value()) * it.key()->price(theKey, 1, 1));
    return int(bounded(total));
}

RVProductAbstract *RVOrderStatistic::productWithHighestBaseTransferPrice(const RVAPMPriceKey &theKey) const
{
    RVAPMPriceKey key = theKey;
    key.setDiscountModel(DISCOUNT_MODEL_B);
    RVProductAbstract *highest = nullptr;
    int highestPrice = 0;
    for (RVProductAbstract *product : myItems.keys()) {
        const int price = product->baseTransferPrice(key);
        if (price > highestPrice) {
            highest = product;
            highestPrice = price;
        }
    }
    return highest;
}
