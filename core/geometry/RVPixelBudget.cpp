#include "core/geometry/RVPixelBudget.h"

bool RVPixelBudget::contains(qint64 theWidth, qint64 theHeight)
{
    // Each side is checked alone first, so the product cannot overflow.
    return theWidth >= 0 && theHeight >= 0 && theWidth <= ourMaximumPixels && theHeight <= ourMaximumPixels &&
        theWidth * theHeight <= ourMaximumPixels;
}

bool RVPixelBudget::Total::take(const QSize &theSize)
{
    if (!contains(theSize) || theSize.width() * qint64(theSize.height()) > ourMaximumPixels - myPixels)
        return false;
    myPixels += theSize.width() * qint64(theSize.height());
    return true;
}
