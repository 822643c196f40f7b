#pragma once

#include "RVBackgroundJob.h"

#include <QVector>

#include <deque>

struct RVResourceSlot;

// A scheduled job as the manager sees it: priority and resources copied when it was
// scheduled, so the job is never asked again once it has run.
struct RVBackgroundJobEntry
{
    RVBackgroundJob *job;
    int level; // own priority, 0 to 4
    QVector<RVResourceSlot *> resourceSlots;
    qint64 position; // queue order
    int readyLevel;  // effective priority while ready, else -1
};

// Everything the manager knows about one resource.
struct RVResourceSlot
{
    RVResourceID id;
    std::deque<RVBackgroundJobEntry *> waiting; // in queue order
    int priorityCounts[5] = {};                 // of scheduled jobs not yet finished
    int holders = 0;                            // running jobs, nested ones included

    int highestPriority() const
    {
        for (int level = 4; level >= 0; --level) {
            if (priorityCounts[level] > 0)
                return level;
        }
        return -1;
    }
    bool isUnused() const { return waiting.empty() && holders == 0 && highestPriority() < 0; }
};
