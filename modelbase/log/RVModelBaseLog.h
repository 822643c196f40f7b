#pragma once

#include "rvmodelbase_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.modelbase" of every message libRVModelBase writes:
 * qCWarning(rvModelBaseLog) << ...; switched like any category
 * (QT_LOGGING_RULES="rv.modelbase.debug=false").
 */
RVMODELBASE_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvModelBaseLog)
