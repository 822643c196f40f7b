#pragma once

#include "core/geometry/RVOrientation.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "rvassistant_export.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

class RVClusterItem;
class RVClusterList;

/*
 * A run of photos that belong together, as items in the order they were appended, with
 * tags, scores, the pages it needs and a description of its dates and folder.
 *
 * A cluster owns the items created in it and deletes only those. Merging appends the
 * other cluster's items without taking them over: they stay owned by (and rank among) the
 * cluster they were created in, which the cluster list keeps alive.
 */
class RVASSISTANT_EXPORT RVCluster
{
public:
    /// Appends the cluster to theList, which then owns it.
    explicit RVCluster(RVClusterList *theList);
    ~RVCluster();

    RVCluster(const RVCluster &) = delete;
    RVCluster &operator=(const RVCluster &) = delete;

    void append(RVClusterItem *theItem);
    const QList<RVClusterItem *> &items() const { return myItems; }
    int count() const { return myItems.count(); }
    bool isEmpty() const { return myItems.isEmpty(); }
    RVClusterItem *firstItem() const;
    RVClusterItem *lastItem() const;
    /// The photo at index count / 2; the null photo for an empty cluster.
    RVFoto middleFoto() const;
    RVClusterList *clusterList() const { return myClusterList; }

    void setNeverMerge(bool theNeverMerge) { myNeverMerge = theNeverMerge; }
    bool neverMerge() const { return myNeverMerge; }
    void addExtraPage() { ++myExtraPages; }
    void removeExtraPage() { --myExtraPages; }
    int extraPages() const { return myExtraPages; }

    /// Invalid for an empty cluster.
    QDateTime startTime() const;
    QDateTime endTime() const;
    int clusterTimeSize() const;
    /// The mean capture time; 0 for an empty cluster.
    uint balancePoint() const;
    /// The gap to theOther, negative when they overlap; 2000000000 when either is empty.
    int timeDistance(RVCluster *theOther) const;

    int countTaggedFotos() const;
    int countTaggedImages() const { return countTaggedFotos(); }
    QList<RVClusterItem *> taggedItems() const;
    RVFotoList fotos() const;
    RVFotoList taggedFotos() const;
    RVFotoList allTaggedFotos() const { return taggedFotos(); }
    RVFotoList extractFotos(QList<RVClusterItem *> theItems) const;
    bool contains(const RVFoto &theFoto) const;
    void tagAllFotos(bool theTagged);

    /// Appends theOther's items; false when either cluster is marked never-merge.
    bool merge(const RVCluster &theOther);

    /// The pages the tagged photos need at thePerPage photos a page; theFill lets a page
    /// take one photo more. A number per page that is not positive counts as one, one below
    /// a thousandth as a thousandth.
    int neededPages(double thePerPage, bool theFill);
    /// The needed pages with the extra pages, at least 1.
    int assignedPages(double thePerPage, bool theFill);
    double tightness(double thePerPage);

    /// The photo of the best-scored tagged item, the first of equal scores; invalid when
    /// none is tagged.
    RVFoto bestTaggedFoto();
    /// The same among the tagged photos of that orientation, else bestTaggedFoto().
    RVFoto bestTaggedFoto(const RVOrientation &theOrientation);

    QHash<RVFoto, double> staticScores() const;
    QHash<RVFoto, double> similarityScores() const;

    QString describeTimestamp() const;
    void detailedSummary(double thePerPage);
    void dump() const;

private:
    friend class RVClusterItem;
    /// Takes over an item created in this cluster and appends it.
    void adopt(RVClusterItem *theItem);
    RVFoto bestTaggedFoto(const RVOrientation *theOrientation) const;

    QList<RVClusterItem *> myItems;
    RVClusterList *myClusterList;
    bool myNeverMerge = false;
    int myExtraPages = 0;
    QList<RVClusterItem *> myOwnItems;
};
