#pragma once

#include "rvnetworking_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.networking" of every message libRVNetworking writes:
 * qCWarning(rvNetworkingLog) << ...; switched like any category (QT_LOGGING_RULES="rv.networking.debug=false").
 */
RVNETWORKING_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvNetworkingLog)
