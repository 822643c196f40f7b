#pragma once

#include <QtGlobal>

/// Which cluster generator runs; any value the table does not name selects Platt's.
enum RVClusteringFlags : qint32 {
    CLUSTERING_BY_FOLDER = 0,
    CLUSTERING_KMEANS_3_PER_CLUSTER = 1,
    CLUSTERING_KMEANS_10_PER_CLUSTER = 2,
    CLUSTERING_FIXED_GAP_600 = 3,
    CLUSTERING_FIXED_GAP_72000 = 4,
    CLUSTERING_PLATT = 5
};
