#pragma once

#include "rvcore_export.h"

class RVBackgroundJob;

/*
 * For jobs nobody waits for: the manager never deletes a job, and the one safe moment to do
 * it is a slot on jobFinished in the job's own thread (earlier, a pool thread taking the job
 * may still reach its doStuff). An immediate job is waited for by its caller, which deletes
 * it once schedule() returns.
 */
class RVCORE_EXPORT RVBackgroundJobDisposal
{
public:
    /// Schedules theJob and deletes it once it has finished.
    static void scheduleAndDelete(RVBackgroundJob *theJob);

private:
    RVBackgroundJobDisposal() = delete;
};
