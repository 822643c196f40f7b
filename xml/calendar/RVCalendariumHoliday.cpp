/*
 * Keeps a date with its tag and an optional description, compares such entries by value and writes
 * them to the XML debug log.
 */
#include "xml/calendar/RVCalendariumHoliday.h"

#include "xml/log/RVXMLLog.h"

#include <QDebug>

RVCalendariumHoliday::RVCalendariumHoliday(const QDate &theDate, HolidayType theTag)
    : myTag(theTag)
    , myDate(theDate)
{
}

RVCalendariumHoliday::RVCalendariumHoliday(const QDate &theDate, const QString &theDescription, HolidayType theTag)
    : myTag(theTag)
    , myDate(theDate)
    , myDescription(theDescription)
{
}

RVCalendariumHoliday::~RVCalendariumHoliday() = default;

bool RVCalendariumHoliday::operator==(const RVCalendariumHoliday &theOther) const
{
    // Entries on the same date still differ when their tag or description does.
    return myTag == theOther.myTag && myDate == theOther.myDate && myDescription == theOther.myDescription;
}

void RVCalendariumHoliday::dump() const
{
    // The tag is written as its number, after the ISO date and the description.
    qCDebug(rvXmlLog).nospace() << "Tag: " << myDate.toString(Qt::ISODate) << ": " << myDescription << " : "
                                << int(myTag);
}
