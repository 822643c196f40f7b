// The cluster generators on synthetic capture times: k-means and Platt's event detection
// on 2,000 and 20,000 photos (the 20,000 / 2,000 ratio; Platt's window makes it grow
// linearly, k-means by its centres and rounds, whose count is printed), and the page
// planning of 500 clusters against one page count over them.
#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/clusters/RVClusterList.h"
#include "assistant/generators/RVClusterGeneratorKMeans.h"
#include "assistant/generators/RVClusterGeneratorPlatt.h"
#include "bench/RVBenchTiming.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/model/RVFotoKeyFileInfo.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <random>

namespace {

const int SMALL = 2000;
const int LARGE = 20000;
const int PLANNED_CLUSTERS = 500;

// Written by quietHandler and read by kMeansMs; it stays -1 until a message with a round count has
// come through.
int theLastIterations = -1;

// Keeps the generators' debug lines off the output, and the k-means round count.
void quietHandler(QtMsgType, const QMessageLogContext &, const QString &theMessage)
{
    // A message such as "iterations:  12" stores 12. Other messages are dropped without output,
    // warnings included.
    static const QRegularExpression ITERATIONS(QStringLiteral("iterations:\\s+(\\d+)"));
    const QRegularExpressionMatch match = ITERATIONS.match(theMessage);
    if (match.hasMatch())
        theLastIterations = match.captured(1).toInt();
}

/// Photos in events of a few dozen shots, seconds to minutes apart, hours between events.
RVFotoList syntheticFotos(int theCount, int theSeed)
{
    // The fixed seed makes each run of the program measure the same capture times.
    std::mt19937 random(theSeed);
    RVFotoList fotos;
    QDateTime taken(QDate(2019, 5, 1), QTime(8, 0));
    for (int i = 0; i < theCount; ++i) {
        // On average one photo in 40 starts a new event, 3600 to 43599 seconds (one to about
        // twelve hours) after the one before; the others follow within 1 to 300 seconds.
        taken = taken.addSecs(random() % 40 == 0 ? 3600 + random() % 40000 : 1 + random() % 300);
        // The seed is part of the path, so /bench/1/IMG_0.JPG and /bench/2/IMG_0.JPG are different
        // keys and the two lists don't overwrite each other's metadata.
        const RVFoto foto(
            RVFotoKeyFileInfo(QStringLiteral("/bench/%1/IMG_%2.JPG").arg(theSeed).arg(i), RVVideoFrameDescriptor()));
        RVFotoMetaData metaData;
        metaData.setPictureTaken(taken);
        metaData.setPreferredSize(QSize(4000, 3000));
        RVFotoAccess::storeMetaData(foto, metaData, RVBackgroundJobPriorityImmediate);
        fotos.append(foto);
    }
    return fotos;
}

// The round count comes back through the message handler, not from the generator, so quietHandler
// must be installed before this is called.
double kMeansMs(const RVFotoList &theFotos, int *theIterations)
{
    const double ms =
        bestNanoseconds(3,
                        [&theFotos] {
                            RVClusterGeneratorKMeans kmeans(CLUSTERING_KMEANS_10_PER_CLUSTER);
                            // The list is freed inside the timed lambda, so the time covers
                            // building and destroying the clusters.
                            std::unique_ptr<RVClusterList> list(kmeans.buildClusters(theFotos, theFotos.count() / 10));
                            benchmark::DoNotOptimize(list.get());
                        }) /
        1e6;
    *theIterations = theLastIterations;
    return ms;
}

double plattMs(const RVFotoList &theFotos)
{
    // Timed like k-means, with a new generator and a freed list in each round, so that the two can
    // be compared; the division turns nanoseconds into milliseconds.
    return bestNanoseconds(3,
                           [&theFotos] {
                               RVClusterGeneratorPlatt platt;
                               std::unique_ptr<RVClusterList> list(platt.buildClusters(theFotos, 0));
                               benchmark::DoNotOptimize(list.get());
                           }) /
        1e6;
}

/// 500 clusters of 1 to 12 tagged photos, an hour apart.
std::unique_ptr<RVClusterList> plannedList(const RVFotoList &theFotos)
{
    std::mt19937 random(99);
    auto list = std::make_unique<RVClusterList>(CLUSTERING_PLATT);
    int next = 0;
    // The clusters take 6.5 photos on average and at most 500 * 12 = 6000 together, so the 20,000
    // photos suffice for all of them. The checks on next end a shorter list early instead of
    // reading past it.
    for (int c = 0; c < PLANNED_CLUSTERS && next < theFotos.count(); ++c) {
        // The cluster gets its list, and each item its cluster, through the constructor; nothing
        // here keeps or deletes these pointers.
        RVCluster *cluster = new RVCluster(list.get());
        const int size = 1 + int(random() % 12);
        for (int i = 0; i < size && next < theFotos.count(); ++i)
            new RVClusterItem(theFotos.at(next++), cluster);
    }
    // Tagging comes last, when the list already holds all its clusters and items.
    list->tagAllFotos(true);
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    qInstallMessageHandler(quietHandler);
    // Set before the first photo is stored: 2 * 22,000 = 44,000 leaves room for both lists, so the
    // large one need not push out the metadata of the small one.
    RVFotoCacheManager::instance()->setMetaDataCacheSize(2 * (SMALL + LARGE));

    const RVFotoList small = syntheticFotos(SMALL, 1);
    const RVFotoList large = syntheticFotos(LARGE, 2);

    int smallRounds = 0;
    int largeRounds = 0;
    const double kSmall = kMeansMs(small, &smallRounds);
    const double kLarge = kMeansMs(large, &largeRounds);
    std::printf("k-means, 20,000 / 2,000 photos (k = photos / 100): %.1f (%.1f ms / %.1f ms; rounds %d / %d)\n",
                kLarge / kSmall, kLarge, kSmall, largeRounds, smallRounds);

    const double pSmall = plattMs(small);
    const double pLarge = plattMs(large);
    std::printf("Platt, 20,000 / 2,000 photos: %.1f (%.1f ms / %.1f ms)\n", pLarge / pSmall, pLarge, pSmall);

    // guessPages is timed on a list of its own, which reorganize doesn't touch.
    std::unique_ptr<RVClusterList> reference = plannedList(large);
    const double guessMs =
        bestNanoseconds(5, [&reference] { benchmark::DoNotOptimize(reference->guessPages(4, true)); }) / 1e6;
    std::unique_ptr<RVClusterList> planned;
    // reorganize changes the list it works on, so the first lambda builds a new one for each
    // round, outside the timing. The list of the last round stays in planned, and its remaining
    // clusters are printed below.
    const double reorganizeMs =
        bestNanoseconds(
            3, [&planned, &large] { planned = plannedList(large); }, [&planned] { planned->reorganize(4, 12, 200); }) /
        1e6;
    std::printf("reorganize of %d clusters to 200 pages / one page count over them: %.0f (%.2f ms / %.3f ms; %d "
                "clusters left)\n",
                PLANNED_CLUSTERS, reorganizeMs / guessMs, reorganizeMs, guessMs, int(planned->clusters().count()));
    return 0;
}
