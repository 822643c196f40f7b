/*
 * Defines the category object that the header declares for its users.
 */
#include "networking/log/RVNetworkingLog.h"

Q_LOGGING_CATEGORY(rvNetworkingLog, "rv.networking")
