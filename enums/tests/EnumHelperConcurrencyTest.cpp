/*
 * Checks that a key table may be read for the first time by many threads at once. Sixteen threads
 * wait at a common gate, then decode and encode the same texts, and each must arrive at the
 * checksum that a later single-threaded run gives.
 */
#include "enums/EnumHelper.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

// A table that no other test reads, so the threads below race for its first build.
enum RVRaceOrientation : qint32 {};
RV_ENUM_TABLE(RaceOrientation, EnumHelper::UpperCase, "portrait", 0, {"portrait", 1}, {"landscape", 2},
              {"quadratic", 4}, {"slim", 8}, {"large", 16}, {"hoch", 1})

namespace {

const char *const theTexts[] = {"portrait", "Landscape ", "quadratic,slim", "x", "", "LARGE,hoch,,", "slim"};

// Folds each result into a running sum, multiplied by 31, so both a wrong value and a wrong order
// change it.
quint64 mixedWork(int theRounds)
{
    quint64 sum = 0;
    for (int i = 0; i < theRounds; ++i) {
        const QString text = QString::fromLatin1(theTexts[i % 7]);
        const RVRaceOrientation value = EnumHelper::decodeRaceOrientation(text);
        sum = sum * 31 + quint32(value);
        sum = sum * 31 + uint(qHash(EnumHelper::encodeRaceOrientation(value)));
        sum = sum * 31 + uint(qHash(EnumHelper::encodeExclusiveRaceOrientation(RVRaceOrientation(i & 31))));
    }
    return sum;
}

TEST(EnumHelperConcurrency, FirstReadFromSixteenThreadsAtOnce)
{
    constexpr int threadCount = 16;
    constexpr int rounds = 1000000 / threadCount;

    std::mutex mutex;
    std::condition_variable released;
    int waiting = 0;
    bool go = false;
    std::vector<quint64> results(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            {
                std::unique_lock<std::mutex> lock(mutex);
                ++waiting;
                released.notify_all();
                released.wait(lock, [&] { return go; });
            }
            results[t] = mixedWork(rounds);
        });
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The gate opens only once all threads wait, so they reach the unbuilt table together.
        released.wait(lock, [&] { return waiting == threadCount; });
        go = true;
    }
    released.notify_all();
    for (auto &thread : threads)
        thread.join();

    // Computed after the joins; done earlier, this call would build the table and leave no race to
    // test.
    const quint64 reference = mixedWork(rounds);
    for (int t = 0; t < threadCount; ++t)
        EXPECT_EQ(results[t], reference) << "thread " << t;
}

} // namespace
