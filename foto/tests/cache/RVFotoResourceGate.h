/*
 * A background job that blocks the thread running it until another thread calls open(), which lets
 * a test decide when the photo's resources become free.
 */
#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "foto/model/RVFoto.h"

#include <condition_variable>
#include <mutex>

// Holds a photo's resources until opened, so loads of that photo wait behind it.
class RVFotoResourceGate : public RVBackgroundJob
{
public:
    explicit RVFotoResourceGate(const RVFoto &theFoto)
        : RVBackgroundJob(RVBackgroundJobPriorityNormal)
        , myFoto(theFoto)
    {
    }
    // Claiming exactly the photo's own resources is what makes other jobs for it wait.
    RVResourceIDSet resources() const override { return myFoto.resources(); }
    void open()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myOpen = true;
        myOpened.notify_all();
    }

protected:
    void doStuff() override
    {
        std::unique_lock<std::mutex> lock(myMutex);
        // Opening before the job starts also works, since the predicate is tested before waiting.
        myOpened.wait(lock, [this] { return myOpen; });
    }

private:
    const RVFoto myFoto;
    std::mutex myMutex;
    std::condition_variable myOpened;
    bool myOpen = false;
};
