#pragma once

#include "rvxml_export.h"
#include "xml/calendar/RVCalendarLocalizedNamedAtomic.h"

#include <QDomElement>
#include <QList>

/// The month words of one language, January first; valid with exactly 12 months.
class RVXML_EXPORT RVCalendarMonthNames
{
public:
    RVCalendarMonthNames() = default;
    /// One word per "month" child; a null element gives none.
    explicit RVCalendarMonthNames(const QDomElement &theElement);

    bool isValid() const { return myMonths.size() == 12; }
    /// The word of month 1 to 12; the default word outside the list.
    RVCalendarLocalizedNamedAtomic monthName(int theMonth) const;
    QString shortMonth(int theMonth) const { return monthName(theMonth).shortName(); }
    QString longMonth(int theMonth) const { return monthName(theMonth).longName(); }

private:
    QList<RVCalendarLocalizedNamedAtomic> myMonths;
};
