/*
 * Checks the cache that keeps built SVG renderers and the background jobs that fill it. A paint
 * either finds a renderer, builds one on the spot, or draws a placeholder and schedules a job
 * whose result is stored and announced by compositionLoaded. The tests follow a job through
 * waiting, running, cancelling and clearing, and use a pool blocker or a blocking holiday cache to
 * hold it in the state they need. Cache and job manager are shared by the whole process, so the
 * fixture clears the cache before a test and lets the jobs run out after it.
 */
#include "core/jobs/RVBackgroundJobManager.h"
#include "testsupport/RVFakeHolidayCache.h"
#include "testsupport/RVMessageCapture.h"
#include "xml/calendar/RVSVGCompilerInstructionsFactory.h"
#include "xml/svg/RVSVGImageCacheLoadingJob.h"
#include "xml/tests/svg/RVSVGRenderTestSupport.h"

#include <QSignalSpy>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

const QRgb theRed = qRgb(255, 0, 0);

class RVSVGImageRendererCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myCache = RVSVGImageRendererCache::instance();
        myCache->clearCache();
    }

    void TearDown() override
    {
        // Jobs left over from one test would otherwise store renderers or emit signals during the
        // next.
        RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(30);
        // Finished jobs leave the job table through the event loop.
        QCoreApplication::processEvents();
    }

    /// Waits until the composition's job has been handed back and the pool is idle.
    bool waitForJobDeleted(const RVSVGComposition &theComposition)
    {
        RVBackgroundJobManager *manager = RVBackgroundJobManager::instance();
        return waitUntil([&] {
            // The missing entry alone would not do: a job replaced by a newer one is no longer
            // found under its composition but may still be running.
            return myCache->findLoadingJob(theComposition) == nullptr && manager->countRunningJobs() == 0 &&
                manager->countWaitingJobs() == 0;
        });
    }

    // The shared instance, not owned by the fixture.
    RVSVGImageRendererCache *myCache = nullptr;
};

TEST_F(RVSVGImageRendererCacheTest, BackgroundBuildDrawsThePlaceholderFirst)
{
    const RVSVGComposition composition(keptImage(squareSvg("#ff0000")));
    // Connected before the first paint so that no announcement is missed.
    QSignalSpy loaded(myCache, &RVSVGImageRendererCache::compositionLoaded);
    // Keeps the job waiting; otherwise it could finish before the test has looked at it and at the
    // placeholder.
    RVPoolBlocker blocker;
    const QImage first = paintComposition(composition, RVBackgroundJobPriorityLowest);
    RVSVGImageCacheLoadingJob *job = myCache->findLoadingJob(composition);
    ASSERT_NE(job, nullptr);
    // The paint's own low priority is not passed on to the job.
    EXPECT_EQ(job->priority(), RVBackgroundJobPriorityNormal);
    EXPECT_NE(first.pixel(50, 50), theRed) << "the placeholder stands in";
    EXPECT_NE(first.pixel(50, 50), qRgb(255, 255, 255)) << "the placeholder is drawn";
    paintComposition(composition, RVBackgroundJobPriorityLowest);
    EXPECT_EQ(myCache->findLoadingJob(composition), job) << "a pending build is not scheduled again";
    EXPECT_EQ(job->currentState(), RVBackgroundJob::Waiting);
    blocker.release();

    ASSERT_TRUE(waitUntil([&] { return loaded.count() > 0; }));
    ASSERT_TRUE(waitForJobDeleted(composition));
    EXPECT_EQ(loaded.count(), 1);
    // The signal's argument travels in a QVariant, which needs the composition to be a registered
    // meta type.
    EXPECT_TRUE(loaded.at(0).at(0).value<RVSVGComposition>() == composition);
    EXPECT_EQ(myCache->currentCacheSize(), 1);
    // The same low priority that drew the placeholder before now draws the real picture, because
    // the renderer is in the cache.
    EXPECT_EQ(paintComposition(composition, RVBackgroundJobPriorityLowest).pixel(50, 50), theRed);
    EXPECT_EQ(myCache->findLoadingJob(composition), nullptr);
}

TEST_F(RVSVGImageRendererCacheTest, ImmediatePriorities)
{
    const RVSVGComposition composition(keptImage(squareSvg("#ff0000")));
    // Built and drawn within the call, but not stored; the immediate priority below also draws at
    // once and does store.
    EXPECT_EQ(paintComposition(composition, RVSVGImageRendererCache::ourUncachedPriority).pixel(50, 50), theRed);
    EXPECT_EQ(myCache->currentCacheSize(), 0);
    EXPECT_EQ(paintComposition(composition, RVBackgroundJobPriorityImmediate).pixel(50, 50), theRed);
    EXPECT_EQ(myCache->currentCacheSize(), 1);
    // With an entry present, the uncached priority neither adds another nor removes it.
    EXPECT_EQ(paintComposition(composition, RVSVGImageRendererCache::ourUncachedPriority).pixel(50, 50), theRed);
    EXPECT_EQ(myCache->currentCacheSize(), 1);
    EXPECT_EQ(myCache->findLoadingJob(composition), nullptr);
}

TEST_F(RVSVGImageRendererCacheTest, DrawsCentredByAspectMode)
{
    const RVSVGComposition composition(keptImage(squareSvg("#ff0000")));
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A square fitted into 200 x 100 gets side 100 and is centred from x = 50 to 150, so x = 20
    // and x = 180 stay white and x = 100 is red.
    composition.render(&painter, QRectF(0, 0, 200, 100), RVSVGImageRendererCache::ourUncachedPriority,
                       Qt::KeepAspectRatio);
    painter.end();
    EXPECT_EQ(image.pixel(20, 50), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(100, 50), theRed);
    EXPECT_EQ(image.pixel(180, 50), qRgb(255, 255, 255));
}

TEST_F(RVSVGImageRendererCacheTest, LeastRecentlyUsedRendererLeaves)
{
    QList<RVSVGComposition> compositions;
    // One composition more than the cache can hold; the last one is kept back to force the
    // eviction.
    for (int i = 0; i <= RVSVGImageRendererCache::ourMaximumCacheSize; ++i)
        compositions << RVSVGComposition(keptImage(squareSvg("#00ff00")));
    for (int i = 0; i < RVSVGImageRendererCache::ourMaximumCacheSize; ++i)
        paintComposition(compositions.at(i), RVBackgroundJobPriorityImmediate, QSize(4, 4));
    // Drawing number 0 again makes it recent, which leaves number 1 as the oldest when the last
    // composition needs a place.
    paintComposition(compositions.at(0), RVBackgroundJobPriorityImmediate, QSize(4, 4));
    paintComposition(compositions.last(), RVBackgroundJobPriorityImmediate, QSize(4, 4));
    EXPECT_EQ(myCache->currentCacheSize(), RVSVGImageRendererCache::ourMaximumCacheSize);
    EXPECT_EQ(myCache->maximumCacheSize(), RVSVGImageRendererCache::ourMaximumCacheSize);

    // A low priority paint schedules a job just when no renderer is cached, so with the pool held
    // the presence of a job tells a miss from a hit.
    RVPoolBlocker blocker;
    paintComposition(compositions.at(0), RVBackgroundJobPriorityLowest, QSize(4, 4));
    EXPECT_EQ(myCache->findLoadingJob(compositions.at(0)), nullptr) << "drawn last but one, still cached";
    paintComposition(compositions.at(1), RVBackgroundJobPriorityLowest, QSize(4, 4));
    EXPECT_NE(myCache->findLoadingJob(compositions.at(1)), nullptr) << "the least recently drawn left";
    // Cancels the job made by the check itself, so that it does not build once the pool is free
    // again.
    myCache->invalidate(compositions.at(1));
}

TEST_F(RVSVGImageRendererCacheTest, InvalidatedWaitingJobIsSkipped)
{
    const RVSVGComposition composition(keptImage(squareSvg("#ff0000")));
    QSignalSpy loaded(myCache, &RVSVGImageRendererCache::compositionLoaded);
    RVPoolBlocker blocker;
    paintComposition(composition, RVBackgroundJobPriorityLowest);
    RVSVGImageCacheLoadingJob *skipped = myCache->findLoadingJob(composition);
    ASSERT_NE(skipped, nullptr);
    // Invalidating cancels a waiting job but leaves its entry; the next paint sees the cancelled
    // job and puts a new one in its place.
    myCache->invalidate(composition);
    EXPECT_TRUE(skipped->cancelled());
    EXPECT_EQ(myCache->findLoadingJob(composition), skipped) << "the entry stays until the job is finished";

    paintComposition(composition, RVBackgroundJobPriorityLowest);
    RVSVGImageCacheLoadingJob *next = myCache->findLoadingJob(composition);
    EXPECT_NE(next, skipped) << "the next paint schedules a new build";
    // The second job is cancelled too, so after the release neither may store or announce a
    // renderer.
    myCache->invalidate(composition);
    blocker.release();
    ASSERT_TRUE(waitForJobDeleted(composition));
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(myCache->currentCacheSize(), 0);
}

TEST_F(RVSVGImageRendererCacheTest, BrokenDesignIsNotCached)
{
    // An empty text is no valid SVG, so the build has to fail.
    const RVSVGComposition composition(keptImage(QString()));
    QSignalSpy loaded(myCache, &RVSVGImageRendererCache::compositionLoaded);
    {
        RVMessageCapture capture;
        paintComposition(composition, RVBackgroundJobPriorityNormal);
        ASSERT_TRUE(waitForJobDeleted(composition));
        // The failure is reported twice, once by the job and once by the cache, and both messages
        // name the composition.
        EXPECT_EQ(capture.count("RVSVGImageCacheLoadingJob::doStuff(). result is not valid. myCacheKey=" +
                                composition.debugName()),
                  1);
        EXPECT_EQ(capture.count("RVSVGImageRendererCache konnte QSvgRenderer für key " + composition.debugName() +
                                " nicht erzeugen (SVG defekt!)"),
                  1);
    }
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(myCache->currentCacheSize(), 0);
    // With the pool held, the new job can be found before it fails as well.
    RVPoolBlocker blocker;
    paintComposition(composition, RVBackgroundJobPriorityNormal);
    EXPECT_NE(myCache->findLoadingJob(composition), nullptr) << "each further paint builds again";
    myCache->invalidate(composition);
}

TEST_F(RVSVGImageRendererCacheTest, RatioFromTheDeclaredSize)
{
    const RVSVGComposition declared(keptImage(squareSvg("#ff0000", "width=\"200mm\" height=\"100mm\"")));
    // Height over width, 100 / 200 = 0.5, told by the declared size alone.
    EXPECT_DOUBLE_EQ(myCache->ratio(declared), 0.5);
    EXPECT_EQ(myCache->currentCacheSize(), 0) << "no renderer was built";

    const RVSVGComposition undeclared(keptImage(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 10\"><rect width=\"40\" height=\"10\"/></svg>"));
    // Without a declared size the viewBox decides, 10 / 40 = 0.25, and that takes a renderer.
    EXPECT_DOUBLE_EQ(myCache->ratio(undeclared), 0.25);
    EXPECT_EQ(myCache->currentCacheSize(), 1) << "the renderer that told it is kept";

    const RVSVGComposition broken(keptImage(QString()));
    RVMessageCapture capture;
    // A design without a usable size falls back to 1, so callers can still lay it out.
    EXPECT_DOUBLE_EQ(myCache->ratio(broken), 1.0);
}

TEST_F(RVSVGImageRendererCacheTest, ClearingKeepsPlaceholderAndJobs)
{
    const RVSVGComposition cached(keptImage(squareSvg("#ff0000")));
    const RVSVGComposition pending(keptImage(squareSvg("#0000ff")));
    paintComposition(cached, RVBackgroundJobPriorityImmediate);
    // Remembered as a pointer to show that clearing keeps the same object instead of building
    // another.
    QSvgRenderer *placeholder = myCache->dummySVGRenderer();
    EXPECT_TRUE(placeholder->isValid());
    RVPoolBlocker blocker;
    paintComposition(pending, RVBackgroundJobPriorityLowest);
    RVSVGImageCacheLoadingJob *job = myCache->findLoadingJob(pending);
    myCache->clearCache();
    EXPECT_EQ(myCache->currentCacheSize(), 0);
    // Clearing empties the cache without touching its limit.
    EXPECT_EQ(myCache->maximumCacheSize(), 200);
    EXPECT_EQ(myCache->dummySVGRenderer(), placeholder);
    EXPECT_EQ(myCache->findLoadingJob(pending), job);
    EXPECT_FALSE(job->cancelled()) << "a waiting build compiles afresh";
    QSignalSpy loaded(myCache, &RVSVGImageRendererCache::compositionLoaded);
    blocker.release();
    ASSERT_TRUE(waitForJobDeleted(pending));
    // The waiting job had read nothing yet when the cache was cleared, so its result is current
    // and is announced. A build already running at that moment is dropped, as
    // BuildRunningWhileClearedIsDropped shows.
    EXPECT_EQ(loaded.count(), 1);
}

// A build that began before its composition was invalidated must not bring its old
// picture into the cache.
TEST_F(RVSVGImageRendererCacheTest, StaleBuildIsDropped)
{
    RVFakeHolidayCache holidays;
    RVSVGCompilerInstructionsFactory *factory = RVSVGCompilerInstructionsFactory::instance();
    factory->addHolidayCache(&holidays);
    // Stored instructions could spare the build the question to the holiday cache, and it would
    // then not stop there.
    factory->clearCache();
    RVSVGComposition composition(keptImage(squareSvg("#ff0000")));
    composition.setStartDate(QDate(2031, 5, 1));
    QSignalSpy loaded(myCache, &RVSVGImageRendererCache::compositionLoaded);

    // Has to come before the paint, so that the build stops inside the holiday query, halfway
    // through its work.
    holidays.block();
    paintComposition(composition, RVBackgroundJobPriorityLowest);
    RVSVGImageCacheLoadingJob *stale = myCache->findLoadingJob(composition);
    ASSERT_NE(stale, nullptr);
    // From here on the job is certainly running, so the invalidation hits a started build and not
    // a waiting one.
    holidays.waitUntilEntered();
    myCache->invalidate(composition);
    paintComposition(composition, RVBackgroundJobPriorityLowest);
    RVSVGImageCacheLoadingJob *fresh = myCache->findLoadingJob(composition);
    EXPECT_NE(fresh, stale) << "the next paint does not wait for the stale build";
    // Lets both builds finish; the stale one must notice by itself that its result is no longer
    // wanted.
    holidays.releaseAll();

    ASSERT_TRUE(waitForJobDeleted(composition));
    EXPECT_EQ(loaded.count(), 1) << "only the fresh build is announced";
    EXPECT_EQ(myCache->currentCacheSize(), 1);
    // The factory must not keep a pointer to the fake, which is destroyed at the end of this test.
    factory->removeHolidayCache(&holidays);
}

TEST_F(RVSVGImageRendererCacheTest, BuildRunningWhileClearedIsDropped)
{
    RVFakeHolidayCache holidays;
    RVSVGCompilerInstructionsFactory *factory = RVSVGCompilerInstructionsFactory::instance();
    factory->addHolidayCache(&holidays);
    factory->clearCache();
    RVSVGComposition composition(keptImage(squareSvg("#ff0000")));
    composition.setStartDate(QDate(2032, 5, 1));
    QSignalSpy loaded(myCache, &RVSVGImageRendererCache::compositionLoaded);

    holidays.block();
    paintComposition(composition, RVBackgroundJobPriorityLowest);
    holidays.waitUntilEntered();
    // No invalidation here: clearing alone must make the running build worthless, while a waiting
    // one would survive it.
    myCache->clearCache();
    holidays.releaseAll();
    ASSERT_TRUE(waitForJobDeleted(composition));
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(myCache->currentCacheSize(), 0);
    factory->removeHolidayCache(&holidays);
}

TEST_F(RVSVGImageRendererCacheTest, JobsAreDeletedOverManyCycles)
{
    const RVSVGComposition composition(keptImage(squareSvg("#ff0000")));
    for (int cycle = 0; cycle < 10000; ++cycle) {
        // Scheduled directly, without a paint, and cancelled at once by the next call, so the
        // rounds leave a long trail of cancelled jobs.
        myCache->scheduleRendererCreation(composition);
        myCache->invalidate(composition);
        myCache->clearCache();
        // Finished jobs leave the job table through the event loop, so it gets a turn in every
        // hundredth round.
        if (cycle % 100 == 0)
            QCoreApplication::processEvents();
    }
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(30);
    // Not one of the many jobs may be left waiting, running or listed under the composition.
    EXPECT_TRUE(waitForJobDeleted(composition));
}

} // namespace
