/*
 * Defines the one category object behind the library's qCWarning(rvTemplatesLog) calls.
 */
#include "templates/log/RVTemplatesLog.h"

Q_LOGGING_CATEGORY(rvTemplatesLog, "rv.templates")
