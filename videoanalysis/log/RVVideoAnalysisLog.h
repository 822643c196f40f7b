#pragma once

#include "rvvideoanalysis_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.videoanalysis" of every message libRVVideoAnalysis writes:
 * qCWarning(rvVideoAnalysisLog) << ...; switched like any category (QT_LOGGING_RULES="rv.videoanalysis.debug=false").
 */
RVVIDEOANALYSIS_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvVideoAnalysisLog)
