#pragma once

#include "rvcore_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.core" of every message libRVCore writes:
 * qCWarning(rvCoreLog) << ...; switched like any category (QT_LOGGING_RULES="rv.core.debug=false").
 */
RVCORE_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvCoreLog)
