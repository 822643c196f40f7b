#pragma once

#include "rvcore_export.h"

#include <QtGlobal>

/*
 * Passes each report of Qt's style sheet engine (an unknown property, a sheet that does
 * not parse; debug messages or warnings) on once while it lives. Qt checks a style sheet
 * again for every widget it styles, so one unknown property of a sheet set on a container
 * would otherwise be reported once per widget below it. Other messages go on
 * unchanged to the handler that was installed before. One instance at a time, made and
 * destroyed in the GUI thread; messages may come from any thread.
 */
class RVCORE_EXPORT RVStyleSheetWarnings
{
public:
    RVStyleSheetWarnings();
    ~RVStyleSheetWarnings();
    Q_DISABLE_COPY(RVStyleSheetWarnings)

private:
    QtMessageHandler myPrevious = nullptr;
};
