#pragma once

#include "assistant/generators/RVClusterGeneratorAbstract.h"

class RVCluster;

/// One cluster per run of photos from one folder of one host.
class RVASSISTANT_EXPORT RVClusterGeneratorFilename : public RVClusterGeneratorAbstract
{
public:
    RVClusterGeneratorFilename() = default;

    /// theWanted is not used.
    RVClusterList *buildClusters(const RVFotoList &theFotos, int theWanted) override;
    /// For an empty list, a list with one empty cluster.
    RVClusterList *makeClusters(const RVFotoList &theFotos);
    void insertRestByFilename(RVCluster *theCluster, QList<RVFoto>::const_iterator theBegin,
                              QList<RVFoto>::const_iterator theEnd);
};
