/*
 * Cancellation is cooperative: cancel() only sets a mutex-guarded flag and emits a signal, so both
 * the destructor and waitAndProcessEvents() last until run() returns by itself.
 */
#include "core/jobs/RVThread.h"

#include "core/log/RVCoreLog.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
const unsigned long POLL_MS = 10;
}

RVThread::RVThread(QObject *theParent)
    : QThread(theParent)
    , myCancelled(false)
    , mySuccess(0)
{
}

RVThread::~RVThread()
{
    // Destroying a running QThread aborts the process.
    if (isRunning())
        RVThread::cancel();
    // Returns at once when the thread was never started or has already finished.
    wait();
}

bool RVThread::cancelled() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return myCancelled;
}

void RVThread::cancel()
{
    qCWarning(rvCoreLog) << "#### RVThread::cancel() ####";
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        myCancelled = true;
    }
    // Emitted unlocked: a receiver may ask cancelled() at once.
    emit threadCancelled(true);
}

void RVThread::waitAndProcessEvents()
{
    while (isRunning()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Without this pause the loop would keep a core busy.
        QThread::msleep(POLL_MS);
    }
    wait();
}
