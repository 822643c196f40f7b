/*
 * Copies discount limits into a list and sorts them in place with RVDiscountLimit's own order.
 */
#include "apm/prices/RVDiscountLimitList.h"

#include <algorithm>

RVDiscountLimitList::RVDiscountLimitList(const QList<RVDiscountLimit> &theLimits)
    : QList<RVDiscountLimit>(theLimits)
{
}

void RVDiscountLimitList::sort()
{
    std::sort(begin(), end(), &RVDiscountLimitList::compareDiscountLimits);
}
