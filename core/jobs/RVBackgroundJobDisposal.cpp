#include "core/jobs/RVBackgroundJobDisposal.h"

#include "core/jobs/RVBackgroundJob.h"

void RVBackgroundJobDisposal::scheduleAndDelete(RVBackgroundJob *theJob)
{
    QObject::connect(
        theJob, &RVBackgroundJob::jobFinished, theJob, [](RVBackgroundJob *theFinished) { delete theFinished; },
        Qt::DirectConnection);
    theJob->schedule();
}
