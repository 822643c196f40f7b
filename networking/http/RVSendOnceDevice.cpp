/*
 * Passes a request body through to Qt and decides whether it may be rewound once bytes of it were
 * read. readData() records the first bytes in mySent; seek(0) then compares the current question
 * count with the one kept from the last start, and refuses if they are equal.
 */
#include "networking/http/RVSendOnceDevice.h"

#include "networking/log/RVNetworkingLog.h"

#include <QDebug>

RVSendOnceDevice::RVSendOnceDevice(QIODevice *theBody, std::function<int()> theQuestions, QObject *theParent)
    : QIODevice(theParent)
    , myBody(theBody)
    , myQuestions(std::move(theQuestions))
    , myStart(theBody->pos())
    , myQuestionsAtStart(myQuestions())
{
    // Unbuffered, so that QIODevice keeps no read-ahead of its own and mySent follows the actual
    // reads.
    QIODevice::open(ReadOnly | Unbuffered);
}

qint64 RVSendOnceDevice::size() const
{
    // Sizes and positions count from where the caller's body stood: 100 bytes handed over at
    // position 20 give size 80, and position 5 here is 25 there.
    return myBody ? myBody->size() - myStart : 0;
}

bool RVSendOnceDevice::seek(qint64 thePosition)
{
    if (!myBody)
        return false;
    if (thePosition == 0 && mySent) {
        if (myQuestions() == myQuestionsAtStart) {
            if (!myRefused)
                qCWarning(rvNetworkingLog) << "RVSendOnceDevice -- not sent again after the connection broke";
            myRefused = true;
            return false;
        }
        // The new count becomes the baseline: after a rewind at count 1, the next one needs count
        // 2.
        myQuestionsAtStart = myQuestions();
        mySent = false;
    }
    if (!myBody->seek(myStart + thePosition))
        return false;
    return QIODevice::seek(thePosition);
}

qint64 RVSendOnceDevice::readData(char *theData, qint64 theMaximum)
{
    if (!myBody)
        return -1;
    const qint64 read = myBody->read(theData, theMaximum);
    mySent = mySent || read > 0;
    return read;
}

qint64 RVSendOnceDevice::writeData(const char *, qint64)
{
    return -1;
}
