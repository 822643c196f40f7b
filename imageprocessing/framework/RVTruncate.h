#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

/// Conversions of computed sizes and positions that stored settings may push out of range.
namespace RVTruncate {
/// Truncated toward zero and saturated to the int range; NaN gives 0.
inline int toInt(double theValue)
{
    if (std::isnan(theValue))
        return 0;
    return int(std::clamp(theValue, double(INT_MIN), double(INT_MAX)));
}
} // namespace RVTruncate
