#include "networkingvotx/log/RVNetworkingVOTXLog.h"

Q_LOGGING_CATEGORY(rvNetworkingVOTXLog, "rv.networkingvotx")
