/*
 * Checks how background jobs load photo metadata: which photos are scheduled, how progress reaches
 * a dialog and what a cancel leaves behind. The controller, job manager and cache are singletons
 * shared by the tests, so the fixture clears the cache around each test and supplies photo files
 * under new names. Tests of the controller start a load, drain the queue and then count the photos
 * whose metadata the cache holds. The two job classes are also run directly in the test's thread,
 * with their signals collected in lists.
 */
#include "foto/jobs/RVLoadExifController.h"

#include "core/gui/RVProgressDialogController.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/jobs/RVBackgroundJobReadMetaData.h"
#include "foto/jobs/RVLoadExifBackgroundJob.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

class RVLoadExifControllerTest : public ::testing::Test
{
protected:
    void SetUp() override { manager()->clearCache(); }
    void TearDown() override
    {
        // A test may stop with the queue suspended, and waiting jobs could then not finish. So the
        // queue is resumed before draining, and the cache is cleared last to drop what late jobs
        // put there.
        RVBackgroundJobManager::instance()->resumeQueue();
        drain();
        manager()->clearCache();
    }
    static RVFotoCacheManager *manager() { return RVFotoCacheManager::instance(); }
    static void drain() { RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60); }

    // Copies of a real photo, new to the controller: it hands a photo out once per process.
    RVFotoList copies(int theCount)
    {
        // The counter runs on over calls and tests. Starting at p0 each time would give two calls
        // in one test the same paths.
        static int ourNext = 0;
        RVFotoList fotos;
        for (int i = 0; i < theCount; ++i)
            fotos.append(fotoAt(myTree.copyPhoto("Canon_40D.jpg", QString("p%1.jpg").arg(ourNext++))));
        return fotos;
    }

    int countCached(const RVFotoList &theFotos) const
    {
        return int(std::count_if(theFotos.begin(), theFotos.end(),
                                 [](const RVFoto &theFoto) { return manager()->containsMetaData(theFoto); }));
    }

    RVLoadExifController *myController = RVLoadExifController::instance();
    // As a member, the tree lives until after TearDown() has drained the jobs that may still read
    // its files.
    RVTestTree myTree;
};

TEST_F(RVLoadExifControllerTest, ChunkJobsPingEveryTwentyOnePhotos)
{
    struct Case
    {
        int photos;
        QList<int> pings;
    };
    // 50 photos split into 21 + 21 + 8. An exact multiple such as 42 ends without a ping of 0, and
    // an empty job sends none.
    for (const Case &c : {Case {50, {21, 21, 8}}, Case {20, {20}}, Case {42, {21, 21}}, Case {0, {}}}) {
        RVLoadExifBackgroundJob job(copies(c.photos));
        QList<int> pings;
        QObject::connect(&job, &RVBackgroundJob::ping, [&](int theCount) { pings.append(theCount); });
        // Despite its name this is the sum of the counts sent, not the number of signals: 50 for
        // three pings.
        EXPECT_EQ(job.countPings(), c.photos);
        job.run();
        EXPECT_EQ(pings, c.pings) << c.photos;
    }
}

TEST_F(RVLoadExifControllerTest, ManyPhotosOpenTheDialogAndAreAllRead)
{
    const RVFotoList fotos = copies(120);
    RVProgressDialogController progress;
    myController->loadExifData(fotos, &progress, nullptr, "Lese Fotos");
    EXPECT_TRUE(progress.isOpen());
    EXPECT_EQ(progress.totalSteps(), 120);
    drain();
    // Draining waits for the jobs; events still queued for this thread are delivered here, before
    // the step is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(progress.currentStep(), 120);
    EXPECT_EQ(countCached(fotos), 120);

    // Handed out already: nothing is scheduled and the dialog is left alone.
    manager()->clearCache();
    // The 7 is a marker that any progress report would overwrite. With the cache just emptied, a
    // count of 0 below shows that no photo was read again.
    progress.setProgress(7);
    myController->loadExifData(fotos, &progress, nullptr, "Lese Fotos");
    drain();
    EXPECT_EQ(progress.currentStep(), 7);
    EXPECT_EQ(countCached(fotos), 0);
}

TEST_F(RVLoadExifControllerTest, FewPhotosOpenNoDialog)
{
    const RVFotoList fotos = copies(30);
    RVProgressDialogController progress;
    myController->loadExifData(fotos, &progress, nullptr, "Lese Fotos");
    EXPECT_FALSE(progress.isOpen());
    // The total is set on the controller even though no dialog opens.
    EXPECT_EQ(progress.totalSteps(), 30);
    drain();
    EXPECT_EQ(countCached(fotos), 30);
}

TEST_F(RVLoadExifControllerTest, PhotosAreHandedOutOnce)
{
    const RVFotoList fotos = copies(2);
    // The call changes state: it drops the repeated photo, keeps the order and remembers both, so
    // the same question gets an empty list next time.
    EXPECT_EQ(myController->theseMustBeLoadedReally(RVFotoList(QList<RVFoto> {fotos[0], fotos[1], fotos[0]})), fotos);
    EXPECT_TRUE(myController->theseMustBeLoadedReally(fotos).isEmpty());
}

TEST_F(RVLoadExifControllerTest, WithoutProgressItReturnsRightAfterScheduling)
{
    const RVFotoList fotos = copies(60);
    // Suspended, no job can fill the cache before the count of 0 is checked.
    RVBackgroundJobManager::instance()->suspendQueue();
    myController->loadExifData(fotos, nullptr, nullptr, QString());
    EXPECT_EQ(countCached(fotos), 0);
    RVBackgroundJobManager::instance()->resumeQueue();
    drain();
    EXPECT_EQ(countCached(fotos), 60);
}

// The jobs wait in the suspended queue while the user cancels: each is marked and reads
// nothing once the queue runs again; all of them are freed (LeakSanitizer).
TEST_F(RVLoadExifControllerTest, CancelMarksTheUnfinishedJobs)
{
    const RVFotoList fotos = copies(150);
    RVProgressDialogController progress;
    RVBackgroundJobManager::instance()->suspendQueue();
    // Armed before the load, because the timer fires when events are next processed and the dialog
    // must be open by then. A failing ASSERT leaves the lambda, not the test.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(progress.progressDialog());
        progress.progressDialog()->cancel();
    });
    myController->loadExifData(fotos, &progress, nullptr, "Lese Fotos");
    RVBackgroundJobManager::instance()->resumeQueue();
    drain();
    EXPECT_EQ(countCached(fotos), 0);
}

TEST_F(RVLoadExifControllerTest, ReadMetaDataJobReportsAtMostAHundredTimes)
{
    struct Case
    {
        int photos;
        int step;
    };
    for (const Case &c : {Case {250, 2}, Case {50, 1}, Case {0, 1}}) {
        const RVFotoList fotos = copies(c.photos);
        RVBackgroundJobReadMetaData job(fotos, RVBackgroundJobPriorityLow);
        EXPECT_EQ(job.resources(), fotos.resources());
        QList<QPair<int, int>> reports;
        QObject::connect(&job, &RVBackgroundJobReadMetaData::progress, [&](int theStep, int theTotal) {
            reports.append({theStep, theTotal});
        });
        job.run();
        QList<QPair<int, int>> expected;
        for (int i = c.step; i <= c.photos; i += c.step)
            expected.append({i, c.photos});
        // The closing report comes in addition to the steps: 250 photos give 125 steps, 2 to 250,
        // and then (250, 250) once more. With no photos it is the single report, (0, 0).
        expected.append({c.photos, c.photos});
        EXPECT_EQ(reports, expected) << c.photos;
        EXPECT_EQ(countCached(fotos), c.photos);
    }
}

} // namespace
