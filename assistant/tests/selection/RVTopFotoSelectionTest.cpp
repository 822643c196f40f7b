/*
 * Checks the choice of the best photos from clusters and the choice of cover images from the
 * photos tagged that way. The first job tags photos in a shared cluster list until the wanted
 * number is reached, then fills the cover images in the evaluator cache. The selector ranks and
 * picks from such a list and is also tested alone. Most tests build their clusters by hand with
 * fixed scores, so the expected photos follow from the numbers; the last one runs the clustering
 * job and passes its list on to the selection.
 */
#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/jobs/RVBackgroundJobMakeClusters.h"
#include "assistant/jobs/RVBackgroundJobSelectTopFotos.h"
#include "assistant/scores/RVEvaluatorCache.h"
#include "assistant/selection/RVTopFotoSelector.h"
#include "assistant/tests/RVAssistantFixtures.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace RVAssistantFixtures;

namespace {

class RVTopFotoSelectionTest : public ::testing::Test
{
protected:
    // The cover images land in the process-wide cache, and one test checks that they are there;
    // leftovers of an earlier test would make it pass wrongly.
    void SetUp() override { RVEvaluatorCache::instance()->clearAll(); }
    void TearDown() override { RVEvaluatorCache::instance()->clearAll(); }

    /// A cluster of photos without files, scored by theScores in that order.
    RVCluster *scoredCluster(const QList<double> &theScores, int theTagged = 0)
    {
        // Passing the list makes the cluster part of it: the tests find it again in
        // myList->clusters(), in the order of creation.
        RVCluster *cluster = new RVCluster(myList.data());
        for (double score : theScores) {
            RVClusterItem *item =
                new RVClusterItem(fotoAt(myTree.path(QStringLiteral("s%1.jpg").arg(myCount++))), cluster);
            item->setStaticScore(score);
            // The count rises with each tagged item, so exactly the first theTagged photos get the
            // tag. With 2 the counts seen are 0, 1, 2, 2 and so on: two tagged, the rest not.
            item->setTagged(cluster->countTaggedFotos() < theTagged);
        }
        return cluster;
    }

    /// A tagged cluster whose photos are files of theSize (landscape, portrait or square).
    RVCluster *shapedCluster(int theTagged, const QSize &theSize, int theRating = 0)
    {
        RVCluster *cluster = new RVCluster(myList.data());
        // The scores fall from theTagged to 1, so the first item is the best of its cluster. The
        // counter goes on across clusters, which keeps file names unique and makes each photo one
        // second later than the last.
        for (int i = 0; i < theTagged; ++i) {
            ++myCount;
            const RVFoto foto = writeTakenPhoto(myTree, QStringLiteral("shaped%1.jpg").arg(myCount),
                                                baseTime().addSecs(myCount), theSize);
            if (theRating > 0) {
                RVExiv2Wrapper wrapper {RVFotoAccess::localFileInfo(foto)};
                wrapper.setXmpInt("Xmp.xmp.Rating", theRating);
                EXPECT_TRUE(wrapper.writeIntoExiv2(RVFotoAccess::localFileInfo(foto)));
                RVFotoCacheManager::instance()->clearCache();
            }
            (new RVClusterItem(foto, cluster))->setStaticScore(theTagged - i);
        }
        cluster->tagAllFotos(true);
        return cluster;
    }

    static RVFotoList taggedOf(RVCluster *theCluster) { return theCluster->taggedFotos(); }

    RVTestTree myTree;
    int myCount = 0;
    // Shared because the job takes the list as a shared pointer. Tests that go through several
    // cases reset it, as tags and clusters would otherwise carry over.
    QSharedPointer<RVClusterList> myList {new RVClusterList(CLUSTERING_PLATT)};
};

TEST_F(RVTopFotoSelectionTest, MoreWantedThanPhotosTagsAll)
{
    scoredCluster({1, 2, 3, 4});
    scoredCluster({5, 6, 7, 8});
    // Ten are wanted but only eight exist: the job must stop at eight and still go on to the cover
    // choice.
    RVBackgroundJobSelectTopFotos job(myList, 10);
    EXPECT_TRUE(job.resources().isEmpty());
    EXPECT_EQ(job.priority(), RVBackgroundJobPriorityLowest);
    job.run();
    EXPECT_EQ(myList->allTaggedFotos().count(), 8);
    EXPECT_FALSE(RVEvaluatorCache::instance()->coverImages().isEmpty()) << "the cover choice runs";
}

TEST_F(RVTopFotoSelectionTest, PassesServeEveryClusterLargeOnesFirst)
{
    const QList<double> nine = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    for (int wanted : {2, 3}) {
        myList.reset(new RVClusterList(CLUSTERING_PLATT));
        // The scores fall within each cluster, so firstItem() is the photo expected to be tagged.
        RVCluster *large = scoredCluster(nine);
        RVCluster *pair = scoredCluster({4.5, 0.5});
        // Has the highest score of all, yet comes last: the size of the cluster decides who is
        // served first, the score only which photo within it. With two wanted it gets nothing,
        // with three it gets the third place.
        RVCluster *single = scoredCluster({20});
        RVBackgroundJobSelectTopFotos(myList, wanted).run();
        EXPECT_EQ(taggedOf(large), RVFotoList(large->firstItem()->foto())) << wanted;
        EXPECT_EQ(taggedOf(pair), RVFotoList(pair->firstItem()->foto())) << wanted;
        EXPECT_EQ(taggedOf(single).count(), wanted == 3 ? 1 : 0) << "the single photo last";
    }
}

TEST_F(RVTopFotoSelectionTest, InvalidPhotosDoNotUseUpTheTarget)
{
    // The photos without a file behind them score 100 and 90, above the valid ones with 10 to 7.
    // Sorted by score alone they would come first and take both places.
    RVCluster *cluster = new RVCluster(myList.data());
    (new RVClusterItem(RVFoto(), cluster))->setStaticScore(100);
    (new RVClusterItem(RVFoto(), cluster))->setStaticScore(90);
    for (int i = 0; i < 4; ++i)
        (new RVClusterItem(fotoAt(myTree.path(QStringLiteral("v%1.jpg").arg(i))), cluster))->setStaticScore(10 - i);
    RVBackgroundJobSelectTopFotos(myList, 2).run();
    EXPECT_EQ(myList->allTaggedFotos().count(), 2);
}

TEST_F(RVTopFotoSelectionTest, ScoresThatAreNoNumberSortLast)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every ordering comparison with NaN is false, so a plain comparison of scores would break the
    // strict order that sorting algorithms rely on.
    RVCluster *cluster = scoredCluster({1, nan, 3, nan, 2, 3});
    // A copy of the list is sorted; the cluster keeps its own order, which serves below to name
    // the expected items.
    QList<RVClusterItem *> items = cluster->items();
    RVBackgroundJobSelectTopFotos::sortByScore(&items);
    const QList<RVClusterItem *> original = cluster->items();
    // By position the scores are 1, NaN, 3, NaN, 2, 3. Sorted, they are positions 2 and 5 with 3,
    // position 4 with 2, position 0 with 1, then the NaNs at 1 and 3. Equal scores and the NaNs
    // keep their order.
    EXPECT_EQ(items,
              QList<RVClusterItem *>(
                  {original.at(2), original.at(5), original.at(4), original.at(0), original.at(1), original.at(3)}));
    RVBackgroundJobSelectTopFotos(myList, 2).run();
    EXPECT_EQ(myList->allTaggedFotos().count(), 2);
}

TEST_F(RVTopFotoSelectionTest, ClustersForTheCoverComeFromTheMiddle)
{
    // Pairs of clusters present and clusters kept. Five stay whole; from six on a third drops out
    // in these cases, leaving 4 of 6 and 8 of 12. With six the first one kept is at index 1, so
    // the very first cluster is among those dropped.
    const QPair<int, int> cases[] = {{5, 5}, {6, 4}, {12, 8}, {0, 0}};
    for (const auto &c : cases) {
        myList.reset(new RVClusterList(CLUSTERING_PLATT));
        for (int i = 0; i < c.first; ++i)
            scoredCluster({1});
        const QList<RVCluster *> kept = RVTopFotoSelector(myList.data()).clustersForTopImages();
        EXPECT_EQ(kept.count(), c.second) << c.first;
        if (c.first == 6) {
            EXPECT_EQ(kept.first(), myList->clusters().at(1));
        }
    }
    // A selector without a list answers with no photos instead of failing.
    EXPECT_TRUE(RVTopFotoSelector(nullptr).topImages(21).isEmpty());
}

TEST_F(RVTopFotoSelectionTest, RatedPhotosRankByTagStarsMiddleAndShape)
{
    RVCluster *first = new RVCluster(myList.data());
    RVCluster *second = new RVCluster(myList.data());
    for (RVCluster *cluster : {first, second}) {
        // Both photos are portrait, taken at the same moment and rated alike, so only their place
        // in the list can set them apart.
        const RVFoto foto = writeTakenPhoto(myTree, QStringLiteral("r%1.jpg").arg(myCount++), baseTime(), QSize(6, 8));
        RVExiv2Wrapper wrapper {RVFotoAccess::localFileInfo(foto)};
        wrapper.setXmpInt("Xmp.xmp.Rating", 1);
        ASSERT_TRUE(wrapper.writeIntoExiv2(RVFotoAccess::localFileInfo(foto)));
        new RVClusterItem(foto, cluster);
    }
    // The ratings were written straight into the files; emptying the cache makes the selector read
    // them from there.
    RVFotoCacheManager::instance()->clearCache();
    const RVTopFotoSelector selector(myList.data());
    // At the start of the list the photo ranks 1000, at 0.5 it gets 100 more, and the flag adds
    // another 10000: 11100 at 0.8. The steps are so far apart that a better place cannot outweigh
    // the flag.
    EXPECT_EQ(selector.computeCoverRang(first->firstItem()->foto(), 0.0, false), 1000);
    EXPECT_EQ(selector.computeCoverRang(second->firstItem()->foto(), 0.5, false), 1100);
    EXPECT_EQ(selector.computeCoverRang(second->firstItem()->foto(), 0.8, true), 11100);
    // The second photo comes first because its place in the list ranks higher.
    EXPECT_EQ(selector.topImages(21),
              RVFotoList(QList<RVFoto>({second->firstItem()->foto(), first->firstItem()->foto()})));
    EXPECT_EQ(selector.topImages(1), RVFotoList(second->firstItem()->foto()));
}

TEST_F(RVTopFotoSelectionTest, FewClustersGiveTheirBestPhotosThenThePool)
{
    RVCluster *a = shapedCluster(2, QSize(16, 8));
    RVCluster *b = shapedCluster(2, QSize(16, 8));
    RVCluster *c = shapedCluster(2, QSize(16, 8));
    // Only six photos are tagged for the 21 wanted, so all are returned: the best of each cluster
    // in list order, then the second best of each.
    const RVFotoList top = RVTopFotoSelector(myList.data()).topImages(21);
    EXPECT_EQ(
        top,
        RVFotoList(QList<RVFoto>({a->items().at(0)->foto(), b->items().at(0)->foto(), c->items().at(0)->foto(),
                                  a->items().at(1)->foto(), b->items().at(1)->foto(), c->items().at(1)->foto()})));
}

TEST_F(RVTopFotoSelectionTest, AFixedSeedGivesAFixedPick)
{
    for (int i = 0; i < 3; ++i)
        scoredCluster({5, 4, 3, 2, 1, 0}, 6);
    // Makes a new selector for each pick, so the random sequence starts from the seed again and
    // does not go on from the pick before.
    auto pick = [this](quint32 theSeed) {
        RVTopFotoSelector selector(myList.data());
        selector.setSeed(theSeed);
        return selector.selectNPicturesFromFewClusters(8, myList->clusters());
    };
    const RVFotoList picked = pick(7);
    EXPECT_EQ(picked.count(), 8);
    EXPECT_EQ(pick(7), picked);
    // Eight of eighteen tagged photos are drawn; none may come up twice.
    for (const RVFoto &foto : picked)
        EXPECT_EQ(picked.count(foto), 1);
}

TEST_F(RVTopFotoSelectionTest, ManyClustersByTaggedCountLandscapeFirst)
{
    RVCluster *four = shapedCluster(4, QSize(16, 8));
    RVCluster *laterFour = shapedCluster(4, QSize(16, 8));
    // Has the most tagged photos, five, but is square: landscape goes before the count, so it
    // comes last. Of the two landscape clusters with four each, the later one comes first.
    RVCluster *square = shapedCluster(5, QSize(8, 8));
    const RVTopFotoSelector selector(myList.data());
    EXPECT_EQ(selector.selectNPicturesFromManyClusters(3, myList->clusters()),
              RVFotoList(QList<RVFoto>(
                  {laterFour->firstItem()->foto(), four->firstItem()->foto(), square->firstItem()->foto()})));
    EXPECT_EQ(selector.selectNPicturesFromManyClusters(1, myList->clusters()).count(), 1);

    // A cluster of more tagged photos than any key range is still taken.
    RVCluster *huge = scoredCluster(QVector<double>(1200, 1.0).toList(), 1200);
    EXPECT_EQ(selector.selectNPicturesFromManyClusters(1, {huge, four}), RVFotoList(huge->firstItem()->foto()));
}

TEST_F(RVTopFotoSelectionTest, ClusteringJobBuildsTheListOfItsFlags)
{
    // The gaps are 500, 700 and 500. Only the middle one is above 600, so the photos fall into two
    // clusters of two.
    const RVFotoList fotos = writeTakenPhotos(myTree, {0, 500, 1200, 1700});
    RVBackgroundJobMakeClusters job(fotos, CLUSTERING_FIXED_GAP_600, 4);
    // There is no list until run() has built one, so callers must not use clusters() before that.
    EXPECT_EQ(job.clusters(), nullptr);
    EXPECT_TRUE(job.resources().isEmpty());
    EXPECT_EQ(job.clusteringFlags(), CLUSTERING_FIXED_GAP_600);
    EXPECT_EQ(job.targetNumber(), 4);
    EXPECT_EQ(job.fotos(), fotos);
    job.run();
    ASSERT_NE(job.clusters(), nullptr);
    EXPECT_EQ(job.clusters()->clusters().count(), 2);
    // The shared pointer is handed to the next job, which tags photos in this same list; the
    // result is therefore read from it and not from the job.
    const QSharedPointer<RVClusterList> kept = job.clusters();
    RVBackgroundJobSelectTopFotos select(kept, 2);
    select.run();
    EXPECT_EQ(kept->allTaggedFotos().count(), 2);
}

} // namespace
