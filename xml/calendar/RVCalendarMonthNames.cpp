/*
 * Reads the month words from XML and finds them by month number.
 */
#include "xml/calendar/RVCalendarMonthNames.h"

RVCalendarMonthNames::RVCalendarMonthNames(const QDomElement &theElement)
    : myMonths(RVCalendarLocalizedNamedAtomic::wordsOf(theElement, QStringLiteral("month")))
{
}

RVCalendarLocalizedNamedAtomic RVCalendarMonthNames::monthName(int theMonth) const
{
    // January, 1, is index 0; value() returns a default-constructed word for 0 or 13.
    return myMonths.value(theMonth - 1);
}
