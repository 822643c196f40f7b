/*
 * Takes Qt's log messages into the list of the innermost living capture. The constructor puts a
 * capture on a chain linked through myOuter and installs the handler; the destructor undoes both,
 * so captures must end in the reverse order of their construction. One mutex covers the chain and
 * the lists.
 */
#include "testsupport/RVMessageCapture.h"

#include <mutex>

namespace {

// One lock for the current capture and its list: the handler runs on whichever thread logs.
std::mutex ourMutex;
RVMessageCapture *ourCurrent = nullptr;

// The numbers of QtMsgType do not follow severity (QtInfoMsg is 4, QtFatalMsg 3), so levels are
// compared by this rank.
int rank(QtMsgType theType)
{
    switch (theType) {
    case QtDebugMsg:
        return 0;
    case QtInfoMsg:
        return 1;
    case QtWarningMsg:
        return 2;
    case QtCriticalMsg:
        return 3;
    case QtFatalMsg:
        return 4;
    }
    return 4;
}

} // namespace

RVMessageCapture::RVMessageCapture(QtMsgType theMinimum)
    : myMinimum(theMinimum)
{
    const std::lock_guard<std::mutex> lock(ourMutex);
    myOuter = ourCurrent;
    ourCurrent = this;
    myPrevious = qInstallMessageHandler(&RVMessageCapture::handle);
}

RVMessageCapture::~RVMessageCapture()
{
    const std::lock_guard<std::mutex> lock(ourMutex);
    qInstallMessageHandler(myPrevious);
    ourCurrent = myOuter;
}

QStringList RVMessageCapture::messages() const
{
    const std::lock_guard<std::mutex> lock(ourMutex);
    return myMessages;
}

int RVMessageCapture::count(const QString &thePart) const
{
    // messages() takes the lock itself, so it must not be held here. The match is case-sensitive.
    return messages().filter(thePart).size();
}

void RVMessageCapture::handle(QtMsgType theType, const QMessageLogContext &theContext, const QString &theMessage)
{
    QtMessageHandler passOn = nullptr;
    {
        const std::lock_guard<std::mutex> lock(ourMutex);
        if (!ourCurrent)
            return;
        if (theType != QtFatalMsg && rank(theType) >= rank(ourCurrent->myMinimum)) {
            ourCurrent->myMessages.append(theMessage);
            return;
        }
        // The myPrevious of an inner capture is handle() itself, and passing on to that would
        // recurse without end; only the outermost one holds the handler from before.
        const RVMessageCapture *outermost = ourCurrent;
        while (outermost->myOuter)
            outermost = outermost->myOuter;
        passOn = outermost->myPrevious;
    }
    // Outside the lock: the handler before the captures may log or end the process.
    passOn(theType, theContext, theMessage);
}
