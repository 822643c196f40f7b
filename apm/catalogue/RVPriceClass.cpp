/*
 * Judges a price class by its first character alone: "05" is free, "10" is not.
 */
#include "apm/catalogue/RVPriceClass.h"

bool RVPriceClass::isFree() const
{
    return myPriceClass.isEmpty() || myPriceClass.startsWith(QLatin1Char('0'));
}
