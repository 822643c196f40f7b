/*
 * Selects entries by date or type: the public selectors hand a test to kept(), which copies the
 * matching entries into a new list and leaves the source unchanged.
 */
#include "xml/calendar/RVCalendariumHolidayList.h"

#include "xml/log/RVXMLLog.h"

#include <QDebug>

RVCalendariumHolidayList::~RVCalendariumHolidayList() = default;

// The template can be defined here because it is private and its callers are in this file. No
// match gives an empty list.
template <typename Keep>
RVCalendariumHolidayList RVCalendariumHolidayList::kept(Keep theKeep) const
{
    RVCalendariumHolidayList result;
    for (const RVCalendariumHoliday &holiday : *this) {
        if (theKeep(holiday))
            result.append(holiday);
    }
    return result;
}

RVCalendariumHolidayList RVCalendariumHolidayList::filter(const QDate &theDate) const
{
    return kept([&](const RVCalendariumHoliday &theHoliday) { return theHoliday.date() == theDate; });
}

RVCalendariumHolidayList RVCalendariumHolidayList::filter(RVCalendariumHoliday::HolidayType theType) const
{
    return kept([&](const RVCalendariumHoliday &theHoliday) { return theHoliday.tag() == theType; });
}

// Complement of the type filter: of five entries, two of them of theType, filter() gives those two
// and this the other three.
RVCalendariumHolidayList RVCalendariumHolidayList::filterAway(RVCalendariumHoliday::HolidayType theType) const
{
    return kept([&](const RVCalendariumHoliday &theHoliday) { return theHoliday.tag() != theType; });
}

void RVCalendariumHolidayList::dump() const
{
    qCDebug(rvXmlLog) << "RVCalendariumHolidayList::dump() start";
    for (const RVCalendariumHoliday &holiday : *this)
        holiday.dump();
    qCDebug(rvXmlLog) << "RVCalendariumHolidayList::dump() end";
}
