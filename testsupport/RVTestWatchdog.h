#pragma once

#include "testsupport/RVCpuTime.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

/// Ends the test process when the scope it guards has not ended within theSeconds while the
/// process stands still, so that a deadlock fails the test at once instead of hanging the
/// suite. A process that still computes past theSeconds is slowed by a loaded machine, not
/// deadlocked: it is given up to four times as long.
class RVTestWatchdog
{
public:
    explicit RVTestWatchdog(int theSeconds = 60)
        : myThread([this, theSeconds] {
            std::unique_lock<std::mutex> lock(myMutex);
            const auto done = [this] { return myDone; };
            const auto waitFor = [&](int theMs) {
                return myEnded.wait_for(lock, std::chrono::milliseconds(theMs), done);
            };
            if (!rvWaitWhileComputing(theSeconds * 1000, waitFor, [] { return rvProcessCpuMilliseconds(); })) {
                std::fprintf(stderr, "RVTestWatchdog -- not done after %d s, probably a deadlock\n", theSeconds);
                std::abort();
            }
        })
    {
    }

    ~RVTestWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(myMutex);
            myDone = true;
        }
        myEnded.notify_all();
        myThread.join();
    }

    RVTestWatchdog(const RVTestWatchdog &) = delete;
    RVTestWatchdog &operator=(const RVTestWatchdog &) = delete;

private:
    std::mutex myMutex;
    std::condition_variable myEnded;
    bool myDone = false;
    std::thread myThread;
};
