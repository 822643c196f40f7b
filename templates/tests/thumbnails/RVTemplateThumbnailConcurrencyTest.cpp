/*
 * Puts the thumbnail cache under use from several threads at once. One test times hits on a stored
 * picture while another thread draws a costly one immediately; the other mixes requests,
 * invalidations and clearing while jobs are under way. Both use layout templates filled with text
 * areas to make drawing slow, and both ask for the template's unique name before any second thread
 * starts.
 */
#include "templates/readers/RVXMLParserTemplate.h"
#include "templates/tests/thumbnails/RVThumbnailFixture.h"
#include "testsupport/RVTestWatchdog.h"
#include "testsupport/RVThreadsTogether.h"

#include <QElapsedTimer>

#include <atomic>
#include <thread>

using RVTemplateThumbnailConcurrency = RVThumbnailFixture;

namespace {

/// Areas enough to keep a layout job drawing for a while.
void crowd(RVTemplate *theTemplate, int theCount)
{
    // One element serves as the pattern for every area; each spans 100 to 1900 of a 2000 x 2000
    // page, so they all overlap and each covers most of it.
    QDomDocument document;
    QDomElement text = document.createElement(QStringLiteral("textarea"));
    for (const auto &[name, value] : {std::pair("left", 100), {"top", 100}, {"right", 1900}, {"bottom", 1900}})
        text.setAttribute(QString::fromLatin1(name), value);
    for (int i = 0; i < theCount; ++i)
        theTemplate->addAreaDefinition(RVXMLParserTemplate::createAreaDefinition(text, QSizeF(2000, 2000)));
    theTemplate->enableAreaDefinitions();
}

} // namespace

TEST_F(RVTemplateThumbnailConcurrency, HitDoesNotWaitForAnImmediateRenderElsewhere)
{
    RVTestWatchdog watchdog(120);
    RVTemplate *slow = created(QStringLiteral("<template name=\"slow\" autoThumb=\"layout\"/>"));
    crowd(slow, 600);
    slow->uniqueName();
    RVTemplate *quick = created(QStringLiteral("<template name=\"quick\" autoThumb=\"frame\"/>"));
    const RVTemplateThumbnailContext hit = keyOf(quick, QSize(50, 50));
    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Stored before the render thread starts, so every request for this key below is a hit.
    cache()->updateCacheData(hit, picture);

    std::atomic<bool> started {false};
    std::atomic<bool> done {false};
    // A plain variable will do, as it is read only after the join.
    qint64 renderMs = 0;
    std::thread render([&] {
        started = true;
        QElapsedTimer timer;
        timer.start();
        cache()->thumbnail(keyOf(slow, QSize(1000, 1000)), RVBackgroundJobPriorityImmediate);
        renderMs = timer.elapsed();
        done = true;
    });
    while (!started)
        std::this_thread::yield();
    // The flag only says that the thread runs; the pause gives it time to get into the drawing.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    qint64 slowest = 0;
    int hits = 0;
    while (!done && hits < 20) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(cache()->thumbnail(hit, RVBackgroundJobPriorityNormal).pixel(0, 0), qRgb(255, 0, 0));
        // Keeps the worst hit, since a single one that waited is enough to fail.
        slowest = qMax(slowest, timer.elapsed());
        ++hits;
    }
    // Must be read before the join, after which the render is always done. False means the hits
    // did not all fall within the render, so their times prove little.
    const bool overlapped = !done;
    render.join();
    EXPECT_TRUE(overlapped) << "the render ended before the hits; it must take longer for the test to mean much";
    // Measured against the render, which a loaded machine slows as much: a hit that waited
    // for it would take about as long.
    EXPECT_LT(slowest, renderMs / 2) << "a hit waited for the render of " << renderMs << " ms";
}

TEST_F(RVTemplateThumbnailConcurrency, JobsReplacedAndInvalidatedWhileTheyRun)
{
    RVTestWatchdog watchdog(300);
    RVTemplate *plan = created(QStringLiteral("<template name=\"plan\" autoThumb=\"layout\"/>"));
    crowd(plan, 20);
    // computed on first use and kept without a lock; registering a template asks for it first
    plan->uniqueName();
    rvRunTogether(8, [&](int theIndex) {
        for (int round = 0; round < 25; ++round) {
            // With indexes 0 to 7 and 25 rounds each, the widths run from 20 to 219 without a
            // repeat: index 7 in round 24 gives 20 + 199. No two calls of the loop share a key, so
            // they collide only over the template and the cache itself.
            const int width = 20 + (theIndex * 25 + round) % 200;
            cache()->thumbnail(keyOf(plan, QSize(width, width)), RVBackgroundJobPriorityNormal);
            cache()->thumbnailSize(keyOf(plan, QSize(width, width)));
            // Each index invalidates in five of its rounds, for instance index 1 in 1, 6, 11, 16
            // and 21, so jobs started by the other threads are hit in mid-flight.
            if (round % 5 == theIndex % 5)
                cache()->invalidate(plan);
            // Only index 0 clears everything, in rounds 0, 8, 16 and 24.
            if (theIndex == 0 && round % 8 == 0)
                cache()->clearCache();
        }
    });
    waitForJobs();
    // the same keys again: every finished or cancelled job was replaced or deleted cleanly
    for (int width = 20; width < 220; ++width)
        cache()->thumbnail(keyOf(plan, QSize(width, width)), RVBackgroundJobPriorityNormal);
    waitForJobs();
    EXPECT_EQ(cache()->thumbnail(keyOf(plan, QSize(60, 60)), RVBackgroundJobPriorityNormal).size(), QSize(60, 60));
}
