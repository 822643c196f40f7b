#pragma once

#include "apm/enums/RVDiscountModel.h"
#include "apm/prices/RVOrderSource.h"
#include "rvapm_export.h"

/// The key of a price: an order source, a discount level (-1: any) and a discount model
/// (DISCOUNT_MODEL_ANY: any).
class RVAPM_EXPORT RVAPMPriceKey
{
public:
    RVAPMPriceKey(const RVOrderSource &theOrderSource, int theDiscountLevel, RVDiscountModel theDiscountModel);

    const RVOrderSource &orderSource() const { return myOrderSource; }
    int discountLevel() const { return myDiscountLevel; }
    RVDiscountModel discountModel() const { return myDiscountModel; }

    bool operator==(const RVAPMPriceKey &theOther) const;
    bool operator!=(const RVAPMPriceKey &theOther) const { return !(*this == theOther); }
    /// By order source, discount level, then discount model.
    bool operator<(const RVAPMPriceKey &theOther) const;

private:
    RVOrderSource myOrderSource;
    int myDiscountLevel;
    RVDiscountModel myDiscountModel;
};
