/*
 * Stores and compares an even and an odd colour; both halves must match, so swapping two different
 * colours gives an unequal pair.
 */
#include "calendar/schemas/RVCalendariumCellColorPair.h"

RVCalendariumCellColorPair::RVCalendariumCellColorPair(const QColor &theEven, const QColor &theOdd)
    : myEven(theEven)
    , myOdd(theOdd)
{
}

void RVCalendariumCellColorPair::setPair(const QColor &theEven, const QColor &theOdd)
{
    myEven = theEven;
    myOdd = theOdd;
}

bool RVCalendariumCellColorPair::operator==(const RVCalendariumCellColorPair &theOther) const
{
    return myEven == theOther.myEven && myOdd == theOther.myOdd;
}
