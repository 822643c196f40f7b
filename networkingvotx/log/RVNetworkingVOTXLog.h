#pragma once

#include "rvnetworkingvotx_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.networkingvotx" of every message libRVNetworkingVOTX writes:
 * qCDebug(rvNetworkingVOTXLog) << ...; switched like any category.
 */
RVNETWORKINGVOTX_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvNetworkingVOTXLog)
