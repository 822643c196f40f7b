/*
 * Filters Qt messages while one RVStyleSheetWarnings object lives: the constructor installs
 * handle(), which drops a style sheet report whose exact text it has met and forwards the rest,
 * and the destructor puts the earlier handler back. The handler is a plain function without an
 * object, so its state is file-wide and guarded by ourMutex.
 */
#include "core/log/RVStyleSheetWarnings.h"

#include <QSet>
#include <QString>

#include <mutex>

namespace {

std::mutex ourMutex;
QtMessageHandler ourPrevious = nullptr;
QSet<QString> ourSeen;

/// The beginnings of the reports of QStyleSheetStyle and its parser, which Qt writes as
/// debug messages or warnings.
bool isStyleSheetWarning(QtMsgType theType, const QString &theText)
{
    return (theType == QtDebugMsg || theType == QtWarningMsg) &&
        (theText.startsWith(QLatin1String("Unknown property ")) ||
         theText.startsWith(QLatin1String("Could not parse stylesheet of object ")) ||
         theText.startsWith(QLatin1String("Could not parse application stylesheet")));
}

void handle(QtMsgType theType, const QMessageLogContext &theContext, const QString &theText)
{
    QtMessageHandler passOn = nullptr;
    {
        // The lock ends before the message is forwarded, so a slow handler does not hold up other
        // threads.
        const std::lock_guard<std::mutex> lock(ourMutex);
        if (isStyleSheetWarning(theType, theText)) {
            if (ourSeen.contains(theText))
                return;
            ourSeen.insert(theText);
        }
        passOn = ourPrevious;
    }
    // Qt 5.15 hands back its default handler, never null.
    if (passOn)
        passOn(theType, theContext, theText);
}

} // namespace

RVStyleSheetWarnings::RVStyleSheetWarnings()
{
    // Held across installation and assignment, so a message from another thread waits until
    // ourPrevious is set.
    const std::lock_guard<std::mutex> lock(ourMutex);
    ourSeen.clear();
    ourPrevious = myPrevious = qInstallMessageHandler(&handle);
}

RVStyleSheetWarnings::~RVStyleSheetWarnings()
{
    const std::lock_guard<std::mutex> lock(ourMutex);
    qInstallMessageHandler(myPrevious);
    ourPrevious = nullptr;
}
