#include "RVMessageCapture.h"

#include <QMutex>

namespace {

// One lock for the current capture and its list: the handler runs on whichever thread logs.
QMutex ourMutex;
RVMessageCapture *ourCurrent = nullptr;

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
    QMutexLocker lock(&ourMutex);
    myOuter = ourCurrent;
    ourCurrent = this;
    myPrevious = qInstallMessageHandler(&RVMessageCapture::handle);
}

RVMessageCapture::~RVMessageCapture()
{
    QMutexLocker lock(&ourMutex);
    qInstallMessageHandler(myPrevious);
    ourCurrent = myOuter;
}

QStringList RVMessageCapture::messages() const
{
    QMutexLocker lock(&ourMutex);
    return myMessages;
}

int RVMessageCapture::count(const QString &thePart) const
{
    return messages().filter(thePart).size();
}

void RVMessageCapture::handle(QtMsgType theType, const QMessageLogContext &, const QString &theMessage)
{
    QMutexLocker lock(&ourMutex);
    if (ourCurrent && rank(theType) >= rank(ourCurrent->myMinimum))
        ourCurrent->myMessages.append(theMessage);
}
