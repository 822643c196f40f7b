#pragma once

#include "xml/calendar/RVCalendariumHolidayConfig.h"

/// The German holidays of the shipped data and Bavaria's school vacations.
inline RVCalendariumHolidayConfig rvBenchBavaria()
{
    RVCalendariumHolidayConfig config;
    config.setCountry(QStringLiteral("DE"));
    config.setProvince(QStringLiteral("Bayern"));
    config.setShowHolidays(true);
    config.setShowSchoolVacations(true);
    return config;
}
