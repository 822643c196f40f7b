#pragma once

#include "rvxml_export.h"
#include "xml/calendar/RVCalendariumHoliday.h"

#include <QDate>
#include <QList>

/// A list of calendar entries; every operation keeps the list's order.
class RVXML_EXPORT RVCalendariumHolidayList : public QList<RVCalendariumHoliday>
{
public:
    RVCalendariumHolidayList() = default;
    RVCalendariumHolidayList(const RVCalendariumHolidayList &theOther) = default;
    RVCalendariumHolidayList &operator=(const RVCalendariumHolidayList &theOther) = default;
    virtual ~RVCalendariumHolidayList();

    /// The entries on that date.
    RVCalendariumHolidayList filter(const QDate &theDate) const;
    /// The entries of that type.
    RVCalendariumHolidayList filter(RVCalendariumHoliday::HolidayType theType) const;
    /// The entries of every other type.
    RVCalendariumHolidayList filterAway(RVCalendariumHoliday::HolidayType theType) const;

    void dump() const;

private:
    template <typename Keep>
    RVCalendariumHolidayList kept(Keep theKeep) const;
};
