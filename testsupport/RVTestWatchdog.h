#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

/// Ends the test process when the scope it guards has not ended within theSeconds, so that a
/// deadlock fails the test at once instead of hanging the suite.
class RVTestWatchdog
{
public:
    explicit RVTestWatchdog(int theSeconds = 60)
        : myThread([this, theSeconds] {
            std::unique_lock<std::mutex> lock(myMutex);
            if (!myEnded.wait_for(lock, std::chrono::seconds(theSeconds), [this] { return myDone; })) {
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
