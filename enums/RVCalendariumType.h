#pragma once

#include "enums/EnumHelper.h"

/*
 * The layout kind of a calendar grid; it selects the renderer. The values follow the
 * layouts, not the order of the keys ("CALENDAR_HOLIDAYS" is 9). The default key
 * "CALENDAR_DEFAULT" is no key; 0 and every value outside 1 to 9 draw as month only.
 */
enum RVCalendariumType : qint32 {
    CALENDAR_DEFAULT = 0,
    CALENDAR_ONE_WEEK_PER_ROW = 1,
    CALENDAR_TWO_WEEKS = 2,
    CALENDAR_MONTH_ONLY = 3,
    CALENDAR_ONE_DAY_PER_ROW = 4,
    CALENDAR_ONE_COLUMN_PER_WEEK = 5,
    CALENDAR_YEAR = 6,
    CALENDAR_YEAR_ONLY = 7,
    CALENDAR_ONE_ROW = 8,
    CALENDAR_HOLIDAYS = 9
};

// clang-format off
RV_ENUM_TABLE(CalendariumType, EnumHelper::UpperCase, "CALENDAR_DEFAULT", 0,
              {"CALENDAR_ONE_WEEK_PER_ROW", 1}, {"CALENDAR_TWO_WEEKS", 2}, {"CALENDAR_HOLIDAYS", 9},
              {"CALENDAR_MONTH_ONLY", 3}, {"CALENDAR_ONE_DAY_PER_ROW", 4}, {"CALENDAR_ONE_COLUMN_PER_WEEK", 5},
              {"CALENDAR_YEAR", 6}, {"CALENDAR_YEAR_ONLY", 7}, {"CALENDAR_ONE_ROW", 8})
// clang-format on
