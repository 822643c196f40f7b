#pragma once

#include "rvguiwidgets_export.h"

#include <QLoggingCategory>

/*
 * The category "rv.guiwidgets" of every message libRVGUIWidgets writes:
 * qCWarning(rvGuiWidgetsLog) << ...; switched like any category (QT_LOGGING_RULES="rv.guiwidgets.debug=false").
 */
RVGUIWIDGETS_EXPORT Q_DECLARE_LOGGING_CATEGORY(rvGuiWidgetsLog)
