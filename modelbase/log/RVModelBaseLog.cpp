/*
 * Defines the logging category under which the library's warnings are written.
 */
#include "modelbase/log/RVModelBaseLog.h"

Q_LOGGING_CATEGORY(rvModelBaseLog, "rv.modelbase")
