#include "foto/log/RVFotoLog.h"

Q_LOGGING_CATEGORY(rvFotoLog, "rv.foto")
