#include "apm/prices/RVDiscountLimit.h"

#include <iterator>
#include <tuple>

RVDiscountLimit::RVDiscountLimit(RVDiscountModel theDiscountModel, int theLowerLimit, int theUpperLimit)
    : myDiscountModel(theDiscountModel)
    , myLowerLimit(theLowerLimit)
    , myUpperLimit(theUpperLimit)
{
}

bool RVDiscountLimit::operator==(const RVDiscountLimit &theOther) const
{
    return std::tie(myDiscountModel, myLowerLimit, myUpperLimit) ==
        std::tie(theOther.myDiscountModel, theOther.myLowerLimit, theOther.myUpperLimit);
}

bool RVDiscountLimit::operator<(const RVDiscountLimit &theOther) const
{
    return std::tie(myDiscountModel, myLowerLimit, myUpperLimit) <
        std::tie(theOther.myDiscountModel, theOther.myLowerLimit, theOther.myUpperLimit);
}

uint qHash(const RVDiscountLimit &theLimit, uint theSeed)
{
    const qint32 parts[] = {qint32(theLimit.discountModel()), theLimit.lowerLimit(), theLimit.upperLimit()};
    return qHashRange(std::begin(parts), std::end(parts), theSeed);
}
