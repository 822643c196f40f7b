/*
 * Runs the two evaluation jobs with an evaluator that gives a fixed score, and checks what they
 * measure, mark as evaluated and report. Most tests call run() in their own thread, which makes
 * pings and cancels repeatable; the last one schedules overlapping groups on the job manager. The
 * evaluator's call count shows whether the shared RVEvaluatorCache really kept a photo from being
 * measured twice, so that cache has to be empty when a test starts.
 */
#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/evaluators/RVEvaluatorAbstract.h"
#include "assistant/evaluators/RVEvaluatorSimilarity.h"
#include "assistant/jobs/RVBackgroundJobEvaluateFotos.h"
#include "assistant/jobs/RVBackgroundJobEvaluateSimilarities.h"
#include "assistant/scores/RVEvaluatorCache.h"
#include "assistant/tests/RVAssistantFixtures.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "testsupport/RVTestWatchdog.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

using namespace RVAssistantFixtures;

namespace {

// Answers 1.5 for every photo, counts its calls and can cancel a job at its nth call.
class CountingEvaluator : public RVEvaluatorAbstract
{
public:
    // With the default weight a photo scores 1.5 * 2.0 = 3.0, the static score expected further
    // down.
    explicit CountingEvaluator(double theWeight = 2.0)
        : RVEvaluatorAbstract(theWeight)
    {
    }
    double evaluate(const RVFoto &) override
    {
        // The count is raised before it is compared, so myCancelAt = 1 means the first call and
        // the default 0 never matches. The call that cancels still returns its score, which lets
        // the tests see what happens to the photo in hand.
        if (++myCalls == myCancelAt && myJob)
            myJob->markCancelled();
        return 1.5;
    }
    // Atomic because jobs on several pool threads share one evaluator.
    std::atomic<int> myCalls {0};
    int myCancelAt = 0;
    RVBackgroundJob *myJob = nullptr;
};

class RVBackgroundJobEvaluateTest : public ::testing::Test
{
protected:
    // The cache is one instance for the whole process. A mark left by another test would make a
    // job skip photos and spoil the call counts.
    void SetUp() override { RVEvaluatorCache::instance()->clearAll(); }
    void TearDown() override { RVEvaluatorCache::instance()->clearAll(); }

    RVFotoList fotos(int theCount, const QString &thePrefix = QStringLiteral("f"))
    {
        RVFotoList fotos;
        for (int i = 0; i < theCount; ++i)
            fotos.append(fotoAt(myTree.path(QStringLiteral("%1%2.jpg").arg(thePrefix).arg(i))));
        return fotos;
    }

    /// The pings of a run in the calling thread, and whether jobFinished came.
    static QList<int> pingsOf(RVBackgroundJob *theJob, bool *theFinished = nullptr)
    {
        QList<int> pings;
        // Use this once per job: the connections stay on the job, but the lambdas hold references
        // to variables that end with this function.
        QObject::connect(theJob, &RVBackgroundJob::ping, theJob, [&pings](int theCount) { pings.append(theCount); });
        bool finished = false;
        QObject::connect(theJob, &RVBackgroundJob::jobFinished, theJob, [&finished] { finished = true; });
        theJob->run();
        if (theFinished)
            *theFinished = finished;
        return pings;
    }

    RVTestTree myTree;
    CountingEvaluator myEvaluator;
    // Holds the address of the member above, so the evaluator stays with the fixture and has to
    // outlive the jobs using the list.
    RVEvaluatorList myEvaluators {&myEvaluator};
};

TEST_F(RVBackgroundJobEvaluateTest, PingsAddUpToTheGroupSize)
{
    // Pings come in portions of 11 with the rest at the end: 25 = 11 + 11 + 3. An exact 11 has no
    // extra ping of 0, and an empty group finishes without any.
    const QPair<int, QList<int>> cases[] = {{25, {11, 11, 3}}, {5, {5}}, {11, {11}}, {12, {11, 1}}, {0, {}}};
    int round = 0;
    for (const auto &c : cases) {
        // The round number in the file name keeps the photos of the cases apart; otherwise later
        // cases would find them in the cache and the sum 25 + 5 + 11 + 12 = 53 would not be
        // reached.
        RVBackgroundJobEvaluateFotos job(fotos(c.first, QStringLiteral("r%1-").arg(round++)), myEvaluators);
        EXPECT_EQ(job.countPings(), c.first);
        EXPECT_TRUE(job.resources().isEmpty());
        EXPECT_EQ(job.priority(), RVBackgroundJobPriorityLowest);
        bool finished = false;
        EXPECT_EQ(pingsOf(&job, &finished), c.second) << c.first;
        EXPECT_TRUE(finished) << c.first;
    }
    EXPECT_EQ(myEvaluator.myCalls, 53);
}

TEST_F(RVBackgroundJobEvaluateTest, EvaluatedPhotosAreSkippedButStillPing)
{
    const RVFotoList group = fotos(4);
    RVEvaluatorCache::instance()->markEvaluated(group.at(1));
    // Five entries: photo 1 is marked beforehand and photo 0 comes twice, which leaves 0, 2 and 3
    // to measure. The ping still counts all five, so that progress reaches countPings().
    RVBackgroundJobEvaluateFotos first(group + RVFotoList(group.at(0)), myEvaluators);
    EXPECT_EQ(pingsOf(&first), QList<int>({5}));
    EXPECT_EQ(myEvaluator.myCalls, 3) << "a photo twice in the group is measured once";
    RVBackgroundJobEvaluateFotos again(group, myEvaluators);
    EXPECT_EQ(pingsOf(&again), QList<int>({4}));
    EXPECT_EQ(myEvaluator.myCalls, 3);
}

TEST_F(RVBackgroundJobEvaluateTest, ACancelLeavesTheRestUnmarked)
{
    // Eight photos stay below the portion of 11, so the only possible ping would be the one at the
    // end.
    const RVFotoList group = fotos(8);
    RVBackgroundJobEvaluateFotos job(group, myEvaluators);
    myEvaluator.myJob = &job;
    myEvaluator.myCancelAt = 3;
    // The third photo, during which the cancel came, is still completed and marked; photos 3 to 7
    // stay open for a later job.
    EXPECT_TRUE(pingsOf(&job).isEmpty()) << "no final ping";
    for (int i = 0; i < group.count(); ++i)
        EXPECT_EQ(RVEvaluatorCache::instance()->isEvaluated(group.at(i)), i < 3) << i;
}

TEST_F(RVBackgroundJobEvaluateTest, SimilarityJobScoresStaticThenDynamic)
{
    const RVFotoList taken = writeTakenPhotos(myTree, {0, 10, 20});
    RVClusterList list(CLUSTERING_PLATT);
    RVCluster *cluster = new RVCluster(&list);
    for (const RVFoto &foto : taken)
        new RVClusterItem(foto, cluster);
    RVEvaluatorSimilarity similarity(1.0);
    // Identical pictures: every neighbour is linked.
    RVBackgroundJobEvaluateSimilarities job(cluster, RVEvaluatorList {&myEvaluator, &similarity});
    EXPECT_TRUE(job.resources().isEmpty());
    EXPECT_EQ(job.priority(), RVBackgroundJobPriorityLowest);
    job.run();
    for (RVClusterItem *item : cluster->items()) {
        // Exactly 1.5 * 2.0, so the similarity evaluator in the same list adds nothing to the
        // static score.
        EXPECT_DOUBLE_EQ(item->staticScore(), 3.0);
        EXPECT_EQ(item->similarImages().count(), 2);
    }
    // Equal static scores: the tie flags decide, and the scores differ.
    EXPECT_NE(cluster->items().at(0)->dynamicScore(), 0.0);
    job.dumpCluster();
}

TEST_F(RVBackgroundJobEvaluateTest, ACancelInTheStaticLoopStopsBothLoopsAfterOneItem)
{
    const RVFotoList taken = writeTakenPhotos(myTree, {0, 10, 20});
    RVClusterList list(CLUSTERING_PLATT);
    RVCluster *cluster = new RVCluster(&list);
    for (const RVFoto &foto : taken)
        new RVClusterItem(foto, cluster);
    // Links are set by hand because no similarity evaluator runs here. Items 0 and 1 both get a
    // neighbour, so a dynamic score of 0 on item 1 means the loop never reached it.
    cluster->items().at(1)->setSimilarImage(cluster->items().at(2), 0.1);
    cluster->items().at(0)->setSimilarImage(cluster->items().at(1), 0.1);
    RVBackgroundJobEvaluateSimilarities job(cluster, myEvaluators);
    myEvaluator.myJob = &job;
    myEvaluator.myCancelAt = 1;
    job.run();
    EXPECT_DOUBLE_EQ(cluster->items().at(0)->staticScore(), 3.0);
    EXPECT_EQ(cluster->items().at(1)->staticScore(), 0.0);
    EXPECT_NE(cluster->items().at(0)->dynamicScore(), 0.0);
    EXPECT_EQ(cluster->items().at(1)->dynamicScore(), 0.0);
}

TEST(RVBackgroundJobEvaluateConcurrency, GroupsOnThePoolMeasureEachPhotoOnce)
{
    RVTestWatchdog watchdog(120);
    // A plain TEST has no fixture to empty the cache, so it is done here and again at the end.
    RVEvaluatorCache::instance()->clearAll();
    RVTestTree tree;
    RVFotoList all;
    for (int i = 0; i < 60; ++i)
        all.append(fotoAt(tree.path(QStringLiteral("p%1.jpg").arg(i))));
    CountingEvaluator evaluator;
    const RVEvaluatorList evaluators {&evaluator};
    std::mutex mutex;
    std::condition_variable finishedChanged;
    int finished = 0;
    std::atomic<int> pinged {0};
    QList<RVBackgroundJobEvaluateFotos *> jobs;
    // Overlapping groups: every photo is in two jobs.
    for (int start = 0; start < 60; start += 5) {
        // Twelve jobs start at 0, 5 and so on up to 55. The last finds only five photos left, so
        // the pings add up to 11 * 10 + 5 = 115.
        RVFotoList group = all.mid(start, 10);
        jobs.append(new RVBackgroundJobEvaluateFotos(group, evaluators));
        // Direct connections run in the pool thread. Queued ones would wait for an event loop,
        // which this thread doesn't run while it blocks below.
        QObject::connect(
            jobs.last(), &RVBackgroundJob::ping, jobs.last(), [&pinged](int theCount) { pinged += theCount; },
            Qt::DirectConnection);
        QObject::connect(
            jobs.last(), &RVBackgroundJob::jobFinished, jobs.last(),
            [&] {
                std::lock_guard<std::mutex> lock(mutex);
                ++finished;
                finishedChanged.notify_all();
            },
            Qt::DirectConnection);
    }
    for (RVBackgroundJobEvaluateFotos *job : jobs)
        job->schedule();
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The condition is checked before sleeping, so jobs that finish before this point aren't
        // missed.
        finishedChanged.wait(lock, [&] { return finished == jobs.count(); });
    }
    for (RVBackgroundJobEvaluateFotos *job : jobs) {
        // jobFinished is sent while the pool may still be using the job, so deleting has to wait
        // for the release.
        job->waitUntilReleased();
        delete job;
    }
    // Photos shared by two groups still cost one call each, even when both jobs run at the same
    // time.
    EXPECT_EQ(evaluator.myCalls, 60);
    EXPECT_EQ(pinged, 115);
    RVEvaluatorCache::instance()->clearAll();
}

} // namespace
