#pragma once

#include "enums/EnumHelper.h"

/// The outline of a calendar area; every value but the circle draws a rectangle.
enum RVCalendarAreaShape : qint32 { CALENDAR_AREA_RECT = 0, CALENDAR_AREA_CIRCLE = 1 };

// clang-format off
RV_ENUM_TABLE(CalendarAreaShape, EnumHelper::UpperCase, "CALENDAR_AREA_RECT", 0,
              {"CALENDAR_AREA_RECT", 0}, {"CALENDAR_AREA_CIRCLE", 1})
// clang-format on
