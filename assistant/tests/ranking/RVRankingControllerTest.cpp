/*
 * Drives the ranking controller from setFotos to rankingReady with background jobs running, and
 * checks the signals, the selection and the final status. A harness records the signals and runs
 * the event loop by hand, because the job reports that move the ranking forward only arrive when
 * events are processed. Several tests restart, cancel or destroy the controller between two such
 * steps. Scores and photos are cached for the whole process, so the fixture empties both caches
 * before each test.
 */
#include "assistant/ranking/RVRankingController.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/scores/RVEvaluatorCache.h"
#include "assistant/tests/RVAssistantFixtures.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestWatchdog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace RVAssistantFixtures;

namespace {

// Drives a controller in the GUI thread and records its signals.
class Harness
{
public:
    // The lambdas keep this, so a harness has to stay where it was built; the unique_ptr member
    // already prevents copies. Signals land in one list, which lets tests compare their order and
    // not just their number.
    Harness()
        : myController(new RVRankingController)
    {
        RVRankingController *c = myController.get();
        QObject::connect(c, &RVRankingController::rankingStarting, [this] { mySignals << "starting"; });
        QObject::connect(c, &RVRankingController::rankingReady, [this](const RVFotoList &theFotos) {
            mySignals << "ready";
            myReady.append(theFotos);
        });
        QObject::connect(c, &RVRankingController::initProgressBar, [this](int theSteps, const QString &) {
            mySignals << QStringLiteral("bar %1").arg(theSteps);
        });
        QObject::connect(c, &RVRankingController::setProgressVisible,
                         [this](bool theOn) { mySignals << (theOn ? "shown" : "hidden"); });
        QObject::connect(c, &RVRankingController::increaseProgress, [this](int theStep) { myProgress += theStep; });
    }

    /// Delivers job reports until theCount rankingReady signals came (60 s at most).
    bool waitForReady(int theCount = 1)
    {
        QElapsedTimer timer;
        timer.start();
        // Events deliver the reports of finished jobs, and the short sleep leaves the processor to
        // the workers. The count covers the whole life of the harness, so a second ranking is
        // awaited with 2.
        while (myReady.count() < theCount && timer.elapsed() < 60000) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return myReady.count() >= theCount;
    }

    std::unique_ptr<RVRankingController> myController;
    QStringList mySignals;
    QList<RVFotoList> myReady;
    int myProgress = 0;
};

class RVRankingControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RVEvaluatorCache::instance()->clearAll();
        RVFotoCacheManager::instance()->clearCache();
    }
    void TearDown() override
    {
        // Jobs may outlive the controller that started them. Emptying the cache before they end
        // would let them write scores into the next test.
        RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(30);
        RVEvaluatorCache::instance()->clearAll();
    }

    /// Photos in four bursts a day apart.
    RVFotoList burstPhotos(int theCount)
    {
        // Photos are dealt to four days in turn: photo 1 gets 86407 s and photo 4 gets 28 s.
        // Inside a day they are 28 s apart, and sorting puts each day's photos together.
        QList<int> offsets;
        for (int i = 0; i < theCount; ++i)
            offsets.append((i % 4) * 86400 + i * 7);
        std::sort(offsets.begin(), offsets.end());
        return writeTakenPhotos(myTree, offsets);
    }

    RVTestTree myTree;
};

TEST_F(RVRankingControllerTest, ShortPathsAnswerAtOnce)
{
    Harness host;
    const RVFotoList fotos(QList<RVFoto>({fotoAt(myTree.path("a.jpg")), fotoAt(myTree.path("b.jpg"))}));
    // No photos, none wanted, and as many wanted as there are. Each is answered inside setFotos,
    // so the signals are complete without any event processing. No cluster list is built, which is
    // why clusters() stays null.
    host.myController->setFotos(RVFotoList(), 3);
    host.myController->setFotos(fotos, 0);
    host.myController->setFotos(fotos, 2);
    EXPECT_EQ(host.mySignals, QStringList({"starting", "ready", "starting", "ready", "starting", "ready"}));
    EXPECT_EQ(host.myReady, QList<RVFotoList>({RVFotoList(), RVFotoList(), fotos}));
    EXPECT_EQ(host.myController->status(), RVRankingController::RankingIdle);
    EXPECT_EQ(host.myController->clusters(), nullptr);
    EXPECT_TRUE(host.myController->selectedFotos().isEmpty());
    EXPECT_TRUE(host.myController->clusteredFotos().isEmpty());
}

TEST_F(RVRankingControllerTest, AClusterListSetFromOutsideIsAnsweredFromButNotOwned)
{
    RVClusterList list(CLUSTERING_PLATT);
    RVCluster *cluster = new RVCluster(&list);
    const RVFoto tagged = fotoAt(myTree.path("t.jpg"));
    (new RVClusterItem(tagged, cluster))->setTagged(true);
    // The untagged photo shows that only tagged items count as selected, while its cluster is
    // still one group in clusteredFotos().
    new RVClusterItem(fotoAt(myTree.path("u.jpg")), cluster);
    {
        RVRankingController controller;
        controller.setClusters(&list);
        EXPECT_EQ(controller.clusters(), &list);
        EXPECT_EQ(controller.selectedFotos(), RVFotoList(QList<RVFoto>({tagged})));
        EXPECT_EQ(controller.clusteredFotos().size(), 1);
        controller.setClusters(nullptr);
        EXPECT_EQ(controller.clusters(), nullptr);
        // Set once more so that the controller is destroyed while it holds the list.
        controller.setClusters(&list);
    }
    // Still the test's: LeakSanitizer and AddressSanitizer watch both ways.
    EXPECT_EQ(list.clusters().size(), 1);
}

TEST_F(RVRankingControllerTest, StatusChangesAndGroups)
{
    RVRankingController controller;
    using S = RVRankingController;
    // Both states are passed in, so each pair can be asked about without running a ranking. A
    // cancelled ranking may only begin again with preparing, and no step may be skipped on the way
    // to the selection.
    EXPECT_TRUE(controller.statusChangeOK(S::RankingTopSelection, S::RankingCancelled));
    EXPECT_TRUE(controller.statusChangeOK(S::RankingCancelled, S::RankingPreparing));
    EXPECT_FALSE(controller.statusChangeOK(S::RankingCancelled, S::RankingClustering));
    EXPECT_TRUE(controller.statusChangeOK(S::RankingPreparing, S::RankingClustering));
    EXPECT_FALSE(controller.statusChangeOK(S::RankingPreparing, S::RankingSimilarityCheck));
    EXPECT_TRUE(controller.statusChangeOK(S::RankingClustering, S::RankingSimilarityCheck));
    EXPECT_FALSE(controller.statusChangeOK(S::RankingClustering, S::RankingTopSelection));
    EXPECT_TRUE(controller.statusChangeOK(S::RankingSimilarityCheck, S::RankingTopSelection));
    // A number outside the named states is refused.
    EXPECT_FALSE(controller.statusChangeOK(S::RankingIdle, S::RankingStatus(7)));

    RVFotoList fotos;
    for (int i = 0; i < 17; ++i)
        fotos.append(fotoAt(myTree.path(QStringLiteral("g%1.jpg").arg(i))));
    QList<int> sizes;
    // 17 photos become three groups whose sizes differ by one at most.
    for (const RVFotoList &group : controller.splitList(fotos))
        sizes.append(group.count());
    EXPECT_EQ(sizes, QList<int>({5, 6, 6}));
    EXPECT_TRUE(controller.splitList(fotos).isEmpty()) << "handed out already";
    // The controller remembers what it has handed out, so only the new photo is left and makes a
    // group of its own.
    EXPECT_EQ(controller.splitList(fotos + RVFotoList(fotoAt(myTree.path("new.jpg")))).count(), 1);
}

TEST_F(RVRankingControllerTest, ProgressEstimate)
{
    Harness host;
    host.myController->setFotos(burstPhotos(10), 3);
    // Four steps are too few for a progress bar; the second harness, with 14 steps, gets one.
    EXPECT_EQ(host.myController->estimateRankingSteps(), 4);
    ASSERT_TRUE(host.waitForReady());
    EXPECT_FALSE(host.mySignals.contains("shown"));

    Harness big;
    big.myController->setFotos(burstPhotos(40), 10);
    // These three come from within setFotos, with the number of steps set before the bar is shown.
    EXPECT_EQ(big.mySignals.mid(0, 3), QStringList({"starting", "bar 14", "shown"}));
    ASSERT_TRUE(big.waitForReady());
    EXPECT_EQ(big.myReady.last().count(), 10);
    // The bar goes away after the result is delivered, so rankingReady is not the last signal of a
    // ranking.
    EXPECT_EQ(big.mySignals.last(), QStringLiteral("hidden"));
    EXPECT_GT(big.myProgress, 0);
    EXPECT_EQ(big.myController->status(), RVRankingController::RankingIdle);
    EXPECT_EQ(big.myController->selectedFotos(), big.myReady.last());
}

TEST_F(RVRankingControllerTest, CameraPhotosGiveOneOfEachDay)
{
    RVTestWatchdog watchdog(120);
    ASSERT_TRUE(QDir().mkpath(myTree.path("gps")));
    RVFotoList fotos;
    for (const QString &name : QDir(RVTestEnvironment::photoPath("gps")).entryList({"*.jpg"}, QDir::Files))
        fotos.append(fotoAt(myTree.copyPhoto("gps/" + name, "gps/" + name)));
    const RVFoto rated = fotos.at(4);
    // The rating has to be in the file before the ranking starts, as it is what should make this
    // photo win among the GPS photos of the same day.
    RVExiv2Wrapper wrapper {RVFotoAccess::localFileInfo(rated)};
    wrapper.setXmpInt("Xmp.xmp.Rating", 5);
    ASSERT_TRUE(wrapper.writeIntoExiv2(RVFotoAccess::localFileInfo(rated)));
    const RVFoto canon = fotoAt(myTree.copyPhoto("Canon_40D.jpg"));
    const RVFoto nikon = fotoAt(myTree.copyPhoto("Nikon_D70.jpg"));
    fotos << canon << nikon;
    // The host hands its photos over in time order; the generator keeps that order.
    fotos = fotos.sorted(SORT_BY_DATE, true);

    Harness host;
    // Three wanted photos meet three clusters: the GPS day, the Canon photo and the Nikon photo.
    // One comes from each, so both single photos are chosen whatever their scores.
    host.myController->setFotos(fotos, 3);
    ASSERT_TRUE(host.waitForReady());
    const RVFotoList selected = host.myReady.last();
    EXPECT_EQ(selected.count(), 3);
    EXPECT_TRUE(selected.contains(rated));
    EXPECT_TRUE(selected.contains(canon));
    EXPECT_TRUE(selected.contains(nikon));
    EXPECT_EQ(host.myController->clusteredFotos().count(), 3);
    // A single NaN would make every comparison with it false and upset the choice of the best
    // photo.
    for (double score : host.myController->staticScores())
        EXPECT_TRUE(std::isfinite(score));

    // Eleven are all the photos, so the answer comes inside the call and needs no waitForReady.
    host.myController->setCountImageTargetNumber(11);
    EXPECT_EQ(host.myReady.last(), fotos) << "all, in order";
}

TEST_F(RVRankingControllerTest, BrokenFilesChangeNothingForTheWorse)
{
    RVTestWatchdog watchdog(120);
    RVFotoList fotos;
    for (const char *name : {"Canon_40D.jpg", "Nikon_D70.jpg", "corrupted.jpg"})
        fotos.append(fotoAt(myTree.copyPhoto(name)));
    for (const QString &name : QDir(RVTestEnvironment::photoPath("invalid")).entryList({"*.jpg"}, QDir::Files))
        fotos.append(fotoAt(myTree.copyPhoto("invalid/" + name)));
    // Makes sure the folder of invalid files was found; without them the test would prove little.
    ASSERT_GT(fotos.count(), 5);
    Harness host;
    host.myController->setFotos(fotos.sorted(SORT_BY_DATE, true), 3);
    ASSERT_TRUE(host.waitForReady());
    // Unreadable photos still count as candidates, so the wanted number is reached.
    EXPECT_EQ(host.myReady.last().count(), 3);
    for (double score : host.myController->staticScores())
        EXPECT_TRUE(std::isfinite(score));
    // The similarity scores are checked separately, because comparing pictures that can't be
    // loaded is another way to get a value that isn't finite.
    for (double score : host.myController->similarityScores())
        EXPECT_TRUE(std::isfinite(score));
}

TEST_F(RVRankingControllerTest, ARankingAskedForDuringTheWaitRunsOnceAfterIt)
{
    RVTestWatchdog watchdog(60);
    const RVFotoList fotos = burstPhotos(40);
    Harness host;
    host.myController->setFotos(fotos, 10);
    // Delivered inside the wait of setEvaluatorFlags.
    QTimer::singleShot(0, host.myController.get(), [&] { host.myController->setFotos(fotos, 6); });
    const int startsBefore = host.mySignals.count("starting");
    QElapsedTimer timer;
    timer.start();
    host.myController->setEvaluatorFlags(RVEvaluatorFlags(UseSobel | UseSimilarity));
    // The new flags and the nested setFotos both ask for a ranking, but only one starts, and it
    // uses the later target of 6.
    EXPECT_EQ(host.mySignals.count("starting"), startsBefore + 1);
    EXPECT_EQ(host.myController->countImageTargetNumber(), 6);
    // The first ranking may or may not have delivered by now, so the wait is for one more than the
    // present count.
    const int readyBefore = host.myReady.count();
    ASSERT_TRUE(host.waitForReady(readyBefore + 1));
    EXPECT_EQ(host.myReady.last().count(), 6);
    EXPECT_EQ(host.mySignals.count("starting"), startsBefore + 1) << "one ranking afterwards";
}

TEST_F(RVRankingControllerTest, OnlyNewEvaluatorFlagsMeasureAgain)
{
    const RVFotoList fotos = burstPhotos(12);
    Harness host;
    host.myController->setFotos(fotos, 4);
    ASSERT_TRUE(host.waitForReady());
    // Kept as the true value, to be compared after the second ranking.
    const double lightness = RVEvaluatorCache::instance()->light(fotos.first());
    EXPECT_GT(lightness, 0.0);
    host.myController->setEvaluatorFlags(DefaultEvaluatorFlags);
    EXPECT_EQ(host.mySignals.count("starting"), 1) << "the same flags change nothing";

    // A planted value that no measurement would give. If the new flags left the cache alone, it
    // would still be there at the end.
    RVEvaluatorCache::instance()->setLight(fotos.first(), 12345.0);
    host.myController->setEvaluatorFlags(RVEvaluatorFlags(UseExposure | UseSimilarity));
    EXPECT_EQ(host.mySignals.count("starting"), 2);
    ASSERT_TRUE(host.waitForReady(2));
    // Exact equality is fine here, because the same photo is measured the same way twice.
    EXPECT_EQ(RVEvaluatorCache::instance()->light(fotos.first()), lightness) << "measured anew";
    for (const RVFoto &foto : fotos)
        EXPECT_TRUE(RVEvaluatorCache::instance()->isEvaluated(foto));
}

TEST_F(RVRankingControllerTest, AForgottenJobOnlyCountsForTheProgress)
{
    const RVFotoList fotos = burstPhotos(40);
    Harness host;
    host.myController->setFotos(fotos, 10);
    ASSERT_TRUE(host.waitForReady());
    // A restart while the later steps may still be queued forgets them; their reports only
    // count, and the new chain delivers once.
    host.myController->setFotos(fotos, 12);
    // No events are processed between the two calls, so the ranking for 12 is replaced before any
    // of its reports arrive.
    host.myController->setFotos(fotos, 9);
    ASSERT_TRUE(host.waitForReady(2));
    const int readies = host.myReady.count();
    // First the remaining jobs end, then the loop delivers the reports they queued. A second
    // rankingReady from an old chain would show up here.
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(30);
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(host.myReady.count(), readies);
    EXPECT_EQ(host.myReady.last().count(), 9);
}

TEST_F(RVRankingControllerTest, AListWithoutClustersStillEnds)
{
    Harness host;
    host.myController->setClusteringFlags(CLUSTERING_KMEANS_3_PER_CLUSTER);
    // Invalid photos give k-means no centre, so no cluster.
    host.myController->setFotos(RVFotoList(QList<RVFoto>({RVFoto(), RVFoto(), RVFoto()})), 1);
    ASSERT_TRUE(host.waitForReady());
    EXPECT_TRUE(host.myReady.last().isEmpty());
    EXPECT_EQ(host.myController->status(), RVRankingController::RankingIdle);
    // The list exists but is empty, unlike after the short paths, where there is none. A caller
    // has to check for both.
    ASSERT_NE(host.myController->clusters(), nullptr);
    EXPECT_TRUE(host.myController->clusters()->clusters().isEmpty());
}

TEST_F(RVRankingControllerTest, CancelDuringEvaluationEndsQuietly)
{
    Harness host;
    // In place before the ranking starts, because the refused status change is visible only as a
    // message.
    RVMessageCapture capture;
    host.myController->setFotos(burstPhotos(40), 10);
    // Jobs already started still report. The cancel only marks the ranking, and their report comes
    // later through the event loop.
    host.myController->cancel();
    EXPECT_EQ(host.myController->status(), RVRankingController::RankingCancelled);
    QElapsedTimer timer;
    timer.start();
    // The late report tries to take the cancelled ranking to its next step and is refused. Waiting
    // for that message proves the report really arrived, so the empty result below isn't just a
    // matter of being early.
    while (capture.count("could not change status from  -1  to  2") == 0 && timer.elapsed() < 30000)
        QCoreApplication::processEvents();
    EXPECT_EQ(capture.count("could not change status from  -1  to  2"), 1);
    EXPECT_TRUE(host.myReady.isEmpty());
    // The progress bar is taken down once, and the late report doesn't hide it again.
    EXPECT_EQ(host.mySignals.count("hidden"), 1);
}

TEST_F(RVRankingControllerTest, RestartsAndDestructionWhileJobsRunAreClean)
{
    RVTestWatchdog watchdog(120);
    const RVFotoList fotos = burstPhotos(40);
    {
        Harness host;
        host.myController->setFotos(fotos.mid(0, 20), 5);
        // Replaces the ranking of 20 photos before any of its reports is delivered, so the first
        // result already has eight photos.
        host.myController->setFotos(fotos, 8);
        ASSERT_TRUE(host.waitForReady());
        EXPECT_EQ(host.myReady.last().count(), 8);
        // New flags: the cache is emptied and a ranking runs again.
        host.myController->setEvaluatorFlags(RVEvaluatorFlags(UseSobel | UseColorfulness | UseSimilarity));
        ASSERT_TRUE(host.waitForReady(2));
        EXPECT_EQ(host.myReady.last().count(), 8);
        // No wait follows: the harness leaves its scope with this ranking unfinished.
        host.myController->setFotos(fotos, 12);
        // Destroyed with jobs queued and running.
    }
    for (int i = 0; i < 50; ++i) {
        Harness host;
        host.myController->setFotos(fotos, 1 + i % 9);
        // Even rounds run to the end, while odd ones destroy the controller straight after
        // setFotos. The targets go from 1 to 9 and start again, so the moment of destruction meets
        // different rankings. Odd rounds have no expectation; they pass by not crashing or
        // hanging.
        if (i % 2 == 0) {
            ASSERT_TRUE(host.waitForReady()) << i;
        }
    }
}

} // namespace
