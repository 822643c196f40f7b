/*
 * A job with an empty body, created with high priority.
 */
#include "core/jobs/RVBackgroundJobTerminate.h"

RVBackgroundJobTerminate::RVBackgroundJobTerminate()
    : RVBackgroundJob(RVBackgroundJobPriorityHigh)
{
}

void RVBackgroundJobTerminate::doStuff()
{
}
