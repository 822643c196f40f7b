#pragma once

#include "assistant/clusters/RVClusteringFlags.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "rvassistant_export.h"

#include <QHash>
#include <QList>
#include <QString>

class RVCluster;
class RVClusterItem;

/*
 * The clusters of a photo set in time order, with the queries over the whole set and the
 * page planning the host runs on it: merging small clusters into a neighbour and moving
 * extra pages between clusters. Owns its clusters, also those merged away, whose items
 * still belong to them. Not locked: one job or the host at a time.
 */
class RVASSISTANT_EXPORT RVClusterList
{
public:
    /// Flags other than 0 make the page planning respect time distances.
    explicit RVClusterList(RVClusteringFlags theFlags);
    virtual ~RVClusterList();

    RVClusterList(const RVClusterList &) = delete;
    RVClusterList &operator=(const RVClusterList &) = delete;

    void append(RVCluster *theCluster);
    QList<RVCluster *> clusters() const { return myClusters; }
    int indexOf(RVCluster *theCluster) const { return myClusters.indexOf(theCluster); }
    RVCluster *nextCluster(RVCluster *theCluster) const;
    RVCluster *previousCluster(RVCluster *theCluster) const;
    int distanceBetween(RVCluster *theFirst, RVCluster *theSecond) const;
    int distanceToPreviousCluster(RVCluster *theCluster) const;
    int distanceToNextCluster(RVCluster *theCluster) const;
    int nodeSum(RVCluster *theFirst, RVCluster *theSecond) const;
    int mergeThreshold() const { return myMergeThreshold; }
    void setMergeThreshold(int theSeconds) { myMergeThreshold = theSeconds; }
    RVCluster *findClusterWith(const RVFoto &theFoto) const;

    RVFotoList fotos() const;
    RVFotoList allTaggedFotos() const;
    QList<RVFotoList> clusteredFotos() const;
    QList<RVClusterItem *> clusterItems() const;
    int countFotos() const;
    bool userUsedStarRating() const;
    /// Multi-hashes: a photo in several clusters occurs once per cluster.
    QHash<RVFoto, double> staticScores() const;
    QHash<RVFoto, double> similarityScores() const;
    /// One character per item, "*" and "." alternating from cluster to cluster.
    QString visualSummary() const;
    void tagAllFotos(bool theTagged);
    void dump() const;
    void detailedSummary(double thePerPage) const;

    /// Merges theSecond into theFirst and takes theSecond out of the list, keeping it alive.
    bool mergeClusters(RVCluster *theFirst, RVCluster *theSecond);
    void removeEmptyClusters();
    /// Five times the photos' time span, divided by the pages; kept for no page or photo.
    void findMergeThreshold(int thePages);
    /// The first cluster with at most theTagged tagged photos that may still merge.
    RVCluster *findCluster(int theTagged) const;
    /// Merges clusters of at most theTagged tagged photos into a neighbour, as long as the
    /// two hold at most theSumLimit tagged photos (and lie close enough in time).
    void recluster(int theTagged, int theSumLimit);
    /// Fits the clusters to thePages pages at thePerPage photos a page.
    void reorganize(double thePerPage, int theSumLimit, int thePages);
    int guessPages(double thePerPage, bool theFill) const;
    /// The cluster of fewest tagged photos per page among those of more than one page.
    RVCluster *sparsestCluster(double thePerPage) const;
    RVCluster *tightestCluster(double thePerPage) const;
    void distributeExtraPages(int thePages, double thePerPage);

private:
    QList<RVCluster *> myClusters;
    RVClusteringFlags myClusteringFlags;
    int myMergeThreshold = 10000000;
    /// Taken out by mergeClusters; their items live on in the clusters they joined.
    QList<RVCluster *> myRetiredClusters;
};
