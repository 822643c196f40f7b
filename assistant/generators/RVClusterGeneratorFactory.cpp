/*
 * Maps the clustering flags to a new generator. The flags are passed on to the k-means and
 * fixed-gap generators, which hand them to their lists or derive the cluster size from them.
 */
#include "assistant/generators/RVClusterGeneratorFactory.h"

#include "assistant/generators/RVClusterGeneratorFilename.h"
#include "assistant/generators/RVClusterGeneratorFixedLength.h"
#include "assistant/generators/RVClusterGeneratorKMeans.h"
#include "assistant/generators/RVClusterGeneratorPlatt.h"

namespace {
const int SHORT_GAP_SECONDS = 600;
const int LONG_GAP_SECONDS = 72000;
} // namespace

RVClusterGeneratorAbstract *RVClusterGeneratorFactory::createClusterGenerator(RVClusteringFlags theFlags)
{
    switch (theFlags) {
    case CLUSTERING_BY_FOLDER:
        return new RVClusterGeneratorFilename;
    case CLUSTERING_KMEANS_3_PER_CLUSTER:
    case CLUSTERING_KMEANS_10_PER_CLUSTER:
        return new RVClusterGeneratorKMeans(theFlags);
    case CLUSTERING_FIXED_GAP_600:
        return new RVClusterGeneratorFixedLength(SHORT_GAP_SECONDS, theFlags);
    case CLUSTERING_FIXED_GAP_72000:
        return new RVClusterGeneratorFixedLength(LONG_GAP_SECONDS, theFlags);
    // The default shares this case because the flags may hold a number outside the enum, and
    // callers still need a generator.
    case CLUSTERING_PLATT:
    default:
        return new RVClusterGeneratorPlatt;
    }
}
