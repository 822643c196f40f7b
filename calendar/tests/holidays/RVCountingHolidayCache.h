#pragma once

#include "calendar/holidays/RVCalendariumHolidayCache.h"

#include <atomic>

/*
 * A holiday cache over fixed year lists that counts how often it asks for one: New Year
 * (theNewYear) named after the year and province, and in every year 3 October inside the
 * autumn vacations (a school vacation entry, the public holiday, then an entry without text).
 */
class RVCountingHolidayCache : public RVCalendariumHolidayCache
{
public:
    explicit RVCountingHolidayCache(const QString &theNewYear = QStringLiteral("Neujahr"))
        : RVCalendariumHolidayCache([this, theNewYear](const RVCalendariumHolidayCacheKey &theKey) {
            ++myCalls;
            const int year = theKey.year();
            RVCalendariumHolidayList list;
            list.append(RVCalendariumHoliday(
                QDate(year, 1, 1), QStringLiteral("%1 %2 %3").arg(theNewYear).arg(year).arg(theKey.config().province()),
                RVCalendariumHoliday::HOLIDAY_FREE));
            list.append(RVCalendariumHoliday(QDate(year, 10, 3), QStringLiteral("Herbstferien"),
                                             RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION));
            list.append(RVCalendariumHoliday(QDate(year, 10, 3), QStringLiteral("Tag der Deutschen Einheit"),
                                             RVCalendariumHoliday::HOLIDAY_FREE));
            list.append(RVCalendariumHoliday(QDate(year, 10, 3), QString(), RVCalendariumHoliday::HOLIDAY_SHOW));
            return list;
        })
    {
    }

    int calls() const { return myCalls.load(); }

    static RVCalendariumHolidayConfig config(const QString &theProvince)
    {
        RVCalendariumHolidayConfig config;
        config.setCountry(QStringLiteral("DE"));
        config.setProvince(theProvince);
        return config;
    }

private:
    std::atomic<int> myCalls {0};
};
