/*
 * Combines the resources of listed jobs, asking each job anew on every call.
 */
#include "core/jobs/RVBackgroundJobList.h"

#include "core/jobs/RVBackgroundJob.h"

RVBackgroundJobList::RVBackgroundJobList() = default;

RVBackgroundJobList::RVBackgroundJobList(const QList<RVBackgroundJob *> &theJobs)
    : QList<RVBackgroundJob *>(theJobs)
{
}

RVBackgroundJobList::~RVBackgroundJobList() = default;

RVResourceIDSet RVBackgroundJobList::resources() const
{
    RVResourceIDSet all;
    // Each pointer must be non-null and its job still alive.
    for (const RVBackgroundJob *job : *this)
        all.unite(job->resources());
    return all;
}
