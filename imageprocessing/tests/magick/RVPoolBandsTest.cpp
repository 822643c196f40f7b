#include "imageprocessing/magick/RVPoolBands.h"

#include "core/jobs/RVBackgroundJob.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Each band runs once, and run() returns only when all are done, on the pool or not.
TEST(RVPoolBandsTest, EveryBandRunsOnceBeforeRunReturns)
{
    for (const int count : {0, 1, 2, 7, 40}) {
        std::vector<std::atomic<int>> runs(size_t(count) + 1);
        std::mutex mutex;
        std::vector<std::thread::id> threads;
        RVPoolBands::run(count, [&](int theBand) {
            ASSERT_GE(theBand, 0);
            ASSERT_LT(theBand, count);
            // Long enough for helpers to join in.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++runs[size_t(theBand)];
            const std::lock_guard<std::mutex> lock(mutex);
            threads.push_back(std::this_thread::get_id());
        });
        for (int band = 0; band < count; ++band)
            EXPECT_EQ(runs[size_t(band)].load(), 1) << band << " of " << count;
        EXPECT_EQ(threads.size(), size_t(count));
        if (count == 1) {
            EXPECT_EQ(threads.front(), std::this_thread::get_id());
        }
    }
}

namespace {

// Holds a pool thread until the gate opens.
class BlockingJob : public RVBackgroundJob
{
public:
    BlockingJob(RVTestGate theGate, std::atomic<int> &theStarted)
        : RVBackgroundJob(RVBackgroundJobPriorityHigh)
        , myGate(std::move(theGate))
        , myStarted(theStarted)
    {
    }

protected:
    void doStuff() override
    {
        ++myStarted;
        myGate.hold();
    }

private:
    const RVTestGate myGate;
    std::atomic<int> &myStarted;
};

} // namespace

// With every pool thread busy, the caller does all bands itself rather than wait for helpers.
TEST(RVPoolBandsTest, ABusyPoolLeavesEveryBandToTheCaller)
{
    RVBackgroundJobManager *manager = RVBackgroundJobManager::instance();
    std::atomic<int> started {0};
    std::vector<RVTestGate> gates(size_t(RVBackgroundJobManager::poolSize()));
    std::vector<std::unique_ptr<BlockingJob>> blockers;
    for (const RVTestGate &gate : gates) {
        blockers.push_back(std::make_unique<BlockingJob>(gate, started));
        blockers.back()->schedule();
    }
    for (const RVTestGate &gate : gates)
        gate.waitUntilReached();
    ASSERT_EQ(started.load(), int(gates.size()));

    std::vector<std::thread::id> threads;
    RVPoolBands::run(6, [&](int) { threads.push_back(std::this_thread::get_id()); });
    EXPECT_EQ(threads, std::vector<std::thread::id>(6, std::this_thread::get_id()));

    for (const RVTestGate &gate : gates)
        gate.release();
    for (const std::unique_ptr<BlockingJob> &job : blockers)
        manager->enforceASAPExecution(job.get());
    // The helpers that found no band left finish as well.
    manager->waitUntilNoJobIsWaitingOrRunning(60);
    EXPECT_TRUE(manager->isNoJobWaiting());
}
