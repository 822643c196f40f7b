/*
 * Races the first use of three registries and checks that each thread got the same object that
 * instance() returns afterwards. It runs only in a fresh process, since a registry created earlier
 * would leave nothing to race for.
 */
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/model/RVFotoRegistry.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "foto/status/RVFotoStatusRegistry.h"
#include "testsupport/RVTestChild.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// The first instance() of each registry, from 16 threads at once, makes one object.
TEST(RVFotoSingletonStart, FirstUseFromManyThreads)
{
    if (!RVTestChild::inFreshProcess())
        return;
    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    // Three slots for each of the 16 threads: thread 5 writes 15, 16 and 17. The size is fixed
    // beforehand and no slot is shared, so the writes need no lock; join() makes them visible to
    // the checks.
    std::vector<const void *> seen(48);
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t) {
        threads.emplace_back([&, t] {
            {
                std::unique_lock<std::mutex> lock(mutex);
                released.wait(lock, [&] { return go; });
            }
            seen[size_t(3 * t)] = RVFotoRegistry::instance();
            seen[size_t(3 * t + 1)] = RVFotoStatusRegistry::instance();
            seen[size_t(3 * t + 2)] = RVFotoParentChildRelationshipRegistry::instance();
            RVFotoStatusRegistry::instance()->isManifestated(RVFoto(RVFotoKeyFileInfo("/start/a.jpg", {})));
        });
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        go = true;
    }
    released.notify_all();
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < 16; ++t) {
        EXPECT_EQ(seen[size_t(3 * t)], RVFotoRegistry::instance());
        EXPECT_EQ(seen[size_t(3 * t + 1)], RVFotoStatusRegistry::instance());
        EXPECT_EQ(seen[size_t(3 * t + 2)], RVFotoParentChildRelationshipRegistry::instance());
    }
}

} // namespace
