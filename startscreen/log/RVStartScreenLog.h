#pragma once

#include "rvstartscreen_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.startscreen" of every message libRVStartScreen writes:
 * qCWarning(rvStartScreenLog) << ...; switched like any category.
 */
RVSTARTSCREEN_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvStartScreenLog)
