/*
 * Runs sixteen threads against one shared renderer cache and one instruction factory, mixing
 * painting, invalidating, clearing and registering holiday caches at random. The threads share
 * three designs and two atomic counters, while the composition, random generator and holiday cache
 * are local to a thread. Meanwhile the main thread runs the event loop through waitUntil until the
 * last thread has counted itself finished. The cache size is compared with its limit only after
 * the threads are joined and the job manager has been waited for.
 */
#include "core/jobs/RVBackgroundJobManager.h"
#include "testsupport/RVFakeHolidayCache.h"
#include "xml/calendar/RVSVGCompilerInstructionsFactory.h"
#include "xml/tests/svg/RVSVGRenderTestSupport.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// Sixteen threads paint, invalidate, clear and change compositions for a bounded time;
// the renderer cache, the instruction factory and the job pool must neither deadlock nor
// race (the sanitizers and the debug lock-order check watch).
TEST(RVSVGRenderStressTest, PaintInvalidateAndClearFromManyThreads)
{
    RVSVGImageCalendar *plain = keptImage(squareSvg("#ff0000"));
    RVSVGImageCalendar *declared = keptImage(squareSvg("#00ff00", "width=\"200mm\" height=\"100mm\""));
    RVSVGImageCalendar *calendar = keptImage(squareSvg("#0000ff"));
    RVSVGCompilerInstructionsFactory *factory = RVSVGCompilerInstructionsFactory::instance();
    RVSVGImageRendererCache *cache = RVSVGImageRendererCache::instance();

    const int threadCount = 16;
    const qint64 runMilliseconds = 1500;
    std::atomic<int> finished {0};
    std::atomic<long> operations {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            // A fixed seed per thread repeats that thread's random numbers in a later run, though
            // the interleaving of the threads still varies.
            QRandomGenerator random(quint32(1000 + t));
            RVFakeHolidayCache holidays;
            holidays.setTexts(QDate(2024, 3, 8), {QStringLiteral("Weltfrauentag")});
            bool registered = false;
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < runMilliseconds) {
                RVSVGComposition composition(t % 3 == 0 ? plain : (t % 3 == 1 ? declared : calendar));
                if (composition.svgImage() == calendar)
                    composition.setStartDate(QDate(2024, 1 + int(random.bounded(3)), 1));
                const RVBackgroundJobPriority priorities[] = {RVBackgroundJobPriorityLowest,
                                                              RVBackgroundJobPriorityImmediate,
                                                              RVSVGImageRendererCache::ourUncachedPriority};
                // The draw gives 0 to 8: painting gets three of the nine values, and only 8
                // reaches the default branch.
                switch (random.bounded(9)) {
                case 0:
                case 1:
                case 2:
                    paintComposition(composition, priorities[random.bounded(3)], QSize(16, 16));
                    break;
                case 3:
                    cache->invalidate(composition);
                    break;
                case 4:
                    // About one pass in 72 (1/9 times 1/8) clears the factory; the other passes
                    // through this case do nothing but still count as operations.
                    if (random.bounded(8) == 0)
                        factory->clearCache();
                    break;
                case 5:
                    composition.ratio();
                    break;
                case 6:
                    factory->instructions(QDate(2024, 3, 1), composition.holidayConfig());
                    break;
                case 7:
                    if (registered)
                        factory->removeHolidayCache(&holidays);
                    else
                        factory->addHolidayCache(&holidays);
                    registered = !registered;
                    break;
                default:
                    composition.setCustomCssSheet(QStringLiteral("custom%1").arg(random.bounded(2)));
                    break;
                }
                ++operations;
            }
            // The holiday cache is a local of this lambda, so it has to be unregistered before the
            // thread returns, or the factory could be left with a pointer to a destroyed object.
            if (registered)
                factory->removeHolidayCache(&holidays);
            ++finished;
        });
    }
    // The main thread keeps deleting finished jobs meanwhile; a deadlock fails the test
    // instead of hanging the suite.
    const bool done = waitUntil([&] { return finished.load() == threadCount; }, 120000);
    // Joining a stuck thread would block, and destroying a joinable std::thread calls
    // std::terminate, so the failure is recorded first and the process then aborts.
    if (!done) {
        ADD_FAILURE() << "deadlock: " << threadCount - finished.load() << " threads still busy";
        std::abort();
    }
    for (std::thread &thread : threads)
        thread.join();
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60);
    QCoreApplication::processEvents();
    EXPECT_GT(operations.load(), threadCount);
    EXPECT_LE(cache->currentCacheSize(), cache->maximumCacheSize());
}

} // namespace
