#pragma once

#include "rvxml_export.h"
#include "xml/calendar/RVCalendarDaysOfWeek.h"
#include "xml/calendar/RVCalendarLocalizedNamedAtomic.h"
#include "xml/calendar/RVCalendarMonthNames.h"

#include <QDomElement>
#include <QLocale>
#include <QString>

/**
 * The calendar words of one "Language" entry of CalendarWeekNames.xml: month names,
 * weekday names and the calendar-week word, for the entry's language and country.
 * Valid when it has 12 months and 7 days.
 */
class RVXML_EXPORT RVCalendarWords
{
public:
    RVCalendarWords() = default;
    explicit RVCalendarWords(const QDomElement &theLanguage);
    RVCalendarWords(const RVCalendarWords &theOther) = default;
    RVCalendarWords &operator=(const RVCalendarWords &theOther) = default;
    virtual ~RVCalendarWords();

    bool isValid() const { return myMonthNames.isValid() && myDaysOfWeek.isValid(); }
    QLocale locale() const { return myLocale; }

    QString shortMonth(int theMonth) const { return myMonthNames.shortMonth(theMonth); }
    QString longMonth(int theMonth) const { return myMonthNames.longMonth(theMonth); }
    /// ISO weekday 1 (Monday) to 7 (Sunday).
    QString shortDayOfWeek(int theDay) const { return myDaysOfWeek.shortDay(theDay); }
    QString longDayOfWeek(int theDay) const { return myDaysOfWeek.longDay(theDay); }
    QString shortWeek() const { return myWeek.shortName(); }
    QString longWeek() const { return myWeek.longName(); }

    /// The locale "<language>_<country>" of the element's attributes.
    QLocale decodeLocale(const QDomElement &theLanguage) const;

private:
    RVCalendarMonthNames myMonthNames;
    RVCalendarDaysOfWeek myDaysOfWeek;
    RVCalendarLocalizedNamedAtomic myWeek;
    QLocale myLocale;
};
