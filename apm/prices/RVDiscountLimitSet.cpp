#include "apm/prices/RVDiscountLimitSet.h"

void RVDiscountLimitSet::removeZeroLimits()
{
    QList<RVDiscountLimit> unbounded;
    for (const RVDiscountLimit &limit : *this)
        if (limit.upperLimit() == -1)
            unbounded.append(limit);
    // An unbounded limit gives way to any other limit of its model and lower limit.
    for (const RVDiscountLimit &limit : unbounded) {
        for (const RVDiscountLimit &other : *this) {
            if (other != limit && other.discountModel() == limit.discountModel() &&
                other.lowerLimit() == limit.lowerLimit()) {
                remove(limit);
                break;
            }
        }
    }
}
