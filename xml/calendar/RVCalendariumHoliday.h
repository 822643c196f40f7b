#pragma once

#include "rvxml_export.h"

#include <QDate>
#include <QString>

/**
 * One calendar entry: a date, the kind of entry and its text.
 *
 * The type numbers are shared with the calendar library, which draws weekdays of
 * HOLIDAY_FREE as holidays and HOLIDAY_SCHOOL_VACATION days in the vacation style.
 */
class RVXML_EXPORT RVCalendariumHoliday
{
public:
    enum HolidayType : qint32 {
        HOLIDAY_NOT_HONORED = 1, ///< not marked for the region; dropped before a year is handed out
        HOLIDAY_MOON_PHASE_1 = 2,
        HOLIDAY_MOON_PHASE_2 = 3,
        HOLIDAY_MOON_PHASE_3 = 4,
        HOLIDAY_MOON_PHASE_4 = 5,
        HOLIDAY_SCHOOL_VACATION = 6,
        HOLIDAY_FREE = 7, ///< a public holiday, a day off
        HOLIDAY_SHOW = 8  ///< a named day that is no day off
    };

    RVCalendariumHoliday() = default;
    RVCalendariumHoliday(const QDate &theDate, HolidayType theTag);
    RVCalendariumHoliday(const QDate &theDate, const QString &theDescription, HolidayType theTag);
    RVCalendariumHoliday(const RVCalendariumHoliday &theOther) = default;
    RVCalendariumHoliday &operator=(const RVCalendariumHoliday &theOther) = default;
    virtual ~RVCalendariumHoliday();

    HolidayType tag() const { return myTag; }
    QDate date() const { return myDate; }
    QString description() const { return myDescription; }

    bool operator==(const RVCalendariumHoliday &theOther) const;
    bool operator!=(const RVCalendariumHoliday &theOther) const { return !(*this == theOther); }

    /// One debug line: date, description and type.
    void dump() const;

private:
    HolidayType myTag = HOLIDAY_NOT_HONORED;
    QDate myDate;
    QString myDescription;
};
