#include "core/jobs/RVBackgroundJobDisposal.h"

#include "core/jobs/RVBackgroundJob.h"

void RVBackgroundJobDisposal::scheduleAndDelete(RVBackgroundJob *theJob)
{
    if (theJob->priority() >= RVBackgroundJobPriorityImmediate) {
        // schedule() waits for it, possibly run by a pool thread, and reads the job until it
        // returns: a slot on jobFinished would delete it under the waiting caller.
        theJob->schedule();
        theJob->waitUntilReleased();
        delete theJob;
        return;
    }
    QObject::connect(
        theJob, &RVBackgroundJob::jobFinished, theJob, [](RVBackgroundJob *theFinished) { delete theFinished; },
        Qt::DirectConnection);
    theJob->schedule();
}
