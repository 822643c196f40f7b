/*
 * Runs the calendar's shared objects from 16 threads at once and checks that the answers stay
 * those of a single thread. Workers count wrong answers in an atomic or write to a slot of their
 * own, and the main thread compares after they have ended. Two tests replace the registry's events
 * while workers ask or paint; their event lists are chosen so that the expected answer is the same
 * whichever list is current.
 */
#include "calendar/events/RVCalendarEventRegistry.h"
#include "calendar/holidays/RVCalendariumHolidayCache.h"
#include "calendar/renderers/RVCalendariumRenderer.h"
#include "calendar/renderers/RVCalendariumRendererFactory.h"
#include "calendar/schemas/RVCalendariumColorSchemaListModel.h"
#include "calendar/schemas/RVCalendariumLayoutSchemaListModel.h"
#include "calendar/tests/holidays/RVCountingHolidayCache.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVThreadsTogether.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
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
            // Neighbouring threads ask for different provinces on the same day: on 1 January
            // thread 0 takes index 1 and thread 1 index 0. So both provinces of a year are first
            // asked for by several threads together.
            const RVCalendariumHolidayConfig &config = provinces[(theThread + day.day()) % 2];
            const QStringList texts = cache.descriptions(day, config);
            // The counting cache is expected to give one text on the first day of a year, three on
            // 3 October and none on other days.
            if (texts.size() != (day.dayOfYear() == 1 ? 1 : day.month() == 10 && day.day() == 3 ? 3 : 0))
                ++wrong;
        }
    });
    EXPECT_EQ(wrong.load(), 0);
    // Three years, 2024 to 2026, times two provinces make 6 fills; a year filled by two racing
    // threads would raise the count.
    EXPECT_EQ(cache.calls(), 6);
}

// The first calls of every singleton come from many threads at once: one object each, and
// the schema lists live in the GUI thread, where views use them.
TEST(RVCalendarConcurrency, FirstInstancesFromManyThreads)
{
    // The body needs a process in which no test has called instance() yet, otherwise there is no
    // first call to race for.
    if (!RVTestChild::inFreshProcess())
        return;
    // Each thread writes four slots of its own, thread 3 for example 12 to 15, so the vector needs
    // no lock.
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
    // Set before the workers start, so that their first question already finds events. A failing
    // ASSERT returns from the test, which would end the process if joinable threads existed by
    // then.
    ASSERT_TRUE(registry->setEvents(lists[0]));
    RVCalendariumHolidayConfig config;
    config.setShowEvents(true);
    std::atomic<bool> done {false};
    std::atomic<int> wrong {0};
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t) {
        workers.emplace_back([&, t] {
            // A worker does at least five rounds, even when the main thread has finished replacing
            // before it gets to run.
            for (int round = 0; !done.load() || round < 5; ++round) {
                // Years 2016 to 2025 rely on the events recurring; even threads ask for 3 October,
                // odd ones for the 4th, which has no event.
                const QDate asked = QDate(2016 + round % 10, 10, 3 + t % 2);
                const QStringList names = registry->descriptions(asked, config);
                const QImage image = registry->eventImage(asked, config);
                // Both lists hold the same two events in opposite order, so the 3rd has two names
                // and a picture with either list. Any other answer means that a half-replaced
                // state was seen.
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

namespace {

// Every shipped layout for the month painted at a tenth of print size, as a thumbnail job does.
QList<QImage> paintedLayouts(int theMonth, const RVCalendariumHolidayConfig &theConfig)
{
    const RVCalendariumLayoutSchemaListModel *layouts = RVCalendariumLayoutSchemaListModel::instance();
    const RVCalendariumColorSchema colors = RVCalendariumColorSchemaListModel::instance()->schema(0);
    const QDate month(2027, theMonth, 1);
    QList<QImage> images;
    for (int row = 0; row < layouts->rowCount(); ++row) {
        RVCalendariumParameters parameters;
        parameters.setLayoutSchema(layouts->schema(row));
        parameters.setColorSchema(colors);
        // Each layout gets a renderer of its own inside the calling thread; only the schema lists,
        // the factory and what the renderers ask are shared.
        std::unique_ptr<RVCalendariumRenderer> renderer(
            RVCalendariumRendererFactory::instance()->createRenderer(parameters));
        renderer->setHolidayConfig(theConfig);
        renderer->setCalendarInformation(month, QDate(2027, 1, 1), QDate(2027, 12, 31), QSizeF(2970, 2100));
        QImage image(297, 210, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The renderer draws in units of the full 2970 by 2100 area, which times 0.1 fills the 297
        // by 210 pixels.
        painter.scale(0.1, 0.1);
        renderer->render(painter, QRectF(0, 0, 2970, 2100), month);
        painter.end();
        images.append(image);
    }
    return images;
}

} // namespace

TEST(RVCalendarConcurrency, RenderersOnManyThreadsWhileEventsChange)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
    RVTestTree tree;
    // Events outside every painted month: they are asked for, but change no image.
    RVCalendarEvent pictured(QStringLiteral("Bild"), QDateTime(QDate(2030, 6, 1), QTime(0, 0)), false, RVFoto());
    pictured.setFoto(QFileInfo(tree.copyPhoto(QStringLiteral("orientation/landscape_3.jpg"))));
    const RVCalendarEventList lists[] = {
        {pictured},
        {RVCalendarEvent(QStringLiteral("Text"), QDateTime(QDate(2030, 7, 1), QTime(0, 0)), false, RVFoto())},
    };
    ASSERT_TRUE(registry->setEvents(lists[0]));
    RVCalendariumHolidayConfig config;
    config.setCountry(QStringLiteral("DE"));
    config.setProvince(QStringLiteral("Bayern"));
    config.setShowSchoolVacations(true);
    config.setShowEvents(true);
    // With no layouts the painted lists would be empty and compare equal, so the number of rows is
    // checked first.
    ASSERT_EQ(RVCalendariumLayoutSchemaListModel::instance()->rowCount(), 9);

    // Counts the workers still painting; the main thread goes on replacing events until it reaches
    // 0, so the changes last as long as the painting.
    std::atomic<int> running {THREADS};
    std::vector<QList<QImage>> painted(THREADS);
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t) {
        workers.emplace_back([&, t] {
            // Threads 0 to 8 paint January to September, threads 9 to 15 January to July again, so
            // some months are painted by two threads.
            painted[t] = paintedLayouts(t % 9 + 1, config);
            --running;
        });
    }
    for (int round = 0; running.load() > 0; ++round)
        EXPECT_TRUE(registry->setEvents(lists[round % 2]));
    for (std::thread &worker : workers)
        worker.join();
    for (int t = 0; t < THREADS; ++t) {
        SCOPED_TRACE(t);
        // Painted again after the workers have ended and compared pixel by pixel. The events lie
        // in 2030 and do not recur, so the list that was current during painting must not matter
        // in 2027.
        EXPECT_TRUE(painted[t] == paintedLayouts(t % 9 + 1, config));
    }
}
