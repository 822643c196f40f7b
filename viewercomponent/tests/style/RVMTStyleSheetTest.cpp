/*
 * Checks that four threads racing for the first RVMTStyleSheet::instance() all receive the same
 * object, whose style sheet starts out empty. The race needs a fresh process, since a first call
 * happens only once in each.
 */
#include "viewercomponent/style/RVMTStyleSheet.h"

#include "testsupport/RVTestChild.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(RVMTStyleSheetTest, OneInstanceHoweverManyThreadsAskFirst)
{
    if (!RVTestChild::inFreshProcess())
        return;
    std::atomic<int> ready {0};
    RVMTStyleSheet *seen[4] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&ready, &seen, i] {
            ++ready;
            // Spinning until all four have arrived brings the instance() calls as close together
            // as possible.
            while (ready < 4) { }
            seen[i] = RVMTStyleSheet::instance();
        });
    for (std::thread &thread : threads)
        thread.join();
    for (RVMTStyleSheet *instance : seen)
        EXPECT_EQ(instance, seen[0]);
    EXPECT_EQ(RVMTStyleSheet::instance(), seen[0]);
    EXPECT_TRUE(seen[0]->styleSheet().isEmpty());
}
