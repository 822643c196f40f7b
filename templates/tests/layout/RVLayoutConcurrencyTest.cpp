/*
 * Runs many threads at once, first against the shared registry of distributors and then against a
 * single distributor. The threads count their good answers in an atomic, and the total is compared
 * with the number of calls after the parallel run. The first test also compares the distributors
 * found by pointer, the second the size of the list after all the reordering.
 */
#include "templates/layout/RVLayoutDistributor.h"
#include "templates/layout/RVLayoutDistributorRegistry.h"
#include "templates/tests/layout/RVLayoutFixtures.h"
#include "testsupport/RVTestWatchdog.h"
#include "testsupport/RVThreadsTogether.h"

#include <atomic>
#include <gtest/gtest.h>

using namespace RVLayoutFixtures;

namespace {
// Sixteen threads cover the eight pairs of four strategies and two example settings twice, so two
// threads look up each pair.
const int THREADS = 16;
const int FINDERS = 8;
const int CALLS = 200;
} // namespace

/// First lookups race: one object per pair, and each one answers.
TEST(RVLayoutConcurrency, FindManagerFromManyThreads)
{
    const RVTestWatchdog watchdog;
    RVLayoutSet layouts;
    layouts.add(QStringLiteral("two"), Shape(1, 1));
    layouts.add(QStringLiteral("trip example"), Shape(1, 1).in({"Reise"}).asExample());
    const RVLayoutStrategy strategies[] = {
        RVLayoutStrategy(LAYOUT_NONE),
        RVLayoutStrategy(LAYOUT_TEXTS),
        RVLayoutStrategy(LAYOUT_NONE, RVThematicCategorySet(QStringList {QStringLiteral("Reise")})),
        RVLayoutStrategy(LAYOUT_PANORAMA, RVThematicCategorySet(QStringList {QStringLiteral("Reise")})),
    };
    RVLayoutDistributor *found[THREADS] = {};
    std::atomic<int> answered {0};
    rvRunTogether(THREADS, [&](int theIndex) {
        // The index modulo 4 chooses the strategy and the next bit the examples switch: thread 6
        // gets strategy 2 with examples, and so does thread 14.
        RVLayoutDistributor *distributor = RVLayoutDistributorRegistry::instance()->findManager(
            product(), strategies[theIndex % 4], (theIndex / 4) % 2 == 1);
        // Each thread writes its own slot, so the array needs no lock.
        found[theIndex] = distributor;
        if (distributor && distributor->findLayout(1, 1, true))
            ++answered;
    });
    EXPECT_EQ(answered.load(), THREADS);
    for (int i = 0; i < THREADS; ++i) {
        EXPECT_EQ(found[i], found[i % 8]) << i;
        // Without variants, examples give the normal distributor.
        if (i % 4 < 2) {
            EXPECT_EQ(found[i], found[i % 4]) << i;
        }
    }
    EXPECT_NE(found[2], found[6]);
    EXPECT_NE(found[0], found[1]);
}

/// findLayout reorders the lists under the distributor's lock: every call gets a layout.
TEST(RVLayoutConcurrency, FindLayoutOnOneDistributor)
{
    const RVTestWatchdog watchdog;
    RVLayoutSet layouts;
    for (int portrait = 0; portrait <= 3; ++portrait) {
        layouts.add(QStringLiteral("three, %1 portrait").arg(portrait), Shape(portrait, 3 - portrait));
        layouts.add(QStringLiteral("three, %1 portrait again").arg(portrait), Shape(portrait, 3 - portrait));
    }
    RVLayoutDistributor distributor(product(), RVLayoutStrategy(), AUTO_BOOK_NONE, RVPageType(PAGE_TYPE_NORMAL));
    std::atomic<int> answered {0};
    rvRunTogether(FINDERS, [&](int theIndex) {
        for (int call = 0; call < CALLS; ++call) {
            // Thread and call together vary the mix: thread 5 on call 2 asks for 7 % 4 = 3
            // portrait and 0 landscape photos.
            const int portrait = (theIndex + call) % 4;
            const RVTemplate *layout = distributor.findLayout(portrait, 3 - portrait, theIndex % 2 == 0);
            if (layout && layout->countFotos() == 3)
                ++answered;
            // The results are dropped; these calls use the lists while other threads reorder them.
            distributor.findLayouts(portrait, 3 - portrait, 0, true, true);
            distributor.maxCountImagesPerLayout();
        }
    });
    EXPECT_EQ(answered.load(), FINDERS * CALLS);
    // Four mixes with two layouts each: the list still has its 8 entries after all the reordering.
    EXPECT_EQ(distributor.templates(3).size(), 8);
}
