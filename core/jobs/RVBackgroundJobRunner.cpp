/*
 * Keeps a batch of jobs from scheduling until they report finished. waitUntil() drops finished
 * jobs and sleeps on the manager's event count, while processCanceled() sets a flag and raises an
 * event so that a sleeping waiter looks again. Only that flag is atomic; myJobs is used without a
 * lock.
 */
#include "core/jobs/RVBackgroundJobRunner.h"

#include "core/jobs/RVBackgroundJob.h"
#include "core/jobs/RVBackgroundJobManager.h"

#include <algorithm>

RVBackgroundJobRunner::RVBackgroundJobRunner()
    : QObject(nullptr)
    , myCanceled(0)
{
}

RVBackgroundJobRunner::~RVBackgroundJobRunner()
{
    // The manager may still hold these jobs: they go only once they are finished.
    const QList<RVBackgroundJob *> left = myJobs;
    markAllCanceled();
    waitUntil(true);
    // waitUntil() has emptied myJobs by now, so the copy taken at the start is what still names
    // the jobs.
    qDeleteAll(left);
}

void RVBackgroundJobRunner::scheduleJob(RVBackgroundJob *theJob)
{
    // Connected and listed before schedule(), so that no ping is missed when the job starts at
    // once.
    connect(theJob, &RVBackgroundJob::ping, this, &RVBackgroundJobRunner::ping);
    myJobs.append(theJob);
    theJob->schedule();
}

bool RVBackgroundJobRunner::allDone() const
{
    return myJobs.isEmpty() || isCanceled();
}

void RVBackgroundJobRunner::dropFinished()
{
    myJobs.erase(
        std::remove_if(myJobs.begin(), myJobs.end(), [](const RVBackgroundJob *job) { return job->isFinished(); }),
        myJobs.end());
}

void RVBackgroundJobRunner::markAllCanceled()
{
    for (RVBackgroundJob *job : qAsConst(myJobs))
        job->markCancelled();
}

void RVBackgroundJobRunner::wait()
{
    waitUntil(false);
    // When the cancel came after the last job finished, the batch is empty and both calls do
    // nothing.
    if (isCanceled()) {
        markAllCanceled();
        waitUntil(true);
    }
}

void RVBackgroundJobRunner::waitUntil(bool theUntilEmpty)
{
    forever {
        // Read before looking: a job that ends after the look moves the count on.
        const quint64 seen = RVBackgroundJobManager::jobEvents();
        dropFinished();
        if (myJobs.isEmpty() || (!theUntilEmpty && isCanceled()))
            return;
        RVBackgroundJobManager::waitForJobEvent(seen);
    }
}

void RVBackgroundJobRunner::processCanceled()
{
    // The flag goes first: a waiter woken by the event must already see it, or it would sleep
    // again.
    myCanceled.storeRelease(1);
    RVBackgroundJobManager::notifyJobEvent();
}
