/*
 * Splits a run of photos into events at unusually long pauses. buildClusters turns the capture
 * times into logarithms of the pauses, and createClusters then walks the photos and opens a new
 * cluster behind each pause that reaches its local threshold. Value i belongs to the pause between
 * photos i and i + 1, so both steps need the same photos in the same order.
 */
#include "assistant/generators/RVClusterGeneratorPlatt.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"

#include <algorithm>
#include <cmath>

const double RVClusterGeneratorPlatt::K_default = std::log(17.0);

RVClusterList *RVClusterGeneratorPlatt::buildClusters(const RVFotoList &theFotos, int)
{
    return createClusters(theFotos, generateLogarithmicDistances(theFotos));
}

QList<double> RVClusterGeneratorPlatt::generateLogarithmicDistances(const RVFotoList &theFotos)
{
    QList<double> distances;
    if (theFotos.count() < 2)
        return distances;
    distances.reserve(theFotos.count() - 1);
    unsigned int previous = pictureTaken(theFotos.first());
    for (int i = 1; i < theFotos.count(); ++i) {
        unsigned int taken = pictureTaken(theFotos.at(i));
        // An equal or earlier time counts as one second after the previous photo, as the logarithm
        // of 0 is not finite: 100, 100, 100 is read as 100, 101, 102 and gives 0, 0.
        if (taken <= previous)
            taken = previous + 1;
        distances.append(std::log(double(taken - previous)));
        previous = taken;
    }
    return distances;
}

RVClusterList *RVClusterGeneratorPlatt::createClusters(const RVFotoList &theFotos, const QList<double> &theDistances)
{
    RVClusterList *list = new RVClusterList(CLUSTERING_PLATT);
    if (theFotos.isEmpty())
        return list;
    RVCluster *current = new RVCluster(list);
    const int gaps = std::min(theDistances.count(), theFotos.count());
    for (int i = 0; i < gaps; ++i) {
        new RVClusterItem(theFotos.at(i), current);
        double sum = 0.0;
        int outside = 0;
        for (int j = i - myWindow; j <= i + myWindow; ++j) {
            if (j >= 0 && j < theDistances.count())
                sum += theDistances.at(j);
            else
                ++outside;
        }
        // Only pauses inside the list count. Ten pauses of 10 s and one of 3600 s have the mean
        // 2.84, so the threshold is 5.67 and ln 3600 = 8.19 opens a cluster. A single pause is its
        // own mean and never does.
        const double threshold = sum / (2 * myWindow + 1 - outside) + myK;
        if (theDistances.at(i) >= threshold)
            current = new RVCluster(list);
    }
    // The last photo has no pause after it, so the loop has not placed it.
    if (!current->contains(theFotos.last()))
        new RVClusterItem(theFotos.last(), current);
    return list;
}
