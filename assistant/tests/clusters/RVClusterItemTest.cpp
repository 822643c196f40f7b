/*
 * Checks how photos of one cluster influence each other's score, how they rank, and when tagging
 * is refused. An item joins its cluster in the constructor, the cluster joins the list, and the
 * list deletes them at the end, so the tests use plain new. Static scores are set by hand, links
 * between similar items add a dynamic score, and the sum decides the order.
 */
#include "assistant/clusters/RVClusterItem.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/tests/RVAssistantFixtures.h"
#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>

using namespace RVAssistantFixtures;

namespace {

class RVClusterItemTest : public ::testing::Test
{
protected:
    RVClusterList myList {CLUSTERING_PLATT};
    RVTestTree myTree;
};

TEST_F(RVClusterItemTest, DecayCountsGapsUpToTheLimitFully)
{
    const RVClusterItem *item = new RVClusterItem(RVFoto(), new RVCluster(&myList));
    // Up to the limit of 60 a gap counts in full, with 1.0 as the lowest result, so 0.5 and -3
    // both give 1.0. Beyond the limit it grows slowly: 76 lies 16 above and adds just 2.
    const QPair<double, double> cases[] = {{30, 30}, {0.5, 1.0}, {76, 62}, {60, 60}, {-3, 1.0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(item->decay(c.first, 60.0), c.second) << c.first;
}

TEST_F(RVClusterItemTest, SimilarItemsShiftTheDynamicScore)
{
    const RVFotoList fotos = writeTakenPhotos(myTree, {0, 10});
    RVCluster *cluster = new RVCluster(&myList);
    RVClusterItem *better = new RVClusterItem(fotos.at(0), cluster);
    RVClusterItem *weaker = new RVClusterItem(fotos.at(1), cluster);
    better->setStaticScore(2.0);
    weaker->setStaticScore(1.0);
    // The item with the higher static score gains and the other loses, here 0.45 against -0.9. The
    // flags are set against the expected signs, to show that differing static scores overrule
    // them.
    EXPECT_NEAR(better->calcDynamicScore(weaker, 0.1, false), 0.45, 1e-12);
    EXPECT_NEAR(weaker->calcDynamicScore(better, 0.1, true), -0.9, 1e-12);

    better->setSimilarImage(weaker, 0.1);
    // A second link keeps the first measure, from either side.
    better->setSimilarImage(weaker, 0.5);
    weaker->setSimilarImage(better, 0.5);
    better->recalcDynamicScore();
    weaker->recalcDynamicScore();
    EXPECT_NEAR(better->dynamicScore(), 1000.0, 1e-9);
    EXPECT_NEAR(weaker->dynamicScore(), -2000.0, 1e-9);
    // The total adds both parts, 1000 + 2 = 1002. A higher total sorts first, so better is the
    // lesser item.
    EXPECT_NEAR(better->score(), 1002.0, 1e-9);
    EXPECT_TRUE(*better < *weaker);
}

TEST_F(RVClusterItemTest, EqualStaticScoresLetTheTieFlagDecide)
{
    const RVFotoList fotos = writeTakenPhotos(myTree, {0, 10});
    RVCluster *cluster = new RVCluster(&myList);
    RVClusterItem *earlier = new RVClusterItem(fotos.at(0), cluster);
    RVClusterItem *later = new RVClusterItem(fotos.at(1), cluster);
    EXPECT_GT(earlier->calcDynamicScore(later, 0.1, true), 0.0);
    EXPECT_LT(earlier->calcDynamicScore(later, 0.1, false), 0.0);
    // With one link the entry is the last one: the earlier photo (other is later) wins.
    earlier->setSimilarImage(later, 0.1);
    earlier->recalcDynamicScore();
    later->recalcDynamicScore();
    EXPECT_GT(earlier->dynamicScore(), 0.0);
    EXPECT_LT(later->dynamicScore(), 0.0);
}

TEST_F(RVClusterItemTest, IdenticalSimilarItemsWeighNothing)
{
    const RVFotoList fotos = writeTakenPhotos(myTree, {0, 10});
    RVCluster *cluster = new RVCluster(&myList);
    RVClusterItem *a = new RVClusterItem(fotos.at(0), cluster);
    RVClusterItem *b = new RVClusterItem(fotos.at(1), cluster);
    // A measure of 1.0 cancels the effect, which fits the pair above, where 0.1 left 0.9 = 1 - 0.1
    // for the weaker item.
    a->setSimilarImage(b, 1.0);
    a->recalcDynamicScore();
    EXPECT_EQ(a->dynamicScore(), 0.0);
}

TEST_F(RVClusterItemTest, RanksInTheCluster)
{
    RVCluster *cluster = new RVCluster(&myList);
    QList<RVClusterItem *> items;
    for (double score : {5.0, 3.0, 3.0}) {
        items.append(new RVClusterItem(fotoAt(myTree.path(QString::number(items.count()))), cluster));
        items.last()->setStaticScore(score);
    }
    EXPECT_EQ(items.at(0)->absoluteRankInCluster(), 1);
    EXPECT_DOUBLE_EQ(items.at(0)->relativeRankInCluster(), 1.0);
    // Tied photos share the lower rank: both 3.0 photos stand at 3, not 2, and neither counts the
    // other as worse.
    for (int i : {1, 2}) {
        EXPECT_EQ(items.at(i)->absoluteRankInCluster(), 3);
        EXPECT_DOUBLE_EQ(items.at(i)->relativeRankInCluster(), 1.0 / 3);
        EXPECT_EQ(items.at(i)->countWorseFotosInCluster(), 0);
        EXPECT_FALSE(items.at(i)->isRelativeTop(1.0));
    }
    EXPECT_TRUE(items.at(0)->isRelativeTop(1.0));
    EXPECT_TRUE(less(items.at(0), items.at(1)));
    EXPECT_FALSE(less(items.at(1), items.at(2)));

    RVCluster *single = new RVCluster(&myList);
    RVClusterItem *alone = new RVClusterItem(fotoAt(myTree.path("alone")), single);
    EXPECT_EQ(alone->absoluteRankInCluster(), 1);
    EXPECT_DOUBLE_EQ(alone->relativeRankInCluster(), 1.0);
    // Rank 1 alone is not enough, the share asked for counts as well: a single photo passes at 0.6
    // but not at 0.5.
    EXPECT_TRUE(alone->isRelativeTop(0.6));
    EXPECT_FALSE(alone->isRelativeTop(0.5));
}

TEST_F(RVClusterItemTest, AnInvalidPhotoIsNeverTagged)
{
    RVCluster *cluster = new RVCluster(&myList);
    RVClusterItem *invalid = new RVClusterItem(RVFoto(), cluster);
    RVClusterItem *valid = new RVClusterItem(fotoAt(myTree.path("valid.jpg")), cluster);
    // The capture has to exist before the calls, to catch the message of the refused one. The
    // valid photo logs none, so the count stays 1.
    RVMessageCapture capture;
    invalid->setTagged(true);
    valid->setTagged(true);
    EXPECT_FALSE(invalid->isTagged());
    EXPECT_TRUE(valid->isTagged());
    EXPECT_EQ(capture.count("RVClusterItem::setTagged: Invalid Foto:"), 1);
    valid->setTagged(false);
    EXPECT_FALSE(valid->isTagged());
}

} // namespace
