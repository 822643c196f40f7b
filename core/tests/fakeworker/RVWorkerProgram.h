#pragma once

// What the stand-in worker programs of the tests share: the words of the block and its lock
// word, the connection to the block and semaphores their arguments name, and the faults
// chosen by RV_FAKE_WORKER_FAULT that happen before an answer.

#include "core/jobs/RVWorkerProtocol.h"

#include <QByteArray>
#include <QSharedMemory>
#include <QSystemSemaphore>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace RVWorkerProgram {

inline qint32 word(const char *theBlock, int theOffset)
{
    qint32 value;
    std::memcpy(&value, theBlock + theOffset, sizeof value);
    return value;
}

inline void setWord(char *theBlock, int theOffset, qint32 theValue)
{
    std::memcpy(theBlock + theOffset, &theValue, sizeof theValue);
}

/// The application holds the lock only while it copies a request or an answer.
inline void lockBlock(char *theBlock)
{
    while (!RVWorkerProtocol::tryLockBlock(theBlock))
        QThread::usleep(100);
}

/// The block and the two semaphores of the arguments.
class Connection
{
public:
    Connection(int theArgc, char **theArgv)
        : myBlock(theArgc == 4 ? QString::fromLocal8Bit(theArgv[1]) : QString())
        , myJob(theArgc == 4 ? QString::fromLocal8Bit(theArgv[2]) : QString(), 0, QSystemSemaphore::Open)
        , myResult(theArgc == 4 ? QString::fromLocal8Bit(theArgv[3]) : QString(), 0, QSystemSemaphore::Open)
    {
        if (theArgc != 4) {
            std::fprintf(stderr, "usage: %s <block> <job semaphore> <result semaphore>\n", theArgv[0]);
            myExitCode = 2;
        } else if (!myBlock.attach(QSharedMemory::ReadWrite) || myBlock.size() < RVWorkerProtocol::SEGMENT_SIZE ||
                   myJob.error() != QSystemSemaphore::NoError || myResult.error() != QSystemSemaphore::NoError) {
            myExitCode = 3;
        }
    }

    /// 0 when connected; else the program's exit code: 2 wrong arguments, 3 block or
    /// semaphores not found.
    int exitCode() const { return myExitCode; }
    char *data() { return static_cast<char *>(myBlock.data()); }
    bool waitForJob() { return myJob.acquire(); }
    void releaseResult() { myResult.release(); }

private:
    QSharedMemory myBlock;
    QSystemSemaphore myJob;
    QSystemSemaphore myResult;
    int myExitCode = 0;
};

/// RV_FAKE_WORKER_FAULT, read once.
inline QByteArray fault()
{
    return qgetenv("RV_FAKE_WORKER_FAULT");
}

/// What a request meets before it is answered: "hang" never returns, "slow" waits
/// RV_FAKE_WORKER_DELAY_MS milliseconds (default 500).
inline void delayAnswer(const QByteArray &theFault)
{
    if (theFault == "hang")
        for (;;)
            QThread::sleep(1000);
    if (theFault == "slow") {
        bool delayOk = false;
        const int delay = qEnvironmentVariableIntValue("RV_FAKE_WORKER_DELAY_MS", &delayOk);
        QThread::msleep(delayOk ? delay : 500);
    }
}

} // namespace RVWorkerProgram
