#pragma once

#include "rvxml_export.h"
#include "xml/calendar/RVCalendariumHolidayConfig.h"

#include <QDate>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

/**
 * A source of day texts and day pictures that the calendar instruction factory asks for
 * every day of a calendar. The calendar library implements it (the per-year holiday cache
 * and the user's own events) and registers its sources with the factory.
 */
class RVXML_EXPORT RVAbstractHolidayCache
{
public:
    virtual ~RVAbstractHolidayCache();

    /// The texts to show on the date, in the source's order; empty when it has none.
    virtual QStringList descriptions(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) = 0;
    /// The picture to show on the date and its size; an empty path and the size (-1, -1)
    /// when there is none.
    virtual QPair<QString, QSize> imageFile(const QDate &theDate, const RVCalendariumHolidayConfig &theConfig) = 0;
};
