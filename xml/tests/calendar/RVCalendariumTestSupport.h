#pragma once

#include "RVCalendariumConfig.h"
#include "RVCalendariumHolidayCalculator.h"
#include "RVCalendariumHolidayConfig.h"
#include "RVCalendariumHolidayConfigDefault.h"

#include <QString>

// Calendar classes over fixture files instead of the resource folder's.

class RVTestCalculator : public RVCalendariumHolidayCalculator
{
public:
    explicit RVTestCalculator(const QString &theCalendarEntries, const QString &theMoonPhases = QString())
        : RVCalendariumHolidayCalculator(theCalendarEntries, theMoonPhases)
    {
    }
};

class RVTestCalendariumConfig : public RVCalendariumConfig
{
public:
    explicit RVTestCalendariumConfig(const QString &theWordsFile)
        : RVCalendariumConfig(theWordsFile)
    {
    }
};

class RVTestHolidayConfigDefault : public RVCalendariumHolidayConfigDefault
{
public:
    explicit RVTestHolidayConfigDefault(const QFileInfo &theFile)
        : RVCalendariumHolidayConfigDefault(theFile)
    {
    }
};

/// A configuration of that region with holidays on and the other switches as given.
inline RVCalendariumHolidayConfig holidayConfig(const QString &theCountry, const QString &theProvince,
                                                bool theVacations = false, bool theMoonPhases = false)
{
    RVCalendariumHolidayConfig config;
    config.setCountry(theCountry);
    config.setProvince(theProvince);
    config.setShowHolidays(true);
    config.setShowSchoolVacations(theVacations);
    config.setShowMoonPhases(theMoonPhases);
    return config;
}
