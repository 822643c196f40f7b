/*
 * Checks the lock levels that RVLockOrder records for each thread: scopes set the held level and
 * give it back when they end, a thread may take a level only in the fixed order, and a debug build
 * aborts on a breach.
 */
#include "core/jobs/RVLockOrder.h"

#include <QtGlobal>

#include <gtest/gtest.h>
#include <thread>

TEST(RVLockOrderTest, LevelsNestOnlyDownwardsPerThread)
{
    EXPECT_EQ(RVLockOrder::heldLevel(), RVLockOrder::NONE);
    {
        const RVLockOrder::Scope renderer(RVLockOrder::RENDERER_CACHE);
        const RVLockOrder::Scope css(RVLockOrder::CSS_SHEET_CACHE);
        EXPECT_TRUE(RVLockOrder::mayTake(RVLockOrder::CSS_SHEET_REGISTRY));
        EXPECT_FALSE(RVLockOrder::mayTake(RVLockOrder::DOCUMENT_CACHE));
        EXPECT_FALSE(RVLockOrder::mayTake(RVLockOrder::INSTRUCTION_FACTORY));
        // The new thread holds no level, so it may take the one this thread holds.
        std::thread([] { EXPECT_TRUE(RVLockOrder::mayTake(RVLockOrder::RENDERER_CACHE)); }).join();
    }
    EXPECT_EQ(RVLockOrder::heldLevel(), RVLockOrder::NONE);
}

#ifndef QT_NO_DEBUG
TEST(RVLockOrderDeathTest, ALockTakenAgainstTheOrderAbortsADebugBuild)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            const RVLockOrder::Scope registry(RVLockOrder::CSS_SHEET_REGISTRY);
            const RVLockOrder::Scope renderer(RVLockOrder::RENDERER_CACHE);
        },
        "against their order");
}
#endif
