#pragma once

#include "apm/prices/RVAPMBillPositionAbstract.h"
#include "rvapm_export.h"

/// An article without a price under the bill's key: it counts 0 everywhere and makes the
/// bill not valid.
class RVAPM_EXPORT RVAPMBillPositionInvalid : public RVAPMBillPositionAbstract
{
    Q_OBJECT

public:
    explicit RVAPMBillPositionInvalid(RVProductAbstract *theProduct);
    ~RVAPMBillPositionInvalid() override;

    RVAPMBillPositionAbstract *clone() const override;
    void dump() const override;
    int unitPrice() const override { return 0; }
    int unitCount() const override { return 0; }
    int countItems() const override { return 0; }
    bool isPackage() const override { return false; }
    RVDiscountModel discountModel() const override { return DISCOUNT_MODEL_ANY; }
    int discountLevel() const override { return 0; }
    int nonOfferPrice() const override { return 0; }
};
