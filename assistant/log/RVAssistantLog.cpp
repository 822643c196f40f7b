/*
 * Defines the logging category that the library's messages go through.
 */
#include "assistant/log/RVAssistantLog.h"

Q_LOGGING_CATEGORY(rvAssistantLog, "rv.assistant")
