/*
 * Checks the cluster list: walking and querying it, merging small clusters, and fitting the result
 * to a number of pages. Clusters stand in the list in the order they are created. A small cluster
 * is merged into a neighbour if the sum of tagged photos and the time distance allow it, or else
 * marked so that it is not picked again. The page tests then add or take extra pages by the number
 * of tagged photos per page.
 */
#include "assistant/clusters/RVClusterList.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/tests/RVAssistantFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestWatchdog.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace RVAssistantFixtures;

namespace {

class RVClusterListTest : public ::testing::Test
{
protected:
    /// A cluster of photos taken at theOffsets, theTagged of them tagged.
    RVCluster *clusterAt(RVClusterList *theList, const QList<int> &theOffsets, int theTagged)
    {
        RVCluster *cluster = new RVCluster(theList);
        for (int offset : theOffsets) {
            const RVFoto foto =
                writeTakenPhoto(myTree, QStringLiteral("f%1.jpg").arg(myCount++), baseTime().addSecs(offset));
            RVClusterItem *item = new RVClusterItem(foto, cluster);
            // The count is read before the new item is tagged, so the first theTagged photos get
            // the tag: with offsets 50 and 60 and theTagged 1, only the photo at 50.
            item->setTagged(cluster->countTaggedFotos() < theTagged);
        }
        return cluster;
    }

    /// A cluster of theTagged tagged photos without capture times.
    RVCluster *taggedCluster(RVClusterList *theList, int theTagged, int theUntagged = 0)
    {
        RVCluster *cluster = new RVCluster(theList);
        for (int i = 0; i < theTagged + theUntagged; ++i) {
            RVClusterItem *item =
                new RVClusterItem(fotoAt(myTree.path(QStringLiteral("n%1.jpg").arg(myCount++))), cluster);
            item->setTagged(i < theTagged);
        }
        return cluster;
    }

    static QList<int> counts(const RVClusterList &theList)
    {
        QList<int> counts;
        for (RVCluster *cluster : theList.clusters())
            counts.append(cluster->count());
        return counts;
    }

    RVTestTree myTree;
    // Numbers the file names in both helpers, so that no two photos they make in a test share a
    // path.
    int myCount = 0;
};

TEST_F(RVClusterListTest, NavigationAndWholeSetQueries)
{
    RVClusterList list(CLUSTERING_PLATT);
    EXPECT_EQ(list.mergeThreshold(), 10000000);
    RVCluster *a = taggedCluster(&list, 3);
    RVCluster *b = taggedCluster(&list, 1);
    RVCluster *c = taggedCluster(&list, 1, 1);
    // One sign a photo, and the sign changes from cluster to cluster: three stars, one dot, two
    // stars. The untagged photo of c looks like its tagged one.
    EXPECT_EQ(list.visualSummary(), QStringLiteral("***.**"));
    EXPECT_EQ(list.previousCluster(a), nullptr);
    EXPECT_EQ(list.nextCluster(a), b);
    EXPECT_EQ(list.previousCluster(c), b);
    EXPECT_EQ(list.nextCluster(c), nullptr);
    // A cluster outside the list is treated as if its index were -1: nothing lies before it, and
    // the first cluster follows.
    RVCluster outside(nullptr);
    EXPECT_EQ(list.previousCluster(&outside), nullptr);
    EXPECT_EQ(list.nextCluster(&outside), a);
    // This value is the answer when there is no neighbour. It exceeds the default merge threshold
    // of 10000000, so it also reads as too far away.
    EXPECT_EQ(list.distanceToPreviousCluster(a), 2000000000);
    EXPECT_EQ(list.distanceToNextCluster(c), 2000000000);
    EXPECT_EQ(list.distanceBetween(nullptr, a), 2000000000);
    // Adds the tagged photos of the two clusters given, 3 + 1. Cluster b between them and the
    // untagged photo of c are left out.
    EXPECT_EQ(list.nodeSum(a, c), 4);
    EXPECT_EQ(list.countFotos(), 6);
    EXPECT_EQ(list.fotos().count(), 6);
    EXPECT_EQ(list.allTaggedFotos().count(), 5);
    EXPECT_EQ(list.clusterItems().count(), 6);
    EXPECT_EQ(list.clusteredFotos().count(), 3);
    EXPECT_EQ(list.findClusterWith(c->lastItem()->foto()), c);
    EXPECT_EQ(list.findClusterWith(RVFoto()), nullptr);
    EXPECT_FALSE(list.userUsedStarRating());
    list.tagAllFotos(false);
    EXPECT_TRUE(list.allTaggedFotos().isEmpty());
}

TEST_F(RVClusterListTest, ScoresOfAPhotoInTwoClustersOccurTwice)
{
    RVClusterList list(CLUSTERING_PLATT);
    RVCluster *a = taggedCluster(&list, 2);
    RVCluster *b = new RVCluster(&list);
    (new RVClusterItem(a->firstItem()->foto(), b))->setStaticScore(4.0);
    const QHash<RVFoto, double> scores = list.staticScores();
    // The hash holds one entry per item and not per photo, 2 + 1 = 3. Reading it with value()
    // would show just one of the two entries of the shared photo.
    EXPECT_EQ(scores.count(), 3);
    const QMultiHash<RVFoto, double> multi(scores);
    EXPECT_EQ(multi.count(a->firstItem()->foto()), 2);
    EXPECT_EQ(list.similarityScores().count(), 3);
}

TEST_F(RVClusterListTest, MergeThresholdFromTheTimeSpan)
{
    RVClusterList list(CLUSTERING_PLATT);
    RVCluster *leadingEmpty = new RVCluster(&list);
    clusterAt(&list, {0, 30000}, 0);
    clusterAt(&list, {100000}, 0);
    RVCluster *trailingEmpty = new RVCluster(&list);
    // Empty end clusters are passed over; no pages keep the threshold.
    list.findMergeThreshold(0);
    EXPECT_EQ(list.mergeThreshold(), 10000000);
    list.findMergeThreshold(-3);
    EXPECT_EQ(list.mergeThreshold(), 10000000);
    // The photos span 100000 seconds, which is 10000 for each of 10 pages; the threshold becomes
    // five times that.
    list.findMergeThreshold(10);
    EXPECT_EQ(list.mergeThreshold(), 50000);
    EXPECT_NE(leadingEmpty, trailingEmpty);

    RVClusterList empty(CLUSTERING_PLATT);
    new RVCluster(&empty);
    empty.findMergeThreshold(10);
    EXPECT_EQ(empty.mergeThreshold(), 10000000);
}

TEST_F(RVClusterListTest, ReclusterMergesSmallClustersWithinTheLimits)
{
    RVClusterList list(CLUSTERING_PLATT);
    clusterAt(&list, {0}, 1);
    clusterAt(&list, {100, 110, 120}, 3);
    clusterAt(&list, {200, 210}, 2);
    // Clusters of up to 1 tagged photo are merged as long as the sum stays within 4. Here 1 + 3 =
    // 4 fits, and the cluster of 2 is not small enough to be picked.
    list.recluster(1, 4);
    EXPECT_EQ(counts(list), QList<int>({4, 2}));
    EXPECT_EQ(list.findCluster(1), nullptr);

    // With a smaller sum nothing joins, and the cluster is marked.
    RVClusterList strict(CLUSTERING_PLATT);
    clusterAt(&strict, {0}, 1);
    clusterAt(&strict, {100, 110, 120}, 3);
    RVMessageCapture capture;
    strict.recluster(1, 3);
    EXPECT_EQ(counts(strict), QList<int>({1, 3}));
    EXPECT_TRUE(strict.clusters().first()->neverMerge());
    EXPECT_EQ(capture.count("can never Join"), 1);
    EXPECT_EQ(capture.count("... sizes: prev/this/next: 0/1/3"), 1);
    EXPECT_EQ(capture.count("... never Join (to big in both neighbours)"), 1);
}

TEST_F(RVClusterListTest, TimeDistancesCountUnlessTheFlagsAreZero)
{
    // The limits of 1 and 10 would let all three clusters join, so only the distance of 100000
    // against the threshold of 1000 can keep them apart. Clustering by folder ignores it.
    for (RVClusteringFlags flags : {CLUSTERING_BY_FOLDER, CLUSTERING_FIXED_GAP_600}) {
        RVClusterList list(flags);
        clusterAt(&list, {0}, 1);
        clusterAt(&list, {100000}, 1);
        clusterAt(&list, {200000}, 1);
        list.setMergeThreshold(1000);
        RVMessageCapture capture;
        list.recluster(1, 10);
        if (flags == CLUSTERING_BY_FOLDER) {
            EXPECT_EQ(counts(list), QList<int>({3}));
            continue;
        }
        EXPECT_EQ(counts(list), QList<int>({1, 1, 1}));
        EXPECT_EQ(capture.count("can never Join"), 3);
        EXPECT_EQ(capture.count("... never Join (to far away in both directions)"), 3);
        for (RVCluster *cluster : list.clusters())
            EXPECT_TRUE(cluster->neverMerge());
    }
}

TEST_F(RVClusterListTest, EqualDistancesMergeIntoThePreviousCluster)
{
    RVClusterList list(CLUSTERING_PLATT);
    RVCluster *previous = clusterAt(&list, {0, 5}, 2);
    RVCluster *middle = clusterAt(&list, {100}, 1);
    clusterAt(&list, {195, 200}, 2);
    // Both gaps are 95 seconds, 100 - 5 and 195 - 100. The middle cluster leaves the list but
    // stays alive, so its items may still be read below.
    list.recluster(1, 10);
    EXPECT_EQ(list.clusters().first(), previous);
    EXPECT_EQ(list.indexOf(middle), -1);
    EXPECT_EQ(counts(list), QList<int>({3, 2}));
    EXPECT_TRUE(previous->contains(middle->firstItem()->foto()));
}

TEST_F(RVClusterListTest, ANeverMergeNeighbourThatBecomesJoinableEndsTheLoop)
{
    RVTestWatchdog watchdog(30);
    RVClusterList list(CLUSTERING_PLATT);
    taggedCluster(&list, 1);
    taggedCluster(&list, 5);
    taggedCluster(&list, 1);
    list.recluster(1, 1);
    ASSERT_TRUE(list.clusters().first()->neverMerge());
    list.clusters().first()->setNeverMerge(false);
    // The first may now join the second by size, but the second is marked: the merge is
    // refused and the first marked again.
    list.clusters().at(1)->setNeverMerge(true);
    list.clusters().at(2)->setNeverMerge(true);
    RVMessageCapture capture;
    // By size 1 + 5 = 6 fits into 10, so the first cluster is picked. Were it not marked after the
    // refusal, it would be picked again without end, which the watchdog guards against.
    list.recluster(5, 10);
    EXPECT_EQ(counts(list), QList<int>({1, 5, 1}));
    EXPECT_EQ(capture.count("can never Join"), 1);
    EXPECT_TRUE(list.clusters().first()->neverMerge());
}

TEST_F(RVClusterListTest, MergingThreeClustersAndDeletingTheListFreesEachItemOnce)
{
    auto list = std::make_unique<RVClusterList>(CLUSTERING_PLATT);
    clusterAt(list.get(), {0}, 1);
    RVCluster *middle = clusterAt(list.get(), {50, 60}, 1);
    clusterAt(list.get(), {100}, 1);
    // The sum counts tagged photos: 1 + 1 + 1 = 3 fits the limit, though four photos come
    // together.
    list->recluster(1, 3);
    ASSERT_EQ(list->clusters().count(), 1);
    EXPECT_EQ(list->countFotos(), 4);
    // The taken-out clusters live on: their items still rank among them.
    EXPECT_EQ(middle->lastItem()->countFotosInCluster(), 2);
    list.reset();
}

TEST_F(RVClusterListTest, ReorganizeFitsThePagesOrWarns)
{
    RVClusterList list(CLUSTERING_PLATT);
    clusterAt(&list, {0, 10}, 1);
    clusterAt(&list, {100, 110, 120, 130}, 4);
    clusterAt(&list, {200}, 1);
    EXPECT_EQ(list.guessPages(4, true), 3);
    // The clusters hold 1 + 4 + 1 = 6 tagged photos, within the limit of 8, so all of them can
    // join to reach the single page.
    list.reorganize(4, 8, 1);
    EXPECT_EQ(list.guessPages(4, true), 1);
    EXPECT_EQ(list.clusters().count(), 1);

    // Single pages cannot be taken away.
    RVClusterList apart(CLUSTERING_PLATT);
    clusterAt(&apart, {0}, 1);
    clusterAt(&apart, {100000}, 1);
    RVMessageCapture capture;
    // A sum limit of 1 forbids the merge, and each cluster keeps at least one page, so the list
    // stays at 2 pages and warns once.
    apart.reorganize(4, 1, 1);
    EXPECT_EQ(apart.guessPages(4, true), 2);
    EXPECT_EQ(capture.count("RVClusterList::reorganize: kann keine Seite mehr wegnehmen..."), 1);

    // Extra pages come off the sparsest cluster of more than one page.
    RVClusterList extra(CLUSTERING_PLATT);
    RVCluster *dense = taggedCluster(&extra, 8);
    RVCluster *sparse = taggedCluster(&extra, 4);
    sparse->addExtraPage();
    sparse->addExtraPage();
    // Here 4 photos on 1 + 2 pages are about 1.3 a page, against 8 on 2 pages, which is 4 a page.
    // Taking both extra pages away leaves 1 + 2 = 3 pages, the number asked for below.
    EXPECT_EQ(extra.sparsestCluster(4), sparse);
    extra.reorganize(4, 1, 3);
    EXPECT_EQ(sparse->extraPages(), 0);
    EXPECT_EQ(dense->extraPages(), 0);
}

TEST_F(RVClusterListTest, SparsestAndTightestClusters)
{
    RVClusterList empty(CLUSTERING_PLATT);
    EXPECT_EQ(empty.sparsestCluster(4), nullptr);
    EXPECT_EQ(empty.tightestCluster(4), nullptr);

    RVClusterList list(CLUSTERING_PLATT);
    RVCluster *one = taggedCluster(&list, 1);
    RVCluster *eight = taggedCluster(&list, 8);
    RVCluster *twelve = taggedCluster(&list, 12);
    EXPECT_EQ(list.sparsestCluster(4), eight) << "one page is never the sparsest";
    EXPECT_EQ(list.tightestCluster(4), eight) << "ties go to the earlier";
    // Each extra page goes to the cluster that is tightest at that moment. Both start at 4 photos
    // a page; the first page brings eight down to 8 / 3, so twelve, still at 12 / 3 = 4, gets the
    // second.
    list.distributeExtraPages(2, 4);
    EXPECT_EQ(eight->extraPages(), 1);
    EXPECT_EQ(twelve->extraPages(), 1);
    EXPECT_EQ(one->extraPages(), 0);
}

TEST_F(RVClusterListTest, HostileNumbersEndWell)
{
    RVTestWatchdog watchdog(30);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero, negative, infinite and undefined numbers must neither hang the run nor lose a photo:
    // the clusters hold 1 + 3 + 1 = 5, whatever is merged.
    for (double perPage : {0.0, nan, -1.0, 1e12, std::numeric_limits<double>::infinity(), 1e-9}) {
        for (int pages : {0, 1, 3}) {
            RVClusterList list(CLUSTERING_PLATT);
            new RVCluster(&list);
            clusterAt(&list, {0}, 1);
            taggedCluster(&list, 3);
            clusterAt(&list, {500000}, 1);
            new RVCluster(&list);
            list.reorganize(perPage, 4, pages);
            list.distributeExtraPages(2, perPage);
            EXPECT_GE(list.guessPages(perPage, true), 1);
            list.removeEmptyClusters();
            EXPECT_EQ(list.countFotos(), 5);
        }
    }
}

TEST_F(RVClusterListTest, RemoveEmptyClustersDeletesThem)
{
    RVClusterList list(CLUSTERING_PLATT);
    new RVCluster(&list);
    RVCluster *full = taggedCluster(&list, 2);
    new RVCluster(&list);
    list.removeEmptyClusters();
    EXPECT_EQ(list.clusters(), QList<RVCluster *>({full}));
}

} // namespace
