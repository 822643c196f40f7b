/*
 * Declares the bill line for an article that has a price, as a set of read-only figures behind the
 * virtual getters of the base class.
 */
#pragma once

#include "apm/prices/RVAPMBillPositionAbstract.h"
#include "rvapm_export.h"

/// A priced line: unit count units of unit price, each unit covering discount items per
/// unit items (above 1 for a package).
class RVAPM_EXPORT RVAPMBillPosition : public RVAPMBillPositionAbstract
{
    Q_OBJECT

public:
    // Five ints stand side by side at the end, so the compiler does not notice two swapped ones.
    // Ten items in a package for 500 cents are count 10, price 500, units 1, items per unit 10.
    RVAPMBillPosition(int theItemCount, RVProductAbstract *theProduct, RVDiscountModel theDiscountModel,
                      int theDiscountLevel, int theUnitPrice, int theUnitCount, int theDiscountItemsPerUnit,
                      int theNonOfferPrice);
    ~RVAPMBillPosition() override;

    RVAPMBillPositionAbstract *clone() const override;
    void dump() const override;
    int unitPrice() const override { return myUnitPrice; }
    int unitCount() const override { return myUnitCount; }
    int countItems() const override { return myItemCount; }
    // A package that covers a single item has the value 1 here and so is not reported as a
    // package.
    bool isPackage() const override { return myDiscountItemsPerUnit > 1; }
    RVDiscountModel discountModel() const override { return myDiscountModel; }
    int discountLevel() const override { return myDiscountLevel; }
    int nonOfferPrice() const override { return myNonOfferPrice; }
    virtual int discountItemsPerUnit() const { return myDiscountItemsPerUnit; }

private:
    const int myItemCount;
    const RVDiscountModel myDiscountModel;
    const int myUnitPrice;
    const int myUnitCount;
    const int myDiscountItemsPerUnit;
    const int myDiscountLevel;
    const int myNonOfferPrice;
};
