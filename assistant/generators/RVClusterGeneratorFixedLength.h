#pragma once

#include "assistant/clusters/RVClusteringFlags.h"
#include "assistant/generators/RVClusterGeneratorAbstract.h"

class RVCluster;

/// A new cluster after every pause longer than a fixed number of seconds.
class RVASSISTANT_EXPORT RVClusterGeneratorFixedLength : public RVClusterGeneratorAbstract
{
public:
    RVClusterGeneratorFixedLength(int theMaxDistance, RVClusteringFlags theFlags);

    /// theWanted is not used; an empty list gives a list without clusters.
    RVClusterList *buildClusters(const RVFotoList &theFotos, int theWanted) override;
    void insertRest(RVCluster *theCluster, QList<RVFoto>::const_iterator theBegin,
                    QList<RVFoto>::const_iterator theEnd);

private:
    RVClusteringFlags myClusteringFlags;
    int myMaxDistance;
};
