/*
 * Maps the layout type stored in a calendar's parameters to a newly allocated renderer for that
 * layout, handed out through one shared factory object.
 */
#include "calendar/renderers/RVCalendariumRendererFactory.h"

#include "calendar/renderers/RVCalendariumRendererHolidays.h"
#include "calendar/renderers/RVCalendariumRendererMonthOnly.h"
#include "calendar/renderers/RVCalendariumRendererOneColumnPerWeek.h"
#include "calendar/renderers/RVCalendariumRendererOneDayPerRow.h"
#include "calendar/renderers/RVCalendariumRendererOneRow.h"
#include "calendar/renderers/RVCalendariumRendererOneWeekPerRow.h"
#include "calendar/renderers/RVCalendariumRendererTwoWeeksPerRow.h"
#include "calendar/renderers/RVCalendariumRendererYear.h"
#include "calendar/renderers/RVCalendariumRendererYearOnly.h"

// The local static is built on the first call, and C++ guarantees that concurrent first calls
// build it once. Callers get a pointer to static storage and must not delete it.
RVCalendariumRendererFactory *RVCalendariumRendererFactory::instance()
{
    static RVCalendariumRendererFactory myInstance;
    return &myInstance;
}

// The factory keeps no pointer to what it creates, so releasing the renderer falls to the caller.
// Call this on the thread that will paint, since a renderer belongs to its creating thread.
RVCalendariumRenderer *RVCalendariumRendererFactory::createRenderer(const RVCalendariumParameters &theParameters) const
{
    switch (theParameters.type()) {
    case CALENDAR_ONE_WEEK_PER_ROW:
        return new RVCalendariumRendererOneWeekPerRow(theParameters);
    case CALENDAR_TWO_WEEKS:
        return new RVCalendariumRendererTwoWeeksPerRow(theParameters);
    case CALENDAR_ONE_DAY_PER_ROW:
        return new RVCalendariumRendererOneDayPerRow(theParameters);
    case CALENDAR_ONE_COLUMN_PER_WEEK:
        return new RVCalendariumRendererOneColumnPerWeek(theParameters);
    case CALENDAR_YEAR:
        return new RVCalendariumRendererYear(theParameters);
    case CALENDAR_YEAR_ONLY:
        return new RVCalendariumRendererYearOnly(theParameters);
    case CALENDAR_ONE_ROW:
        return new RVCalendariumRendererOneRow(theParameters);
    case CALENDAR_HOLIDAYS:
        return new RVCalendariumRendererHolidays(theParameters);
    // Any type without its own case lands here, so the result is never null; a newly added layout
    // shows as month-only until it gets a case above.
    default:
        return new RVCalendariumRendererMonthOnly(theParameters);
    }
}
