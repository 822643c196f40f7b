#pragma once

#include "enums/EnumHelper.h"

/*
 * The edges of a calendar cell that carry a border line, one bit per edge.
 *
 * Schema files spell the keys "CALENDAR_" or "CALENDER_"; both are read. Neither form
 * has a key for 0: the default key "CALENDER_BORDER_NONE" is no key and reads, like any
 * other text that is no key, as no border.
 */
enum RVCalendarBorderType : qint32 {
    CALENDAR_BORDER_NONE = 0,
    CALENDAR_BORDER_LEFT = 1,
    CALENDAR_BORDER_RIGHT = 2,
    CALENDAR_BORDER_TOP = 4,
    CALENDAR_BORDER_BOTTOM = 8,
    CALENDAR_BORDER_ALL = 15
};

// clang-format off
RV_ENUM_TABLE(CalendarBorderType, EnumHelper::UpperCase, "CALENDER_BORDER_NONE", 0,
              {"CALENDAR_BORDER_LEFT", 1}, {"CALENDAR_BORDER_RIGHT", 2}, {"CALENDAR_BORDER_TOP", 4},
              {"CALENDAR_BORDER_BOTTOM", 8}, {"CALENDAR_BORDER_ALL", 15},
              {"CALENDER_BORDER_LEFT", 1}, {"CALENDER_BORDER_RIGHT", 2}, {"CALENDER_BORDER_TOP", 4},
              {"CALENDER_BORDER_BOTTOM", 8}, {"CALENDER_BORDER_ALL", 15})
// clang-format on
