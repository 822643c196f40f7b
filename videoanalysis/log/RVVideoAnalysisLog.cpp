/*
 * Defines the one logging category that the library's messages share.
 */
#include "videoanalysis/log/RVVideoAnalysisLog.h"

Q_LOGGING_CATEGORY(rvVideoAnalysisLog, "rv.videoanalysis")
