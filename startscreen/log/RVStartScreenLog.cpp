/*
 * Defines the logging category shared by the start screen's messages.
 */
#include "startscreen/log/RVStartScreenLog.h"

Q_LOGGING_CATEGORY(rvStartScreenLog, "rv.startscreen")
