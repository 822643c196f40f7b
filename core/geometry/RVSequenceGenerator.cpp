/*
 * Keeps the count in a static local and wraps before an increment could overflow.
 */
#include "core/geometry/RVSequenceGenerator.h"

#include <limits>

int RVSequenceGenerator::next()
{
    static int currentnumber = 0;
    currentnumber = currentnumber == std::numeric_limits<int>::max() ? 1 : currentnumber + 1;
    return currentnumber;
}
