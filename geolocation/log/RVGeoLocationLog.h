#pragma once

#include "rvgeolocation_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.geolocation" of every message libRVGeoLocation writes:
 * qCWarning(rvGeoLocationLog) << ...; switched like any category (QT_LOGGING_RULES="rv.geolocation.debug=false").
 */
RVGEOLOCATION_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvGeoLocationLog)
