#pragma once

#include "apm/prices/RVDiscountLimit.h"
#include "rvapm_export.h"

#include <QList>

/// A list of discount limits that can be put in their order.
class RVAPM_EXPORT RVDiscountLimitList : public QList<RVDiscountLimit>
{
public:
    RVDiscountLimitList() = default;
    explicit RVDiscountLimitList(const QList<RVDiscountLimit> &theLimits);

    /// The order of RVDiscountLimit::operator<.
    static bool compareDiscountLimits(const RVDiscountLimit &theFirst, const RVDiscountLimit &theSecond)
    {
        return theFirst < theSecond;
    }

    /// By discount model, then lower limit, then upper limit, each ascending; equal limits
    /// may come in any order.
    void sort();
};
