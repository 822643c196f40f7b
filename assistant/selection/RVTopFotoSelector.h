#pragma once

#include "foto/model/RVFotoList.h"
#include "rvassistant_export.h"

#include <QList>
#include <QRandomGenerator>

class RVCluster;
class RVClusterList;

/*
 * Picks the cover candidates of a ranking: tagged, well-rated, landscape photos from the
 * middle of the time span, and hands them to the score cache. Its random choices come from
 * a generator of its own, seeded anew for each selector.
 */
class RVASSISTANT_EXPORT RVTopFotoSelector
{
public:
    explicit RVTopFotoSelector(RVClusterList *theClusterList);

    /// For results that repeat.
    void setSeed(quint32 theSeed) { myRandom.seed(theSeed); }

    /// topImages(21) into RVEvaluatorCache::setCoverImages.
    void doStuff();
    RVFotoList topImages(int theCount) const;
    /// The clusters of the list; of more than 5, a fifth is left out at either end.
    QList<RVCluster *> clustersForTopImages() const;
    RVFotoList selectNPicturesFromFewClusters(int theCount, const QList<RVCluster *> &theClusters) const;
    RVFotoList selectNPicturesFromManyClusters(int theCount, const QList<RVCluster *> &theClusters) const;
    /// Tag, then stars, then the middle of the time span, then landscape.
    int computeCoverRang(const RVFoto &theFoto, double thePosition, bool theTagged) const;

private:
    RVClusterList *myClusterList;
    mutable QRandomGenerator myRandom;
};
