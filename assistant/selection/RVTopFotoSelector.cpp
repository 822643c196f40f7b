/*
 * Chooses cover photos in one of two ways, depending on whether the user gave star ratings. With
 * ratings, every photo of every cluster gets a rank and the highest ranks win. Without them, only
 * tagged photos from the trimmed cluster list are used, and the number of clusters decides between
 * random filling and one photo per cluster. The const methods still advance the random generator,
 * so one selector must not be used by several threads at once.
 */
#include "assistant/selection/RVTopFotoSelector.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/scores/RVEvaluatorCache.h"
#include "foto/cache/RVFotoAccess.h"

#include <QMap>

#include <algorithm>

namespace {
const int COVER_CANDIDATES = 21;
const int TAGGED_RANK = 10000;
const int PER_STAR = 1000;
const int MIDDLE_RANK = 100;
const int LANDSCAPE_RANK = 10;
const double MIDDLE_FROM = 0.2;
const double MIDDLE_TO = 0.8;
/// Clusters beyond this many lose a fifth at either end.
const int FEW_CLUSTERS = 5;
/// Moves a best photo that is not landscape behind the landscape ones.
const int NOT_LANDSCAPE_KEY = 100;

bool isLandscape(const RVFoto &theFoto)
{
    return RVFotoAccess::orientation(theFoto) == RVOrientation(ORIENTATION_LANDSCAPE);
}
} // namespace

// Keeps only the pointer, so the list must outlive the selector; a null list yields no photos.
RVTopFotoSelector::RVTopFotoSelector(RVClusterList *theClusterList)
    : myClusterList(theClusterList)
    , myRandom(QRandomGenerator::global()->generate())
{
}

void RVTopFotoSelector::doStuff()
{
    // The new list replaces the previous covers even when it is empty.
    RVEvaluatorCache::instance()->setCoverImages(topImages(COVER_CANDIDATES));
}

RVFotoList RVTopFotoSelector::topImages(int theCount) const
{
    if (!myClusterList)
        return RVFotoList();
    if (!myClusterList->userUsedStarRating()) {
        // With theCount 21, 20 remaining clusters take the first way and 21 the second, where one
        // photo per cluster can be enough.
        const QList<RVCluster *> clusters = clustersForTopImages();
        return clusters.count() < theCount ? selectNPicturesFromFewClusters(theCount, clusters)
                                           : selectNPicturesFromManyClusters(theCount, clusters);
    }
    struct Ranked
    {
        int rank;
        RVFoto foto;
    };
    QList<Ranked> ranked;
    const QList<RVCluster *> clusters = myClusterList->clusters();
    for (int i = 0; i < clusters.count(); ++i) {
        // Runs from 0 to just below 1 by cluster index, not by time: of 10 clusters, those with
        // index 2 to 8 count as the middle.
        const double position = double(i) / clusters.count();
        const int first = ranked.count();
        int best = -1;
        for (RVClusterItem *item : clusters.at(i)->items()) {
            ranked.append({computeCoverRang(item->foto(), position, item->isTagged()), item->foto()});
            if (best < 0 || ranked.last().rank > ranked.at(best).rank)
                best = ranked.count() - 1;
        }
        // One point is less than the smallest step of computeCoverRang(), 10, so it only breaks
        // ties: the best photo of each cluster goes ahead of others with the same rank. An empty
        // cluster leaves best at -1 and is passed over.
        if (best >= first)
            ++ranked[best].rank;
    }
    // The stable sort keeps photos of equal rank in cluster order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked &theFirst, const Ranked &theSecond) { return theFirst.rank > theSecond.rank; });
    RVFotoList fotos;
    for (int i = 0; i < std::min(theCount, int(ranked.count())); ++i)
        fotos.append(ranked.at(i).foto);
    return fotos;
}

QList<RVCluster *> RVTopFotoSelector::clustersForTopImages() const
{
    QList<RVCluster *> clusters = myClusterList ? myClusterList->clusters() : QList<RVCluster *>();
    if (clusters.count() <= FEW_CLUSTERS)
        return clusters;
    // The division rounds down: 12 clusters lose 2 at either end and keep 8, 6 lose 1 and keep 4.
    const int dropped = clusters.count() / FEW_CLUSTERS;
    return clusters.mid(dropped, clusters.count() - 2 * dropped);
}

RVFotoList RVTopFotoSelector::selectNPicturesFromFewClusters(int theCount, const QList<RVCluster *> &theClusters) const
{
    RVFotoList pool;
    RVFotoList chosen;
    for (RVCluster *cluster : theClusters) {
        pool += cluster->taggedFotos();
        const RVFoto best = cluster->bestTaggedFoto(RVOrientation(ORIENTATION_LANDSCAPE));
        if (best.isValid()) {
            chosen.append(best);
            // Taken out of the pool so that the photo cannot be drawn a second time below.
            pool.removeAll(best);
        }
    }
    if (pool.count() < theCount)
        return chosen += pool;
    int needed = theCount - chosen.count();
    while (needed > 0 && !pool.isEmpty()) {
        const RVFoto foto = pool.at(int(myRandom.bounded(quint32(pool.count()))));
        if (!chosen.contains(foto)) {
            chosen.append(foto);
            --needed;
        }
        // Removed whether it was chosen or not, so the pool shrinks in each round and the loop
        // ends.
        pool.removeAll(foto);
    }
    return chosen;
}

RVFotoList RVTopFotoSelector::selectNPicturesFromManyClusters(int theCount, const QList<RVCluster *> &theClusters) const
{
    QMap<int, RVFoto> byKey;
    for (RVCluster *cluster : theClusters) {
        const RVFoto best = cluster->bestTaggedFoto(RVOrientation(ORIENTATION_LANDSCAPE));
        if (!best.isValid())
            continue;
        // A landscape photo from a cluster with 8 tagged images gets key 8, a portrait one -92.
        int key = cluster->countTaggedImages() - (isLandscape(best) ? 0 : NOT_LANDSCAPE_KEY);
        // Inserting under a used key would replace the earlier photo. Of two clusters with key 8
        // the second moves to 9 and so comes out first.
        while (byKey.contains(key))
            ++key;
        byKey.insert(key, best);
    }
    // Every used key from the highest down, so that no cluster is too large to count.
    RVFotoList fotos;
    // constEnd() lies behind the last entry, so the iterator steps back before it is read.
    for (auto it = byKey.constEnd(); it != byKey.constBegin() && fotos.count() < theCount;) {
        --it;
        fotos.append(it.value());
    }
    return fotos;
}

int RVTopFotoSelector::computeCoverRang(const RVFoto &theFoto, double thePosition, bool theTagged) const
{
    // A tagged landscape photo with 3 stars from the middle gets 3000 + 10000 + 100 + 10 = 13110.
    // An untagged one with 5 stars reaches at most 5110, so a tag outweighs the stars.
    int rank = PER_STAR * RVFotoAccess::adobeRating(theFoto);
    if (theTagged)
        rank += TAGGED_RANK;
    if (thePosition >= MIDDLE_FROM && thePosition <= MIDDLE_TO)
        rank += MIDDLE_RANK;
    if (isLandscape(theFoto))
        rank += LANDSCAPE_RANK;
    return rank;
}
