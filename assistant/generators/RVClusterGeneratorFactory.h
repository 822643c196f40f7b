#pragma once

#include "assistant/clusters/RVClusteringFlags.h"
#include "rvassistant_export.h"

class RVClusterGeneratorAbstract;

/// Makes the generator the flags name; Platt's for any value without a generator of its own.
class RVASSISTANT_EXPORT RVClusterGeneratorFactory
{
public:
    /// A new generator the caller deletes.
    static RVClusterGeneratorAbstract *createClusterGenerator(RVClusteringFlags theFlags);
};
