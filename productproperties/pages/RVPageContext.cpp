/*
 * Compares page contexts loosely, by shared bits, in matchesWith() and exactly in the operators.
 */
#include "productproperties/pages/RVPageContext.h"

bool RVPageContext::matchesWith(const RVPageContext &theOther) const
{
    return myPageType.matches(theOther.myPageType) && (qint32(myAlignment) & qint32(theOther.myAlignment)) != 0;
}

bool RVPageContext::operator==(const RVPageContext &theOther) const
{
    return myPageType == theOther.myPageType && myAlignment == theOther.myAlignment;
}

bool RVPageContext::operator<(const RVPageContext &theOther) const
{
    // Alignment decides only between equal page types, which keeps the order consistent with
    // operator==.
    if (myPageType == theOther.myPageType)
        return qint32(myAlignment) < qint32(theOther.myAlignment);
    return myPageType < theOther.myPageType;
}
