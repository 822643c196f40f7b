/*
 * Splits photos into clusters wherever the folder changes from one photo to the next. The photos
 * are taken in the order given, without sorting. makeClusters places the first photo, and
 * insertRestByFilename carries on from there.
 */
#include "assistant/generators/RVClusterGeneratorFilename.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The host is compared as well, since the same path on two hosts means two folders.
bool inOneFolder(const RVFoto &theFirst, const RVFoto &theSecond)
{
    const QUrl first = theFirst.url();
    const QUrl second = theSecond.url();
    return first.host() == second.host() &&
        QFileInfo(first.toLocalFile()).dir() == QFileInfo(second.toLocalFile()).dir();
}
} // namespace

RVClusterList *RVClusterGeneratorFilename::buildClusters(const RVFotoList &theFotos, int)
{
    RVClusterList *list = makeClusters(theFotos);
    list->dump();
    return list;
}

RVClusterList *RVClusterGeneratorFilename::makeClusters(const RVFotoList &theFotos)
{
    RVClusterList *list = new RVClusterList(CLUSTERING_BY_FOLDER);
    RVCluster *cluster = new RVCluster(list);
    if (!theFotos.isEmpty()) {
        new RVClusterItem(theFotos.first(), cluster);
        insertRestByFilename(cluster, theFotos.constBegin() + 1, theFotos.constEnd());
    }
    list->dump();
    return list;
}

void RVClusterGeneratorFilename::insertRestByFilename(RVCluster *theCluster, QList<RVFoto>::const_iterator theBegin,
                                                      QList<RVFoto>::const_iterator theEnd)
{
    RVCluster *current = theCluster;
    // Each photo is compared only with the one before it, so folders A, A, B, A give three
    // clusters. An empty starting cluster takes the first photo without a comparison.
    for (auto it = theBegin; it != theEnd; ++it) {
        RVClusterItem *last = current->lastItem();
        if (last && !inOneFolder(last->foto(), *it))
            current = new RVCluster(current->clusterList());
        new RVClusterItem(*it, current);
    }
}
