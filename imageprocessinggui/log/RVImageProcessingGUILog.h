#pragma once

#include "rvimageprocessinggui_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.imageprocessinggui" of every message libRVImageProcessingGUI writes:
 * qCWarning(rvImageProcessingGuiLog) << ...; switched like any category
 * (QT_LOGGING_RULES="rv.imageprocessinggui.debug=false").
 */
RVIMAGEPROCESSINGGUI_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvImageProcessingGuiLog)
