#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "core/jobs/RVResourceSlotTable_p.h"

#include <QVarLengthArray>

#include <map>
#include <memory_resource>

class RVBackgroundJobManager;
struct RVBackgroundJobEntry;

// Waiting jobs that could be taken now, by queue position.
using RVRunnableJobs = std::pmr::map<qint64, RVBackgroundJobEntry *>;

// A scheduled job as the manager sees it: priority and resources copied when it was
// scheduled, so the job is never asked again once it has run.
struct RVBackgroundJobEntry
{
    RVBackgroundJobEntry(RVBackgroundJobManager *theManager, RVBackgroundJob *theJob, int theLevel, int theResources)
        : manager(theManager)
        , job(theJob)
        , level(theLevel)
        , links(theResources)
    {
    }

    RVBackgroundJobManager *manager;
    RVBackgroundJob *job;
    int level;                                // own priority
    QVarLengthArray<RVResourceLink, 3> links; // never resized: the slots' queues point into it
    qint64 position = 0;                      // queue order
    int runnableLevel = -1;                   // effective priority while it could be taken, else -1
    RVRunnableJobs::iterator runnablePlace;   // its place among those jobs, while it could be taken
};
