#pragma once

#include "rvtemplates_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.templates" of every message libRVTemplates writes:
 * qCWarning(rvTemplatesLog) << ...; switched like any category
 * (QT_LOGGING_RULES="rv.templates.debug=false").
 */
RVTEMPLATES_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvTemplatesLog)
