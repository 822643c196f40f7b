#pragma once

#include "rvxml_export.h"
#include "xml/calendar/RVCalendarLocalizedNamedAtomic.h"

#include <QDomElement>
#include <QList>

/// The weekday words of one language, Monday first; valid with exactly 7 days.
class RVXML_EXPORT RVCalendarDaysOfWeek
{
public:
    RVCalendarDaysOfWeek() = default;
    /// One word per "day" child; a null element gives none.
    explicit RVCalendarDaysOfWeek(const QDomElement &theElement);

    bool isValid() const { return myDays.size() == 7; }
    /// The word of ISO weekday 1 (Monday) to 7 (Sunday); the default word outside the list.
    RVCalendarLocalizedNamedAtomic dayOfWeek(int theDay) const;
    QString shortDay(int theDay) const { return dayOfWeek(theDay).shortName(); }
    QString longDay(int theDay) const { return dayOfWeek(theDay).longName(); }

private:
    QList<RVCalendarLocalizedNamedAtomic> myDays;
};
