/*
 * Keeps the clusters in order and fits them to a given number of pages. reorganize first lets
 * recluster merge small clusters into neighbours, as far as time gaps and sizes allow, and then
 * takes single pages from the most thinly filled clusters; distributeExtraPages goes the opposite
 * way and gives pages to the fullest. The page figures come from each cluster's assignedPages, so
 * both directions act through its extra-page counter. Merged clusters leave the visible list but
 * are kept as retired, because they still own their items. Neighbours in the list are taken as
 * neighbours in time.
 */
#include "assistant/clusters/RVClusterList.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/log/RVAssistantLog.h"

#include <QMultiHash>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {
const int NO_DISTANCE = 2000000000;
// Start value of a minimum search: a cluster this tight or tighter is not picked.
const double START_SPARSEST = 100000.0;
/// The merge threshold spans five times the photos' time, shared among the pages.
const qint64 SPAN_FACTOR = 5;

// A missing neighbour counts as 0, so callers can pass the ends of the list.
int taggedOf(RVCluster *theCluster)
{
    return theCluster ? theCluster->countTaggedImages() : 0;
}
} // namespace

RVClusterList::RVClusterList(RVClusteringFlags theFlags)
    : myClusteringFlags(theFlags)
{
}

RVClusterList::~RVClusterList()
{
    // A cluster the host appended twice is deleted once.
    QSet<RVCluster *> owned(myClusters.begin(), myClusters.end());
    // Retired clusters have to live until here, since the clusters that absorbed them still point
    // to their items.
    owned.unite(QSet<RVCluster *>(myRetiredClusters.begin(), myRetiredClusters.end()));
    qDeleteAll(owned);
}

void RVClusterList::append(RVCluster *theCluster)
{
    myClusters.append(theCluster);
}

RVCluster *RVClusterList::nextCluster(RVCluster *theCluster) const
{
    // Past the last cluster value() returns the null default instead of failing.
    return myClusters.value(indexOf(theCluster) + 1, nullptr);
}

RVCluster *RVClusterList::previousCluster(RVCluster *theCluster) const
{
    const int index = indexOf(theCluster);
    return index < 1 ? nullptr : myClusters.at(index - 1);
}

int RVClusterList::distanceBetween(RVCluster *theFirst, RVCluster *theSecond) const
{
    if (!theFirst || !theSecond)
        return NO_DISTANCE;
    return theFirst->timeDistance(theSecond);
}

int RVClusterList::distanceToPreviousCluster(RVCluster *theCluster) const
{
    RVCluster *previous = previousCluster(theCluster);
    // The earlier cluster is asked, so that the plain gap from its end to the next start is
    // measured first.
    return previous ? previous->timeDistance(theCluster) : NO_DISTANCE;
}

int RVClusterList::distanceToNextCluster(RVCluster *theCluster) const
{
    RVCluster *next = nextCluster(theCluster);
    return next ? theCluster->timeDistance(next) : NO_DISTANCE;
}

int RVClusterList::nodeSum(RVCluster *theFirst, RVCluster *theSecond) const
{
    return taggedOf(theFirst) + taggedOf(theSecond);
}

RVCluster *RVClusterList::findClusterWith(const RVFoto &theFoto) const
{
    // If several clusters hold the photo, the first in list order is returned.
    for (RVCluster *cluster : myClusters) {
        if (cluster->contains(theFoto))
            return cluster;
    }
    return nullptr;
}

RVFotoList RVClusterList::fotos() const
{
    RVFotoList fotos;
    for (RVCluster *cluster : myClusters)
        fotos += cluster->fotos();
    return fotos;
}

RVFotoList RVClusterList::allTaggedFotos() const
{
    RVFotoList fotos;
    for (RVCluster *cluster : myClusters)
        fotos += cluster->taggedFotos();
    return fotos;
}

QList<RVFotoList> RVClusterList::clusteredFotos() const
{
    QList<RVFotoList> fotos;
    for (RVCluster *cluster : myClusters)
        fotos.append(cluster->fotos());
    return fotos;
}

QList<RVClusterItem *> RVClusterList::clusterItems() const
{
    QList<RVClusterItem *> items;
    for (RVCluster *cluster : myClusters)
        items += cluster->items();
    return items;
}

int RVClusterList::countFotos() const
{
    int count = 0;
    for (RVCluster *cluster : myClusters)
        count += cluster->count();
    return count;
}

bool RVClusterList::userUsedStarRating() const
{
    return std::any_of(myClusters.begin(), myClusters.end(),
                       [](RVCluster *theCluster) { return theCluster->fotos().userUsedStarRating(); });
}

QHash<RVFoto, double> RVClusterList::staticScores() const
{
    QMultiHash<RVFoto, double> scores;
    for (RVCluster *cluster : myClusters)
        scores += cluster->staticScores();
    return scores;
}

QHash<RVFoto, double> RVClusterList::similarityScores() const
{
    QMultiHash<RVFoto, double> scores;
    for (RVCluster *cluster : myClusters)
        scores += cluster->similarityScores();
    return scores;
}

QString RVClusterList::visualSummary() const
{
    QString summary;
    summary.reserve(countFotos());
    // Switches the sign from cluster to cluster to make the borders visible: sizes 3, 2 and 1 give
    // "***..*".
    for (int i = 0; i < myClusters.count(); ++i)
        summary += QString(myClusters.at(i)->count(), i % 2 == 0 ? QLatin1Char('*') : QLatin1Char('.'));
    return summary;
}

void RVClusterList::tagAllFotos(bool theTagged)
{
    for (RVCluster *cluster : myClusters)
        cluster->tagAllFotos(theTagged);
}

void RVClusterList::dump() const
{
    for (RVCluster *cluster : myClusters)
        cluster->dump();
}

void RVClusterList::detailedSummary(double thePerPage) const
{
    qCDebug(rvAssistantLog).noquote()
        << QStringLiteral("======= Clustering detailedSummary: %1 Clusters =================").arg(myClusters.count());
    for (RVCluster *cluster : myClusters)
        cluster->detailedSummary(thePerPage);
}

// theFirst should be the earlier cluster, because theSecond's items are appended behind its own. A
// refused merge leaves the list as it was.
bool RVClusterList::mergeClusters(RVCluster *theFirst, RVCluster *theSecond)
{
    if (!theFirst || !theSecond || !theFirst->merge(*theSecond))
        return false;
    // Retiring instead of deleting keeps the moved items valid. The check prevents a second entry
    // for the same cluster.
    if (myClusters.removeAll(theSecond) > 0 && !myRetiredClusters.contains(theSecond))
        myRetiredClusters.append(theSecond);
    return true;
}

void RVClusterList::removeEmptyClusters()
{
    // Collected first, because removing from the list while looping over it would invalidate the
    // loop. The set also makes sure that a cluster listed twice is deleted once.
    QSet<RVCluster *> empty;
    for (RVCluster *cluster : myClusters) {
        if (cluster->isEmpty())
            empty.insert(cluster);
    }
    for (RVCluster *cluster : empty) {
        myClusters.removeAll(cluster);
        myRetiredClusters.removeAll(cluster);
        delete cluster;
    }
}

// Derives the largest time gap across which recluster may merge. Photos spanning 10 days (864000
// seconds) on 40 pages give 864000 * 5 / 40 = 108000 seconds, or 30 hours. Without pages or photos
// the former threshold stays.
void RVClusterList::findMergeThreshold(int thePages)
{
    RVClusterItem *first = nullptr;
    RVClusterItem *last = nullptr;
    for (RVCluster *cluster : myClusters) {
        if (cluster->isEmpty())
            continue;
        if (!first)
            first = cluster->firstItem();
        last = cluster->lastItem();
    }
    if (thePages <= 0 || !first)
        return;
    // Calculated in 64 bits: five times a span of 14 years already exceeds an int.
    const qint64 threshold = first->timestamp().secsTo(last->timestamp()) * SPAN_FACTOR / thePages;
    myMergeThreshold = int(qBound<qint64>(std::numeric_limits<int>::min(), threshold, std::numeric_limits<int>::max()));
}

RVCluster *RVClusterList::findCluster(int theTagged) const
{
    for (RVCluster *cluster : myClusters) {
        // Skipping marked clusters is what lets the loop in recluster end. The first match in list
        // order is taken, not the smallest.
        if (cluster->countTaggedImages() <= theTagged && !cluster->neverMerge())
            return cluster;
    }
    return nullptr;
}

// Merges every cluster with at most theTagged tagged photos into a neighbour, or marks it
// never-merge if that fails. The marks stay on the clusters, so later calls with a higher level
// skip them.
void RVClusterList::recluster(int theTagged, int theSumLimit)
{
    while (RVCluster *cluster = findCluster(theTagged)) {
        RVCluster *previous = previousCluster(cluster);
        RVCluster *next = nextCluster(cluster);

        bool previousTooFar = false;
        bool nextTooFar = false;
        // When clustering by folder the time gap plays no part. A missing neighbour is then still
        // ruled out by the size checks below.
        if (myClusteringFlags != CLUSTERING_BY_FOLDER) {
            previousTooFar = !previous || distanceBetween(previous, cluster) > myMergeThreshold;
            nextTooFar = !next || distanceBetween(cluster, next) > myMergeThreshold;
        }
        // With 2 tagged photos here, 5 in the neighbour and a limit of 6, the sum 7 is too big.
        const bool nextTooBig = !next || nodeSum(cluster, next) > theSumLimit;
        const bool previousTooBig = !previous || nodeSum(cluster, previous) > theSumLimit;
        const bool joinPrevious = !previousTooFar && !previousTooBig;
        const bool joinNext = !nextTooFar && !nextTooBig;

        bool tried = true;
        bool merged = false;
        if (joinPrevious && joinNext) {
            // The nearer neighbour wins, and the previous one when both gaps are equal. In both
            // calls the earlier cluster comes first, which keeps the items in time order.
            merged = distanceBetween(cluster, next) < distanceBetween(previous, cluster)
                ? mergeClusters(cluster, next)
                : mergeClusters(previous, cluster);
        } else if (joinPrevious) {
            merged = mergeClusters(previous, cluster);
        } else if (joinNext) {
            merged = mergeClusters(cluster, next);
        } else {
            tried = false;
        }
        // The merge may have retired this cluster and shifted its neighbours, so the next pass
        // looks everything up again.
        if (merged)
            continue;
        // A refused merge (the neighbour was marked never-merge in an earlier call) marks
        // this cluster too, so that every pass shortens the list or marks a cluster.
        qCWarning(rvAssistantLog) << "can never Join";
        if (!tried && previousTooFar && nextTooFar) {
            qCWarning(rvAssistantLog) << "... distances: prev/next:" << distanceToPreviousCluster(cluster)
                                      << distanceToNextCluster(cluster);
            qCWarning(rvAssistantLog) << "... never Join (to far away in both directions)";
        }
        if (!tried && previousTooBig && nextTooBig) {
            qCWarning(rvAssistantLog).noquote() << QString::asprintf(
                "... sizes: prev/this/next: %d/%d/%d", taggedOf(previous), taggedOf(cluster), taggedOf(next));
            qCWarning(rvAssistantLog) << "... never Join (to big in both neighbours)";
        }
        cluster->setNeverMerge(true);
    }
}

// Brings the page count down to thePages where possible, and does nothing about a count that is
// already lower. Merging comes first; pages are taken away only if that was not enough.
void RVClusterList::reorganize(double thePerPage, int theSumLimit, int thePages)
{
    findMergeThreshold(thePages);
    // Once the level reaches the tagged photos of the whole list, every cluster qualifies
    // and recluster has merged or marked them all: higher levels change nothing, so a huge
    // number per page ends here.
    const int lastLevel = std::max(1, int(allTaggedFotos().count()));
    // Raising the level step by step merges the smallest clusters first and stops as soon as the
    // pages fit. At 4 photos a page the levels 1, 2 and 3 can run.
    for (int level = 1; guessPages(thePerPage, true) > thePages; ++level) {
        if (myClusters.count() < 2 || !(thePerPage > level) || level > lastLevel)
            break;
        recluster(level, theSumLimit);
    }
    while (guessPages(thePerPage, true) > thePages) {
        RVCluster *sparsest = sparsestCluster(thePerPage);
        // Happens for example when five clusters with one page each face a limit of 4: each
        // cluster keeps its last page.
        if (!sparsest) {
            qCWarning(rvAssistantLog) << "RVClusterList::reorganize: kann keine Seite mehr wegnehmen...";
            return;
        }
        // The chosen cluster has more than one page, so this lowers the total by exactly one and
        // the loop comes to an end.
        sparsest->removeExtraPage();
    }
}

int RVClusterList::guessPages(double thePerPage, bool theFill) const
{
    // Summed in 64 bits and capped at the end, since a single cluster can already reach about half
    // the int range.
    qint64 pages = 0;
    for (RVCluster *cluster : myClusters)
        pages += cluster->assignedPages(thePerPage, theFill);
    return int(std::min<qint64>(pages, std::numeric_limits<int>::max()));
}

RVCluster *RVClusterList::sparsestCluster(double thePerPage) const
{
    RVCluster *choice = nullptr;
    double lowest = START_SPARSEST;
    for (RVCluster *cluster : myClusters) {
        const double tightness = cluster->tightness(thePerPage);
        // A cluster with one page cannot give it up: assignedPages would still return 1 and
        // reorganize would loop forever. Of equal values the first cluster is kept.
        if (tightness < lowest && cluster->assignedPages(thePerPage, true) > 1) {
            choice = cluster;
            lowest = tightness;
        }
    }
    return choice;
}

RVCluster *RVClusterList::tightestCluster(double thePerPage) const
{
    if (myClusters.isEmpty())
        return nullptr;
    // Starting from the first cluster gives a result even when no photo is tagged and each
    // tightness is 0.
    RVCluster *choice = myClusters.first();
    double highest = choice->tightness(thePerPage);
    for (RVCluster *cluster : myClusters) {
        const double tightness = cluster->tightness(thePerPage);
        if (tightness > highest) {
            choice = cluster;
            highest = tightness;
        }
    }
    return choice;
}

void RVClusterList::distributeExtraPages(int thePages, double thePerPage)
{
    for (int i = 0; i < thePages; ++i) {
        // Searched anew for each page, because the last one changed the order. At 4 a page, 12
        // tagged photos on 3 pages (4.0) beat 7 on 2 (3.5); after one extra page the first drops
        // to 3.0 and the second is next.
        RVCluster *tightest = tightestCluster(thePerPage);
        if (!tightest)
            return;
        tightest->addExtraPage();
    }
}
