/*
 * Groups photos by capture time with one-dimensional k-means. Photos are sorted by date, starting
 * centres are picked at even steps through them, and each pass builds a fresh cluster list by
 * nearest centre and derives new centres from it. Passes repeat until the assignment no longer
 * changes or the limit is reached; the last list goes to the caller.
 */
#include "assistant/generators/RVClusterGeneratorKMeans.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/log/RVAssistantLog.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {
const int LAST_ITERATION = 99;
const int FAR_AWAY = 1000000000;
} // namespace

RVClusterGeneratorKMeans::RVClusterGeneratorKMeans(RVClusteringFlags theFlags)
    : myClusteringFlags(theFlags)
{
}

int RVClusterGeneratorKMeans::imagesPerCluster() const
{
    // Any flag other than the 3-per-cluster one counts as 10.
    return myClusteringFlags == CLUSTERING_KMEANS_3_PER_CLUSTER ? 3 : 10;
}

RVClusterList *RVClusterGeneratorKMeans::buildClusters(const RVFotoList &theFotos, int theWanted)
{
    // 50 wanted photos at 10 per cluster give k = 5; fewer than one cluster's worth still gives 1.
    const int k = std::max(1, theWanted / imagesPerCluster());
    return makeNClusters(theFotos.sorted(SORT_BY_DATE, true), k);
}

RVClusterList *RVClusterGeneratorKMeans::makeNClusters(const RVFotoList &theFotos, int theK)
{
    QElapsedTimer timer;
    timer.start();
    QList<unsigned int> centres = findClusterBalancePoints(theFotos, theK);
    QString former;
    RVClusterList *list = nullptr;
    int iteration = 0;
    for (;; ++iteration) {
        // Summary and centres must both be taken from the list before it is deleted at the end of
        // the pass. The list of the pass that breaks out is not deleted, as it is the result.
        list = assignImagesToClusters(theFotos, centres);
        const QString summary = list->visualSummary();
        centres = updateClusterBalancePoints(list);
        // The summary has one character per item, so equal strings mean that the split did not
        // move. Iterations count from 0, which allows 100 passes at most.
        if (iteration == LAST_ITERATION || summary == former)
            break;
        dumpCompareResults(former, summary, iteration);
        former = summary;
        delete list;
    }
    // Centres that attracted no photo leave empty clusters behind, which are dropped only once the
    // passes are over.
    list->removeEmptyClusters();
    qCDebug(rvAssistantLog) << "Time: " << timer.elapsed() << " iterations: " << iteration;
    return list;
}

QList<unsigned int> RVClusterGeneratorKMeans::findClusterBalancePoints(const RVFotoList &theFotos, int theK)
{
    const int n = theFotos.count();
    // More centres than photos only repeat photos; k comes from the host unchecked.
    const int k = qBound(0, theK, std::max(0, n - 1));
    // Positions start half a step in, so each centre sits in the middle of its share. 12 photos
    // with k = 2 give a step of 4 and the photos at 2, 6 and 10, which is k + 1 centres. The bound
    // on k keeps the step at 1 or more, so no photo is picked twice.
    const double step = double(n) / (k + 1);
    QList<unsigned int> centres;
    for (double position = step / 2; position < n; position += step) {
        const RVFoto &foto = theFotos.at(int(position));
        if (foto.isValid())
            centres.append(pictureTaken(foto));
    }
    return centres;
}

QMap<unsigned int, RVCluster *> RVClusterGeneratorKMeans::createClusters(RVClusterList *theList,
                                                                         const QList<unsigned int> &theCentres) const
{
    QMap<unsigned int, RVCluster *> clusters;
    // Equal centres share one key: the later cluster replaces the earlier in the map, and the
    // earlier gets no photos.
    for (unsigned int centre : theCentres)
        clusters.insert(centre, new RVCluster(theList));
    return clusters;
}

unsigned int RVClusterGeneratorKMeans::closestBalancePoint(const RVFoto &theFoto,
                                                           const QList<unsigned int> &theCentres) const
{
    const unsigned int taken = pictureTaken(theFoto);
    int best = FAR_AWAY;
    unsigned int closest = 0;
    for (unsigned int centre : theCentres) {
        const int d = int(taken > centre ? taken - centre : centre - taken);
        // On a tie the centre listed first wins: a photo at 150 between centres 100 and 200 goes
        // to 100.
        if (d < best) {
            best = d;
            closest = centre;
        }
    }
    return closest;
}

RVClusterList *RVClusterGeneratorKMeans::assignImagesToClusters(const RVFotoList &theFotos,
                                                                const QList<unsigned int> &theCentres)
{
    RVClusterList *list = new RVClusterList(CLUSTERING_KMEANS_3_PER_CLUSTER);
    const QMap<unsigned int, RVCluster *> clusters = createClusters(list, theCentres);
    for (const RVFoto &foto : theFotos) {
        RVCluster *cluster = clusters.value(closestBalancePoint(foto, theCentres), nullptr);
        // Without any centre the lookup finds nothing; such a photo is logged and left out of the
        // list.
        if (cluster)
            new RVClusterItem(foto, cluster);
        else
            qCDebug(rvAssistantLog).noquote() << "Kein Cluster für: " << foto.description();
    }
    return list;
}

QList<unsigned int> RVClusterGeneratorKMeans::updateClusterBalancePoints(RVClusterList *theList)
{
    QList<unsigned int> centres;
    for (RVCluster *cluster : theList->clusters())
        centres.append(cluster->balancePoint());
    return centres;
}

void RVClusterGeneratorKMeans::dumpCompareResults(const QString &theFormer, const QString &theNow, int theIteration)
{
    qCDebug(rvAssistantLog).noquote() << theNow;
    if (theFormer.length() != theNow.length())
        qCDebug(rvAssistantLog) << "Former: " << theFormer.length() << " Now: " << theNow.length();
    // Only the common length is compared, so the first pass, with no former summary, reports 0
    // changes. The count is for the log and does not decide when to stop.
    const int shorter = std::min(theFormer.length(), theNow.length());
    int changes = 0;
    for (int i = 0; i < shorter; ++i) {
        if (theFormer.at(i) != theNow.at(i))
            ++changes;
    }
    qCDebug(rvAssistantLog) << theIteration << "th run: Changes: " << changes;
}
