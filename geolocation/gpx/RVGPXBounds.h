#pragma once

/*
 * The bounds of points, segments and tracks in one pass: the value that a sort would put
 * first, without copying or sorting. Items that do not count (a segment without points) are
 * skipped, so they cannot drag a box to 0°; without any item that counts the bound is 0.0.
 */
class RVGPXBounds
{
public:
    template <typename Items, typename Counts, typename Value, typename Before>
    static double extreme(const Items &theItems, Counts theCounts, Value theValue, Before theBefore)
    {
        bool found = false;
        double result = 0.0;
        for (const auto &item : theItems) {
            if (!theCounts(item))
                continue;
            const double value = theValue(item);
            if (!found || theBefore(value, result))
                result = value;
            found = true;
        }
        return result;
    }
};
