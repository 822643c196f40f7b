#include "calendar/events/RVCalendarEventRegistry.h"
#include "calendar/holidays/RVCalendariumHolidayCache.h"
#include "calendar/schemas/RVCalendariumColorSchemaListModel.h"
#include "calendar/schemas/RVCalendariumLayoutSchemaListModel.h"
#include "calendar/tests/holidays/RVCountingHolidayCache.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVThreadsTogether.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

const int THREADS = 16;

} // namespace

TEST(RVCalendarConcurrency, TheHolidayCacheFillsEachYearOnceFromManyThreads)
{
    RVCountingHolidayCache cache;
    const RVCalendariumHolidayConfig provinces[] = {RVCountingHolidayCache::config(QStringLiteral("Bayern")),
                                                    RVCountingHolidayCache::config(QStringLiteral("Berlin"))};
    std::atomic<int> wrong {0};
    rvRunTogether(THREADS, [&](int theThread) {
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
    std::vector<const void *> seen(THREADS * 4);
    rvRunTogether(THREADS, [&](int theThread) {
        seen[theThread * 4] = RVCalendariumColorSchemaListModel::instance();
        seen[theThread * 4 + 1] = RVCalendariumLayoutSchemaListModel::instance();
        seen[theThread * 4 + 2] = RVCalendariumHolidayCache::instance();
        seen[theThread * 4 + 3] = RVCalendarEventRegistry::instance();
    });
    for (int t = 0; t < THREADS; ++t) {
        EXPECT_EQ(seen[t * 4], RVCalendariumColorSchemaListModel::instance());
        EXPECT_EQ(seen[t * 4 + 1], RVCalendariumLayoutSchemaListModel::instance());
        EXPECT_EQ(seen[t * 4 + 2], RVCalendariumHolidayCache::instance());
        EXPECT_EQ(seen[t * 4 + 3], RVCalendarEventRegistry::instance());
    }
    EXPECT_EQ(RVCalendariumColorSchemaListModel::instance()->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(RVCalendariumLayoutSchemaListModel::instance()->thread(), QCoreApplication::instance()->thread());
    EXPECT_GT(RVCalendariumColorSchemaListModel::instance()->rowCount(), 0);
    EXPECT_GT(RVCalendariumLayoutSchemaListModel::instance()->rowCount(), 0);
}

// Renderers ask for the day's texts and picture on pool threads while the GUI thread
// replaces the events again and again.
TEST(RVCalendarConcurrency, EventsAreAskedWhileTheyAreReplaced)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
    RVTestTree tree;
    const QDateTime day(QDate(2015, 10, 3), QTime(0, 0));
    RVCalendarEvent pictured(QStringLiteral("Bild"), day, true, RVFoto());
    pictured.setFoto(QFileInfo(tree.copyPhoto(QStringLiteral("orientation/landscape_3.jpg"))));
    const RVCalendarEventList lists[] = {
        {pictured, RVCalendarEvent(QStringLiteral("Text"), day, true, RVFoto())},
        {RVCalendarEvent(QStringLiteral("Text"), day, true, RVFoto()), pictured},
    };
    ASSERT_TRUE(registry->setEvents(lists[0]));
    RVCalendariumHolidayConfig config;
    config.setShowEvents(true);
    std::atomic<bool> done {false};
    std::atomic<int> wrong {0};
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t) {
        workers.emplace_back([&, t] {
            for (int round = 0; !done.load() || round < 5; ++round) {
                const QDate asked = QDate(2016 + round % 10, 10, 3 + t % 2);
                const QStringList names = registry->descriptions(asked, config);
                const QImage image = registry->eventImage(asked, config);
                if (names.size() != (asked.day() == 3 ? 2 : 0) || image.isNull() != (asked.day() != 3))
                    ++wrong;
            }
        });
    }
    for (int round = 0; round < 40; ++round)
        EXPECT_TRUE(registry->setEvents(lists[round % 2]));
    done = true;
    for (std::thread &worker : workers)
        worker.join();
    EXPECT_EQ(wrong.load(), 0);
}
