#pragma once

#include "foto/model/RVFoto.h"
#include "rvassistant_export.h"

#include <QDateTime>
#include <QMap>

class RVCluster;

/*
 * One photo of a cluster with what the assistant learns about it: the static score of the
 * evaluators, the dynamic score from the similar photos of its cluster, the links to them
 * and whether it is selected. The cluster it was created in owns it; merged into another
 * cluster it still counts and ranks among the items of that first cluster.
 */
class RVASSISTANT_EXPORT RVClusterItem
{
public:
    /// Appends the item to theCluster, which then owns it.
    RVClusterItem(const RVFoto &theFoto, RVCluster *theCluster);

    RVClusterItem(const RVClusterItem &) = delete;
    RVClusterItem &operator=(const RVClusterItem &) = delete;

    RVCluster *cluster() const { return myCluster; }
    RVFoto foto() const { return myFoto; }
    QDateTime timestamp() const;
    /// The absolute seconds between the two capture times.
    int secsTo(RVClusterItem *theOther) const;

    bool isTagged() const { return myTagged; }
    /// An item whose photo is invalid is never tagged.
    void setTagged(bool theTagged);

    double staticScore() const { return myStaticScore; }
    void setStaticScore(double theScore) { myStaticScore = theScore; }
    void addStaticScore(double theScore) { myStaticScore += theScore; }
    double dynamicScore() const { return 10.0 * myDynamicScore; }
    double score() const { return staticScore() + dynamicScore(); }
    /// The better score first.
    bool operator<(const RVClusterItem &theOther) const { return score() > theOther.score(); }

    int countFotosInCluster() const;
    /// The items of the cluster with a strictly lower score.
    int countWorseFotosInCluster() const;
    double relativeRankInCluster() const;
    /// 1 for the best; equal scores share the larger number.
    int absoluteRankInCluster() const;
    bool isRelativeTop(double theShare) const;

    /// Links both items with the measure, unless they are linked already.
    void setSimilarImage(RVClusterItem *theOther, double theMeasure);
    /// The linked items with their measures.
    const QMap<RVClusterItem *, double> &similarImages() const { return mySimilarImages; }
    /// theValue up to theLimit (at least 1), beyond it damped by a fourth root.
    double decay(double theValue, double theLimit) const;
    double calcDynamicScore(RVClusterItem *theOther, double theMeasure, bool theTie) const;
    void recalcDynamicScore();

    void dump() const;

private:
    RVCluster *myCluster;
    RVFoto myFoto;
    QMap<RVClusterItem *, double> mySimilarImages;
    bool myTagged = false;
    double myStaticScore = 0.0;
    double myDynamicScore = 0.0;
};

/// Sort predicate: the better absolute rank in its cluster first.
RVASSISTANT_EXPORT bool less(RVClusterItem *theFirst, RVClusterItem *theSecond);
