/*
 * Picks the photos of a ranking by tagging cluster items. The items are ranked by score across all
 * clusters, then several rounds hand out tags from one shared quota, each round looser than the
 * one of its kind before it. The rounds pass the remaining quota on by reference and stop as soon
 * as it is used up. The cover selection runs last, when the tags are settled.
 */
#include "assistant/jobs/RVBackgroundJobSelectTopFotos.h"

#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/selection/RVTopFotoSelector.h"

#include <algorithm>
#include <cmath>

namespace {
/// tagNInEachCluster serves clusters of this many items and more first.
const int LARGE_CLUSTER = 10;
} // namespace

bool compareScore(RVClusterItem *theFirst, RVClusterItem *theSecond)
{
    const double first = theFirst->score();
    const double second = theSecond->score();
    // A NaN compares false with everything, which would break the strict ordering that the sort
    // requires. Here two NaN scores count as equal and a number goes before a NaN.
    if (std::isnan(first))
        return false;
    return std::isnan(second) || first > second;
}

RVBackgroundJobSelectTopFotos::RVBackgroundJobSelectTopFotos(const QSharedPointer<RVClusterList> &theClusterList,
                                                             int theImagesToSelect)
    : RVBackgroundJob(RVBackgroundJobPriorityLowest)
    , myClusterList(theClusterList)
    , myImagesToSelect(theImagesToSelect)
{
}

RVResourceIDSet RVBackgroundJobSelectTopFotos::resources() const
{
    return RVResourceIDSet();
}

void RVBackgroundJobSelectTopFotos::doStuff()
{
    if (!myClusterList)
        return;
    // With at least as many wanted as there are photos, no ranking is needed.
    if (myImagesToSelect >= myClusterList->countFotos())
        myClusterList->tagAllFotos(true);
    else
        tagBestImages(createRankingList());
    RVTopFotoSelector(myClusterList.data()).doStuff();
}

QList<RVClusterItem *> RVBackgroundJobSelectTopFotos::createRankingList() const
{
    QList<RVClusterItem *> items = myClusterList ? myClusterList->clusterItems() : QList<RVClusterItem *>();
    sortByScore(&items);
    return items;
}

void RVBackgroundJobSelectTopFotos::sortByScore(QList<RVClusterItem *> *theItems)
{
    std::stable_sort(theItems->begin(), theItems->end(), compareScore);
}

void RVBackgroundJobSelectTopFotos::tagBestImages(const QList<RVClusterItem *> &theRanking)
{
    if (theRanking.isEmpty())
        return;
    int remaining = myImagesToSelect;
    // With 20 wanted out of 100 the share is 0.2. The rounds then offer tags to the top 10 % of
    // each cluster, its best item, its top 20 %, its best two, its top 30 % and at last to
    // everything, until 20 are tagged.
    const double share = double(myImagesToSelect) / theRanking.count();
    if (remaining > 0)
        tagTopShareInEachCluster(theRanking, 0.5 * share, remaining);
    if (remaining > 0)
        tagNInEachCluster(theRanking, 1, remaining);
    if (remaining > 0)
        tagTopShareInEachCluster(theRanking, share, remaining);
    if (remaining > 0)
        tagNInEachCluster(theRanking, 2, remaining);
    if (remaining > 0)
        tagTopShareInEachCluster(theRanking, 1.5 * share, remaining);
    if (remaining > 0)
        tagTopShareInEachCluster(theRanking, 1.0, remaining);
}

void RVBackgroundJobSelectTopFotos::tagTopShareInEachCluster(const QList<RVClusterItem *> &theRanking, double theShare,
                                                             int &theRemaining)
{
    // The ranking runs from best to worst, so if the quota ends within a round, the lowest scores
    // go without.
    for (RVClusterItem *item : theRanking) {
        if (theRemaining <= 0)
            return;
        if (mightBeTagged(item) && item->isRelativeTop(theShare))
            tag(item, theRemaining);
    }
}

void RVBackgroundJobSelectTopFotos::tagNInEachCluster(const QList<RVClusterItem *> &theRanking, int theRank,
                                                      int &theRemaining)
{
    // The minimum size falls from 10 to 1, so a cluster of 4 waits until the minimum reaches 4,
    // while clusters of 10 and more are served in the first pass. Later passes meet the same items
    // again and skip the tagged ones.
    for (int minimum = LARGE_CLUSTER; minimum >= 1; --minimum) {
        for (RVClusterItem *item : theRanking) {
            if (theRemaining <= 0)
                return;
            if (mightBeTagged(item) && item->absoluteRankInCluster() <= theRank &&
                item->countFotosInCluster() >= minimum)
                tag(item, theRemaining);
        }
    }
}

bool RVBackgroundJobSelectTopFotos::mightBeTagged(RVClusterItem *theItem) const
{
    return !theItem->isTagged();
}

void RVBackgroundJobSelectTopFotos::tag(RVClusterItem *theItem, int &theRemaining)
{
    theItem->setTagged(true);
    // Read back because the item may refuse the tag; a refused one must not use up the quota.
    if (theItem->isTagged())
        --theRemaining;
}
