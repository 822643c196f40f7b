#pragma once

#include "rvapm_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.apm" of every message libRVAPM writes:
 * qCWarning(rvApmLog) << ...; switched like any category (QT_LOGGING_RULES="rv.apm.debug=false").
 */
RVAPM_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvApmLog)
