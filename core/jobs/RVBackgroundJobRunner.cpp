#include "core/jobs/RVBackgroundJobRunner.h"

#include "core/jobs/RVBackgroundJob.h"
#include "core/platform/RVPlatformIndependent.h"

#include <algorithm>

namespace {
const unsigned int TICK_MS = 100;
}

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
    waitUntilBatchIsEmpty();
    qDeleteAll(left);
}

void RVBackgroundJobRunner::scheduleJob(RVBackgroundJob *theJob)
{
    connect(theJob, &RVBackgroundJob::ping, this, &RVBackgroundJobRunner::ping);
    myJobs.append(theJob);
    theJob->schedule();
}

bool RVBackgroundJobRunner::allDone() const
{
    return myJobs.isEmpty() || isCanceled();
}

void RVBackgroundJobRunner::runOneTick()
{
    RVPlatformIndependent::instance()->msleep(TICK_MS);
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
    while (!allDone())
        runOneTick();
    if (isCanceled()) {
        markAllCanceled();
        waitUntilBatchIsEmpty();
    }
}

void RVBackgroundJobRunner::waitUntilBatchIsEmpty()
{
    while (!myJobs.isEmpty())
        runOneTick();
}

void RVBackgroundJobRunner::processCanceled()
{
    myCanceled.storeRelease(1);
}
