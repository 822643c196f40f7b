#include "calendar/holidays/RVCalendariumHolidayCache.h"
#include "calendar/schemas/RVCalendariumColorSchemaListModel.h"
#include "calendar/schemas/RVCalendariumLayoutSchemaListModel.h"
#include "calendar/tests/holidays/RVCountingHolidayCache.h"
#include "testsupport/RVTestChild.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

const int THREADS = 16;

// Runs theWork on THREADS threads that start together and joins them.
template <typename Work>
void onThreads(Work theWork)
{
    std::atomic<int> waiting {THREADS};
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            --waiting;
            while (waiting.load() > 0)
                std::this_thread::yield();
            theWork(t);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace

TEST(RVCalendarConcurrency, TheHolidayCacheFillsEachYearOnceFromManyThreads)
{
    RVCountingHolidayCache cache;
    const RVCalendariumHolidayConfig provinces[] = {RVCountingHolidayCache::config(QStringLiteral("Bayern")),
                                                    RVCountingHolidayCache::config(QStringLiteral("Berlin"))};
    std::atomic<int> wrong {0};
    onThreads([&](int theThread) {
        for (QDate day(2024, 1, 1); day.year() < 2027; day = day.addDays(1)) {
            const RVCalendariumHolidayConfig &config = provinces[(theThread + day.day()) % 2];
            const QStringList texts = cache.descriptions(day, config);
            if (texts.size() != (day.dayOfYear() == 1 ? 1 : day.month() == 10 && day.day() == 3 ? 3 : 0))
                ++wrong;
        }
    });
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(cache.calls(), 6);
}

// The first calls of every singleton come from many threads at once: one object each, and
// the schema lists live in the GUI thread, where views use them.
TEST(RVCalendarConcurrency, FirstInstancesFromManyThreads)
{
    if (!RVTestChild::inFreshProcess())
        return;
    std::vector<const void *> seen(THREADS * 3);
    onThreads([&](int theThread) {
        seen[theThread * 3] = RVCalendariumColorSchemaListModel::instance();
        seen[theThread * 3 + 1] = RVCalendariumLayoutSchemaListModel::instance();
        seen[theThread * 3 + 2] = RVCalendariumHolidayCache::instance();
    });
    for (int t = 0; t < THREADS; ++t) {
        EXPECT_EQ(seen[t * 3], RVCalendariumColorSchemaListModel::instance());
        EXPECT_EQ(seen[t * 3 + 1], RVCalendariumLayoutSchemaListModel::instance());
        EXPECT_EQ(seen[t * 3 + 2], RVCalendariumHolidayCache::instance());
    }
    EXPECT_EQ(RVCalendariumColorSchemaListModel::instance()->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(RVCalendariumLayoutSchemaListModel::instance()->thread(), QCoreApplication::instance()->thread());
    EXPECT_GT(RVCalendariumColorSchemaListModel::instance()->rowCount(), 0);
    EXPECT_GT(RVCalendariumLayoutSchemaListModel::instance()->rowCount(), 0);
}
