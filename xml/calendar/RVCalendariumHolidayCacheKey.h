#pragma once

#include "rvxml_export.h"
#include "xml/calendar/RVCalendariumHolidayConfig.h"

/// A year and a holiday display configuration: the key under which the entries of one
/// year are computed and cached.
class RVXML_EXPORT RVCalendariumHolidayCacheKey
{
public:
    /// The year 1900 with a new default configuration.
    RVCalendariumHolidayCacheKey();
    RVCalendariumHolidayCacheKey(int theYear, const RVCalendariumHolidayConfig &theConfig);
    RVCalendariumHolidayCacheKey(const RVCalendariumHolidayCacheKey &theOther) = default;
    RVCalendariumHolidayCacheKey &operator=(const RVCalendariumHolidayCacheKey &theOther) = default;
    virtual ~RVCalendariumHolidayCacheKey();

    int year() const { return myYear; }
    RVCalendariumHolidayConfig config() const { return myConfig; }

    /// The year plus the configuration's hash key, wrapping.
    uint hashKey() const;
    bool operator==(const RVCalendariumHolidayCacheKey &theOther) const;
    bool operator!=(const RVCalendariumHolidayCacheKey &theOther) const { return !(*this == theOther); }

private:
    int myYear = 1900;
    RVCalendariumHolidayConfig myConfig;
};

inline uint qHash(const RVCalendariumHolidayCacheKey &theKey, uint = 0)
{
    return theKey.hashKey();
}
