/*
 * Defines the category object behind the accessor function rvGuiWidgetsLog().
 */
#include "guiwidgets/log/RVGUIWidgetsLog.h"

Q_LOGGING_CATEGORY(rvGuiWidgetsLog, "rv.guiwidgets")
