/*
 * Defines the logging category function that the header only declares.
 */
#include "productproperties/log/RVProductPropertiesLog.h"

Q_LOGGING_CATEGORY(rvProductPropertiesLog, "rv.productproperties")
