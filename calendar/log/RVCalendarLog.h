#pragma once

#include "rvcalendar_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.calendar" of every message libRVCalendar writes:
 * qCWarning(rvCalendarLog) << ...; switched like any category
 * (QT_LOGGING_RULES="rv.calendar.debug=false").
 */
RVCALENDAR_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvCalendarLog)
