#pragma once

#include <QtGlobal>

#include <limits>

/*
 * Sums and products of cents. Counts and prices come from outside (the price list, the
 * host's counts), so they are computed in 64 bits: a result that does not fit an int, or is
 * negative, is no price (-1) rather than a wrapped or negative amount.
 */
namespace RVCents {

/// theValue when it is a price in the int range, else -1.
inline int price(qint64 theValue)
{
    return theValue < 0 || theValue > std::numeric_limits<int>::max() ? -1 : int(theValue);
}

/// theCount * theCents as a price, -1 when it is none.
inline int times(int theCount, int theCents)
{
    return price(qint64(theCount) * theCents);
}

/// theValue held to the range of int: for totals, which must never read as no price.
inline int bounded(qint64 theValue)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), theValue, std::numeric_limits<int>::max()));
}

} // namespace RVCents
