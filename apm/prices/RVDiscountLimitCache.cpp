/*
 * Computes the sorted discount limits of a shipping group and price key on first request and keeps
 * them until the product registry reports a new price list.
 */
#include "apm/prices/RVDiscountLimitCache.h"

#include "apm/registry/RVProductRegistry.h"

#include <QCoreApplication>

RVDiscountLimitCache *RVDiscountLimitCache::instance()
{
    static RVDiscountLimitCache *const theCache = new RVDiscountLimitCache;
    return theCache;
}

RVDiscountLimitCache::RVDiscountLimitCache()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
    connect(RVProductRegistry::instance(), &RVProductRegistry::priceListUpdated, this, &RVDiscountLimitCache::clear);
}

RVDiscountLimitList RVDiscountLimitCache::discountLimit(int theShippingGroupId, const RVAPMPriceKey &theKey)
{
    const QPair<int, RVAPMPriceKey> pair(theShippingGroupId, theKey);
    auto found = myLists.constFind(pair);
    // An empty list is stored too, so a group without limits is not calculated again.
    if (found == myLists.constEnd())
        found = myLists.insert(pair, calculateList(theShippingGroupId, theKey));
    return found.value();
}

RVDiscountLimitList RVDiscountLimitCache::calculateList(int theShippingGroupId, const RVAPMPriceKey &theKey)
{
    RVDiscountLimitList list(RVProductRegistry::instance()->discountLimits(theShippingGroupId, theKey).values());
    list.sort();
    return list;
}

void RVDiscountLimitCache::clear()
{
    myLists.clear();
}
