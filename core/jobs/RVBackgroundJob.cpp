#include "core/jobs/RVBackgroundJob.h"

#include "core/jobs/RVBackgroundJobManager.h"

#include <QThread>

namespace {
// The runs in progress on this thread, innermost first, so that a job deleted by a slot
// that its own run() called is noticed by that run().
struct RunFrame
{
    const RVBackgroundJob *job;
    bool deleted;
    RunFrame *outer;
};
thread_local RunFrame *theInnermostRun = nullptr;

bool markDeletedOnThisThread(const RVBackgroundJob *theJob)
{
    bool found = false;
    for (RunFrame *frame = theInnermostRun; frame; frame = frame->outer) {
        if (frame->job == theJob) {
            frame->deleted = true;
            found = true;
        }
    }
    return found;
}
} // namespace

RVBackgroundJob::RVBackgroundJob(RVBackgroundJobPriority thePriority)
    : QObject(nullptr)
    , myState(Waiting)
    , myPriority(thePriority)
    , myIsScheduled(0)
    , myHolds(0)
    , myQueueManager(nullptr)
    , myNextIncoming(nullptr)
    , myWaitingEntry(nullptr)
{
}

RVBackgroundJob::~RVBackgroundJob()
{
    disconnect(this, nullptr, nullptr, nullptr);
    if (markDeletedOnThisThread(this))
        return;
    RVBackgroundJobManager::forgetWaitingJob(this);
    // Another thread may still be in the last steps of run(); they only touch this base.
    while (myHolds.loadAcquire() > 0)
        QThread::yieldCurrentThread();
}

bool RVBackgroundJob::isFinished() const
{
    const int state = myState.loadAcquire();
    return (state == Done || state == Cancelled) && myHolds.loadAcquire() == 0;
}

void RVBackgroundJob::waitUntilReleased() const
{
    while (!isFinished())
        QThread::yieldCurrentThread();
}

void RVBackgroundJob::run()
{
    runAndRelease(0);
}

void RVBackgroundJob::runAndRelease(int theHolds)
{
    myHolds.ref();
    RunFrame frame {this, false, theInnermostRun};
    theInnermostRun = &frame;
    if (myState.testAndSetOrdered(Waiting, Running)) {
        doStuff();
        myState.storeRelease(Done);
        emit jobDone(this);
    }
    if (!frame.deleted)
        emit jobFinished(this);
    theInnermostRun = frame.outer;
    if (!frame.deleted)
        myHolds.fetchAndSubOrdered(theHolds + 1);
}

void RVBackgroundJob::schedule()
{
    if (myPriority != RVBackgroundJobPriorityImmediate) {
        scheduleSafely();
        return;
    }
    RVBackgroundJobManager *manager = RVBackgroundJobManager::instance();
    if (manager->runNowIfFree(this))
        return;
    scheduleSafely();
    RVBackgroundJobManager::waitHelping(this);
}

void RVBackgroundJob::scheduleSafely()
{
    // Handing over is the last touch: a pool thread may run and its creator delete the job
    // before scheduleJob() has returned.
    if (myIsScheduled.testAndSetOrdered(0, 1))
        RVBackgroundJobManager::instance()->scheduleJob(this);
}

int RVBackgroundJob::countPings()
{
    return 1;
}

RVResourceIDSet RVBackgroundJob::resources() const
{
    return RVResourceIDSet();
}

void RVBackgroundJob::markCancelled()
{
    myState.storeRelease(Cancelled);
}
