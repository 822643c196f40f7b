#pragma once

#include <QtGlobal>

#include <limits>

/*
 * Sizes read from description files are combined in 64 bits and clamped back into the int
 * range, so that a huge value in a file gives a huge size, never an overflow.
 */
namespace RVSaturation {

inline int toInt(qint64 theValue)
{
    if (theValue > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (theValue < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(theValue);
}

inline int sum(int theFirst, int theSecond)
{
    return toInt(qint64(theFirst) + qint64(theSecond));
}

} // namespace RVSaturation
