/*
 * Defines the function that returns the library's logging category.
 */
#include "geolocation/log/RVGeoLocationLog.h"

Q_LOGGING_CATEGORY(rvGeoLocationLog, "rv.geolocation")
