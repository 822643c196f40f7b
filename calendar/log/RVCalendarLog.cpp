/*
 * Defines the function that rvCalendarLog names, without a severity limit.
 */
#include "calendar/log/RVCalendarLog.h"

Q_LOGGING_CATEGORY(rvCalendarLog, "rv.calendar")
