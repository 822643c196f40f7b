#pragma once

#include "rvguiwidgets_export.h"

#include <QString>
#include <functional>

/*
 * Where the controls write their user-action lines ("TT: ...", "VT: ..."). The host
 * points it at the process's action log; until then lines go to the debug stream at
 * info level. GUI thread only.
 */
class RVGUIWIDGETS_EXPORT RVGUIActionLog
{
public:
    using Writer = std::function<void(const QString &)>;

    static void log(const QString &theLine);
    /// Replaces the writer; an empty one restores the default. Returns the previous writer.
    static Writer setWriter(const Writer &theWriter);
};
