/*
 * Scores one photo within its cluster and ranks it there. The static score is set from outside,
 * setSimilarImage links similar items in both directions, and recalcDynamicScore then turns links,
 * static scores and time gaps into a bonus or penalty. The order matters: the dynamic score is
 * stored, so it has to be recalculated after a link or static score changes. Ranks are computed on
 * each call from the current scores of the cluster the item was created in.
 */
#include "assistant/clusters/RVClusterItem.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/log/RVAssistantLog.h"
#include "foto/cache/RVFotoAccess.h"

#include <algorithm>
#include <cmath>

namespace {
/// Time gaps up to a minute count fully in the dynamic score.
const double GAP_LIMIT = 60.0;
const int MIN_SIMILAR_WEIGHT = 10;
} // namespace

RVClusterItem::RVClusterItem(const RVFoto &theFoto, RVCluster *theCluster)
    : myCluster(theCluster)
    , myFoto(theFoto)
{
    // Comes after the members are set, because the cluster keeps this pointer from here on.
    // Without a cluster the item belongs to its creator.
    if (myCluster)
        myCluster->adopt(this);
}

QDateTime RVClusterItem::timestamp() const
{
    return RVFotoAccess::pictureTaken(myFoto);
}

int RVClusterItem::secsTo(RVClusterItem *theOther) const
{
    return int(std::llabs(timestamp().secsTo(theOther->timestamp())));
}

void RVClusterItem::setTagged(bool theTagged)
{
    const bool valid = myFoto.isValid();
    if (!valid)
        qCWarning(rvAssistantLog) << "RVClusterItem::setTagged: Invalid Foto:" << myFoto.url();
    // Untagging works for an invalid photo too; it merely logs the warning.
    myTagged = theTagged && valid;
}

int RVClusterItem::countFotosInCluster() const
{
    return myCluster ? myCluster->count() : 0;
}

int RVClusterItem::countWorseFotosInCluster() const
{
    if (!myCluster)
        return 0;
    const double own = score();
    const QList<RVClusterItem *> items = myCluster->items();
    return int(
        std::count_if(items.begin(), items.end(), [own](RVClusterItem *theItem) { return theItem->score() < own; }));
}

double RVClusterItem::relativeRankInCluster() const
{
    const int n = countFotosInCluster();
    if (n <= 1)
        return 1.0;
    // With 4 items of which 2 are worse this gives 0.75; the sole best item gets 1.0.
    return double(countWorseFotosInCluster() + 1) / n;
}

int RVClusterItem::absoluteRankInCluster() const
{
    const int n = countFotosInCluster();
    if (n <= 1)
        return 1;
    // Scores 9, 7, 7 and 3 have 3, 1, 1 and 0 worse items, which gives the ranks 1, 3, 3 and 4.
    return n - countWorseFotosInCluster();
}

bool RVClusterItem::isRelativeTop(double theShare) const
{
    const int n = countFotosInCluster();
    if (n <= 1)
        return theShare > 0.5;
    // The best of 4 has 3 worse items, so it needs a share above 0.25; exactly 0.25 is not enough.
    return theShare > 1.0 - double(countWorseFotosInCluster()) / n;
}

void RVClusterItem::setSimilarImage(RVClusterItem *theOther, double theMeasure)
{
    // The first measure stays: linking the pair again with another value changes neither side.
    if (mySimilarImages.contains(theOther))
        return;
    mySimilarImages.insert(theOther, theMeasure);
    theOther->mySimilarImages.insert(this, theMeasure);
}

double RVClusterItem::decay(double theValue, double theLimit) const
{
    // With a limit of 60, a gap of 30 stays 30 and one of 76 becomes 62, as the fourth root of the
    // excess 16 is 2. The lower bound of 1 keeps the caller from dividing by zero when two photos
    // share a second.
    if (theValue > theLimit)
        return theLimit + std::pow(theValue - theLimit, 0.25);
    return std::max(theValue, 1.0);
}

double RVClusterItem::calcDynamicScore(RVClusterItem *theOther, double theMeasure, bool theTie) const
{
    const bool wins = myStaticScore != theOther->myStaticScore ? myStaticScore > theOther->myStaticScore : theTie;
    const double sign = wins ? 1.0 : -2.0;
    // Losing costs twice what winning earns. With a measure of 0.2 and a gap of 30 seconds the
    // winner gets about 0.13 and the loser about -0.27.
    return 5.0 * sign * (1.0 - theMeasure) / decay(secsTo(theOther), GAP_LIMIT);
}

void RVClusterItem::recalcDynamicScore()
{
    myDynamicScore = 0.0;
    if (mySimilarImages.isEmpty())
        return;
    const quint32 ownTime = RVFotoAccess::pictureTakenEpoch(myFoto);
    double weights = 0.0;
    for (auto it = mySimilarImages.constBegin(); it != mySimilarImages.constEnd(); ++it) {
        const bool isLast = std::next(it) == mySimilarImages.constEnd();
        const bool isLater = RVFotoAccess::pictureTakenEpoch(it.key()->myFoto) > ownTime;
        myDynamicScore += calcDynamicScore(it.key(), it.value(), isLast == isLater);
        weights += 1.0 - it.value();
    }
    // Measures of exactly 1.0 leave no weight to divide by. Otherwise two links of measure 0.5
    // weigh 1.0 together, and the sum is multiplied by 20 / 1.0 * 10 = 200.
    if (weights == 0.0)
        myDynamicScore = 0.0;
    else
        myDynamicScore *= 20.0 / weights * std::max(MIN_SIMILAR_WEIGHT, int(mySimilarImages.size()));
}

void RVClusterItem::dump() const
{
    qCDebug(rvAssistantLog).noquote() << QStringLiteral("RVClusterItem::dump() fileName=%1").arg(myFoto.description());
}

// Items with equal scores in one cluster share a rank, so neither comes before the other.
bool less(RVClusterItem *theFirst, RVClusterItem *theSecond)
{
    return theFirst->absoluteRankInCluster() < theSecond->absoluteRankInCluster();
}
