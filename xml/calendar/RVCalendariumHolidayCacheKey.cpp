/*
 * Makes a year and a configuration usable as a hash key: equality compares both parts, and the
 * hash is their wrapping sum, so equal keys hash alike while unequal ones may collide.
 */
#include "xml/calendar/RVCalendariumHolidayCacheKey.h"

RVCalendariumHolidayCacheKey::RVCalendariumHolidayCacheKey() = default;

RVCalendariumHolidayCacheKey::RVCalendariumHolidayCacheKey(int theYear, const RVCalendariumHolidayConfig &theConfig)
    : myYear(theYear)
    , myConfig(theConfig)
{
}

RVCalendariumHolidayCacheKey::~RVCalendariumHolidayCacheKey() = default;

uint RVCalendariumHolidayCacheKey::hashKey() const
{
    return uint(myYear) + myConfig.hashKey();
}

bool RVCalendariumHolidayCacheKey::operator==(const RVCalendariumHolidayCacheKey &theOther) const
{
    return myYear == theOther.myYear && myConfig == theOther.myConfig;
}
