/*
 * Holds one priced line of a bill. The figures are fixed in the constructor; clone() and dump()
 * only read them back, and the price of the line is worked out from them in the base class.
 */
#include "apm/prices/RVAPMBillPosition.h"

#include "apm/log/RVAPMLog.h"

RVAPMBillPosition::RVAPMBillPosition(int theItemCount, RVProductAbstract *theProduct, RVDiscountModel theDiscountModel,
                                     int theDiscountLevel, int theUnitPrice, int theUnitCount,
                                     int theDiscountItemsPerUnit, int theNonOfferPrice)
    : RVAPMBillPositionAbstract(theProduct)
    , myItemCount(theItemCount)
    , myDiscountModel(theDiscountModel)
    , myUnitPrice(theUnitPrice)
    , myUnitCount(theUnitCount)
    , myDiscountItemsPerUnit(theDiscountItemsPerUnit)
    , myDiscountLevel(theDiscountLevel)
    , myNonOfferPrice(theNonOfferPrice)
{
}

RVAPMBillPosition::~RVAPMBillPosition() = default;

RVAPMBillPositionAbstract *RVAPMBillPosition::clone() const
{
    // The copy refers to the same article object as the original. The new object belongs to the
    // caller until it is passed on to an owner.
    return new RVAPMBillPosition(myItemCount, product(), myDiscountModel, myDiscountLevel, myUnitPrice, myUnitCount,
                                 myDiscountItemsPerUnit, myNonOfferPrice);
}

void RVAPMBillPosition::dump() const
{
    // The arguments follow the marker numbers, not their place in the text: the fifth, the unit
    // count, lands behind the bracket, the sixth inside it.
    qCDebug(rvApmLog).noquote()
        << QStringLiteral("# %1 * %2; Modell: %3; Package: ( %4 cent für %6 ) * %5 Stk.; Discountlevel: %7; "
                          "NonOfferPrice: %8")
               .arg(myItemCount)
               .arg(productName())
               .arg(int(myDiscountModel))
               .arg(myUnitPrice)
               .arg(myUnitCount)
               .arg(myDiscountItemsPerUnit)
               .arg(myDiscountLevel)
               .arg(myNonOfferPrice);
}
