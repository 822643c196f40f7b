#include "apm/prices/RVDiscountLimitSet.h"

void RVDiscountLimitSet::removeZeroLimits()
{
    for (auto it = begin(); it != end();) {
        if (it->lowerLimit() == 0 && it->upperLimit() == 0)
            it = erase(it);
        else
            ++it;
    }
}
