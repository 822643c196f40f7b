#pragma once

#include "rvimageprocessing_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.imageprocessing" of every message libRVImageProcessing writes:
 * qCWarning(rvImageProcessingLog) << ...; switched like any category
 * (QT_LOGGING_RULES="rv.imageprocessing.debug=false").
 */
RVIMAGEPROCESSING_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvImageProcessingLog)
