#pragma once

#include "rvproductproperties_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.productproperties" of every message libRVProductProperties writes:
 * qCWarning(rvProductPropertiesLog) << ...; switched like any category
 * (QT_LOGGING_RULES="rv.productproperties.debug=false").
 */
RVPRODUCTPROPERTIES_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvProductPropertiesLog)
