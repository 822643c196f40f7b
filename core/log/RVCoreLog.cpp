#include "core/log/RVCoreLog.h"

Q_LOGGING_CATEGORY(rvCoreLog, "rv.core")
