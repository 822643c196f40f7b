/*
 * Defines the logging category under the name used in filter rules.
 */
#include "viewercomponent/log/RVMarentaDLLLog.h"

Q_LOGGING_CATEGORY(rvMarentaDllLog, "rv.marentadll")
