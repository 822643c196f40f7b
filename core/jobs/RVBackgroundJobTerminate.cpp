#include "RVBackgroundJobTerminate.h"

RVBackgroundJobTerminate::RVBackgroundJobTerminate()
    : RVBackgroundJob(RVBackgroundJobPriority(3))
{
}

void RVBackgroundJobTerminate::doStuff()
{
}
