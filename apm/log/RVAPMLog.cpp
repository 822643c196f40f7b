#include "apm/log/RVAPMLog.h"

Q_LOGGING_CATEGORY(rvApmLog, "rv.apm")
