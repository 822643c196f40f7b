#pragma once

#include "apm/enums/RVDiscountModel.h"
#include "rvapm_export.h"

#include <QHashFunctions>

/// One step of a discount: from a lower to an upper count of items, under a discount model.
class RVAPM_EXPORT RVDiscountLimit
{
public:
    RVDiscountLimit(RVDiscountModel theDiscountModel, int theLowerLimit, int theUpperLimit);

    RVDiscountModel discountModel() const { return myDiscountModel; }
    int lowerLimit() const { return myLowerLimit; }
    int upperLimit() const { return myUpperLimit; }

    bool operator==(const RVDiscountLimit &theOther) const;
    bool operator!=(const RVDiscountLimit &theOther) const { return !(*this == theOther); }
    /// By discount model, then lower limit, then upper limit.
    bool operator<(const RVDiscountLimit &theOther) const;

private:
    RVDiscountModel myDiscountModel;
    int myLowerLimit;
    int myUpperLimit;
};

RVAPM_EXPORT uint qHash(const RVDiscountLimit &theLimit, uint theSeed = 0);
