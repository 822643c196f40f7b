/*
 * Defines the event list's virtual destructor outside the header.
 */
#include "calendar/events/RVCalendarEventList.h"

RVCalendarEventList::~RVCalendarEventList() = default;
