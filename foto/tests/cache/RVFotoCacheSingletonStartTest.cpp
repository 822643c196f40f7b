/*
 * Sixteen threads wait on one condition variable, and raising a shared flag releases them to make
 * the caches' first requests together. Each thread records the singleton addresses it saw and the
 * outcome of its metadata and thumbnail requests in its own array slot. The main thread joins
 * them, waits for the job manager to go idle, and only then compares the slots with the instances
 * it gets itself.
 */
#include "core/jobs/RVBackgroundJobManager.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/cache/RVMicroThumbnailCache.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/notification/RVFotoChangeDispatcher.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <array>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The caches' first instance() calls, and with them the metadata cache's one-time exiv2
// set-up, from 16 threads at once: one object each, and every first request answered.
TEST(RVFotoSingletonStart, CachesFromManyThreads)
{
    // Singletons already built by an earlier test would leave no first call to race for, so the
    // body runs only where this returns true.
    if (!RVTestChild::inFreshProcess())
        return;
    const int THREADS = 16;
    RVTestTree tree;
    std::vector<RVFoto> fotos;
    // One file per thread, alternating between two pictures: t = 0 copies the gps one to s0.jpg, t
    // = 1 the Canon one to s1.jpg.
    for (int t = 0; t < THREADS; ++t)
        fotos.push_back(RVFoto(RVFotoKeyFileInfo(
            tree.copyPhoto(t % 2 ? "Canon_40D.jpg" : "gps/DSCN0040.jpg", QString("s%1.jpg").arg(t)), {})));
    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    // Sized before any thread starts and indexed by t, so the threads write separate elements and
    // need no lock.
    std::vector<std::array<const void *, 3>> seen(THREADS);
    std::vector<QSize> sizes(THREADS);
    std::vector<char> metaData(THREADS); // not vector<bool>: its bits share words across threads
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            {
                std::unique_lock<std::mutex> lock(mutex);
                // The predicate also covers a thread that arrives after notify_all: it finds go
                // already true and does not block.
                released.wait(lock, [&] { return go; });
            }
            seen[size_t(t)] = {RVFotoCacheManager::instance(), RVFotoChangeDispatcher::instance(),
                               RVMicroThumbnailCache::instance()};
            metaData[size_t(t)] = RVFotoAccess::metaData(fotos[size_t(t)]).isValid();
            sizes[size_t(t)] = RVFotoAccess::thumbnail(fotos[size_t(t)], RVBackgroundJobPriorityImmediate).size();
        });
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        go = true;
    }
    released.notify_all();
    // Joining makes the threads' writes visible here, so the slots can be read without the mutex.
    for (std::thread &thread : threads)
        thread.join();
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(300);
    const std::array<const void *, 3> expected = {RVFotoCacheManager::instance(), RVFotoChangeDispatcher::instance(),
                                                  RVMicroThumbnailCache::instance()};
    for (int t = 0; t < THREADS; ++t) {
        EXPECT_EQ(seen[size_t(t)], expected) << t;
        EXPECT_TRUE(metaData[size_t(t)]) << t;
        EXPECT_EQ(sizes[size_t(t)].width(), FOTO_CACHE_SIZE_THUMB.width()) << t;
    }
}

} // namespace
