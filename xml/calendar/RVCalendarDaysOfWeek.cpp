/*
 * Reads the weekday words from XML and finds them by ISO number.
 */
#include "xml/calendar/RVCalendarDaysOfWeek.h"

RVCalendarDaysOfWeek::RVCalendarDaysOfWeek(const QDomElement &theElement)
    : myDays(RVCalendarLocalizedNamedAtomic::wordsOf(theElement, QStringLiteral("day")))
{
}

RVCalendarLocalizedNamedAtomic RVCalendarDaysOfWeek::dayOfWeek(int theDay) const
{
    // Monday, 1, is index 0; value() returns a default-constructed word for 0 or 8.
    return myDays.value(theDay - 1);
}
