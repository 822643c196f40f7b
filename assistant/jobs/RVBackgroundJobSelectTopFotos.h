#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "rvassistant_export.h"

#include <QList>
#include <QSharedPointer>

class RVClusterItem;
class RVClusterList;

/*
 * Tags the wanted number of photos so that every cluster gets its best photos first and
 * larger clusters get more, then chooses the cover candidates. Runs after every item has
 * its scores, as the only job on the list; it keeps the list alive while it runs.
 */
class RVASSISTANT_EXPORT RVBackgroundJobSelectTopFotos : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVBackgroundJobSelectTopFotos(const QSharedPointer<RVClusterList> &theClusterList, int theImagesToSelect);

    int imagesToSelect() const { return myImagesToSelect; }
    RVResourceIDSet resources() const override;

    /// Every item, best score first; equal scores keep their order.
    QList<RVClusterItem *> createRankingList() const;
    static void sortByScore(QList<RVClusterItem *> *theItems);
    void tagBestImages(const QList<RVClusterItem *> &theRanking);
    /// Tags the untagged items that are top in their cluster for theShare, best first.
    void tagTopShareInEachCluster(const QList<RVClusterItem *> &theRanking, double theShare, int &theRemaining);
    /// Tags the untagged items of rank theRank or better, those of large clusters first.
    void tagNInEachCluster(const QList<RVClusterItem *> &theRanking, int theRank, int &theRemaining);
    bool mightBeTagged(RVClusterItem *theItem) const;

protected:
    void doStuff() override;

private:
    /// Tags theItem and counts it when it took the tag (a photo that is invalid never does).
    static void tag(RVClusterItem *theItem, int &theRemaining);

    QSharedPointer<RVClusterList> myClusterList;
    int myImagesToSelect;
};

/// Sort predicate: the higher score first; a score that is no number after every number.
RVASSISTANT_EXPORT bool compareScore(RVClusterItem *theFirst, RVClusterItem *theSecond);
