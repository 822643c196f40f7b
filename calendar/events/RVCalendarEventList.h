/*
 * Gives the list of events a class of its own, which inherits QList's constructors and storage.
 */
#pragma once

#include "calendar/events/RVCalendarEvent.h"
#include "rvcalendar_export.h"

#include <QList>

/// The user's calendar events in their stored order.
class RVCALENDAR_EXPORT RVCalendarEventList : public QList<RVCalendarEvent>
{
public:
    using QList<RVCalendarEvent>::QList;
    RVCalendarEventList() = default;
    // Copies are declared and moves are not, so moving a list copies it, which in QList merely
    // shares the data.
    RVCalendarEventList(const RVCalendarEventList &theOther) = default;
    RVCalendarEventList &operator=(const RVCalendarEventList &theOther) = default;
    virtual ~RVCalendarEventList();
};
