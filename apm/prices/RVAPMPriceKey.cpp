#include "apm/prices/RVAPMPriceKey.h"

#include <tuple>

RVAPMPriceKey::RVAPMPriceKey(const RVOrderSource &theOrderSource, int theDiscountLevel,
                             RVDiscountModel theDiscountModel)
    : myOrderSource(theOrderSource)
    , myDiscountLevel(theDiscountLevel)
    , myDiscountModel(theDiscountModel)
{
}

bool RVAPMPriceKey::operator==(const RVAPMPriceKey &theOther) const
{
    return myOrderSource == theOther.myOrderSource && myDiscountLevel == theOther.myDiscountLevel &&
        myDiscountModel == theOther.myDiscountModel;
}

bool RVAPMPriceKey::operator<(const RVAPMPriceKey &theOther) const
{
    if (myOrderSource != theOther.myOrderSource)
        return myOrderSource < theOther.myOrderSource;
    return std::tie(myDiscountLevel, myDiscountModel) < std::tie(theOther.myDiscountLevel, theOther.myDiscountModel);
}
