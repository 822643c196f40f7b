#include "core/geometry/RVPixelBudget.h"

bool RVPixelBudget::contains(qint64 theWidth, qint64 theHeight)
{
    // Each side is checked alone first, so the product cannot overflow.
    return theWidth >= 0 && theHeight >= 0 && theWidth <= ourMaximumPixels && theHeight <= ourMaximumPixels &&
        theWidth * theHeight <= ourMaximumPixels;
}
