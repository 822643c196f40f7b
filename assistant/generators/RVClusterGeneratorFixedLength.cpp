/*
 * Splits photos into clusters at long pauses between neighbours, in the order given. The first
 * photo opens a cluster and insertRest decides for each further one whether to stay or start anew.
 */
#include "assistant/generators/RVClusterGeneratorFixedLength.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"

RVClusterGeneratorFixedLength::RVClusterGeneratorFixedLength(int theMaxDistance, RVClusteringFlags theFlags)
    : myClusteringFlags(theFlags)
    , myMaxDistance(theMaxDistance)
{
}

RVClusterList *RVClusterGeneratorFixedLength::buildClusters(const RVFotoList &theFotos, int)
{
    RVClusterList *list = new RVClusterList(myClusteringFlags);
    if (theFotos.isEmpty())
        return list;
    RVCluster *cluster = new RVCluster(list);
    new RVClusterItem(theFotos.first(), cluster);
    insertRest(cluster, theFotos.constBegin() + 1, theFotos.constEnd());
    list->dump();
    return list;
}

void RVClusterGeneratorFixedLength::insertRest(RVCluster *theCluster, QList<RVFoto>::const_iterator theBegin,
                                               QList<RVFoto>::const_iterator theEnd)
{
    RVCluster *current = theCluster;
    for (auto it = theBegin; it != theEnd; ++it) {
        RVClusterItem *last = current->lastItem();
        // A pause equal to the limit stays together. With a limit of 600, photos at 0, 500, 1100
        // and 1701 seconds split only before the last, so a cluster may span more than the limit.
        if (last && distance(*it, last->foto()) > myMaxDistance)
            current = new RVCluster(current->clusterList());
        new RVClusterItem(*it, current);
    }
}
