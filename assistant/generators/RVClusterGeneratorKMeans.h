#pragma once

#include "assistant/clusters/RVClusteringFlags.h"
#include "assistant/generators/RVClusterGeneratorAbstract.h"

#include <QList>
#include <QMap>
#include <QString>

class RVCluster;

/// k-means on the capture times, k from the number of photos wanted.
class RVASSISTANT_EXPORT RVClusterGeneratorKMeans : public RVClusterGeneratorAbstract
{
public:
    explicit RVClusterGeneratorKMeans(RVClusteringFlags theFlags);

    /// k = theWanted / imagesPerCluster(), at least 1, over the photos in time order.
    RVClusterList *buildClusters(const RVFotoList &theFotos, int theWanted) override;
    int imagesPerCluster() const;
    /// At most 100 rounds; they stop once the cluster sizes repeat.
    RVClusterList *makeNClusters(const RVFotoList &theFotos, int theK);
    /// k + 1 start centres spread over the sorted photos (fewer for fewer photos).
    QList<unsigned int> findClusterBalancePoints(const RVFotoList &theFotos, int theK);
    RVClusterList *assignImagesToClusters(const RVFotoList &theFotos, const QList<unsigned int> &theCentres);
    QMap<unsigned int, RVCluster *> createClusters(RVClusterList *theList, const QList<unsigned int> &theCentres) const;
    unsigned int closestBalancePoint(const RVFoto &theFoto, const QList<unsigned int> &theCentres) const;
    QList<unsigned int> updateClusterBalancePoints(RVClusterList *theList);
    void dumpCompareResults(const QString &theFormer, const QString &theNow, int theIteration);

private:
    RVClusteringFlags myClusteringFlags;
};
