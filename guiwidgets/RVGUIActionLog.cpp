/*
 * Passes action lines to one shared, replaceable writer, with qInfo as the fallback.
 */
#include "RVGUIActionLog.h"

#include <QtDebug>

namespace {

RVGUIActionLog::Writer &writer()
{
    // Built on first use, so callers that run during static initialisation find it ready.
    static RVGUIActionLog::Writer theWriter;
    return theWriter;
}

} // namespace

void RVGUIActionLog::log(const QString &theLine)
{
    if (writer())
        writer()(theLine);
    else
        qInfo().noquote() << "RVGUIActionLog::log --" << theLine;
}

RVGUIActionLog::Writer RVGUIActionLog::setWriter(const Writer &theWriter)
{
    Writer previous = writer();
    writer() = theWriter;
    return previous;
}
