#pragma once

#include "xml/calendar/RVCalendariumConfig.h"
#include "xml/calendar/RVCalendariumHolidayCalculator.h"
#include "xml/calendar/RVCalendariumHolidayConfig.h"
#include "xml/calendar/RVCalendariumHolidayConfigDefault.h"

#include <QString>

// Calendar classes over fixture files instead of the resource folder's.

class RVTestCalculator : public RVCalendariumHolidayCalculator
{
public:
    /// Over the files of the resource folder, looked up at each call as instance() does.
    RVTestCalculator() = default;
    explicit RVTestCalculator(const QString &theCalendarEntries, const QString &theMoonPhases = QString())
        : RVCalendariumHolidayCalculator([theCalendarEntries, theMoonPhases](const QString &theName) {
            return theName == QLatin1String("moonphases.xml") ? theMoonPhases : theCalendarEntries;
        })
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
