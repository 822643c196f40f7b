/*
 * Defines the category that the header declares for the library's messages.
 */
#include "imageprocessing/log/RVImageProcessingLog.h"

Q_LOGGING_CATEGORY(rvImageProcessingLog, "rv.imageprocessing")
