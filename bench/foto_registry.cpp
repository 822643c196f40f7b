// The photo registry's costs: copying, sorting by name and destroying a 50k-photo list
// against the same work on the photos' path texts; handle copies on 16 threads against 1,
// which shows what the registry's one mutex costs on every copy; and the name sort, whose
// comparisons read keys made once per photo and never touch the registry.
#include "bench/RVBenchTiming.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/model/RVFotoList.h"
#include "foto/model/RVFotoRegistry.h"

#include <QCoreApplication>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <vector>

namespace {

const int PHOTO_COUNT = 50000;
const int COPIES_PER_THREAD = 200000;

QStringList photoPaths()
{
    std::mt19937 random(2718);
    QStringList paths;
    paths.reserve(PHOTO_COUNT);
    for (int i = 0; i < PHOTO_COUNT; ++i)
        paths.append(QStringLiteral("/photos/%1/IMG_%2.JPG").arg(random() % 40).arg(random() % 100000));
    return paths;
}

const QStringList &thePaths()
{
    static const QStringList paths = photoPaths();
    return paths;
}

const RVFotoList &theFotos()
{
    static const RVFotoList fotos = [] {
        RVFotoList list;
        list.reserve(PHOTO_COUNT);
        for (const QString &path : thePaths())
            list.append(RVFoto(RVFotoKeyFileInfo(path, RVVideoFrameDescriptor())));
        return list;
    }();
    return fotos;
}

// Copy element by element (a QList copy would only share), sort, destroy.
void copySortDestroyFotos()
{
    RVFotoList copy;
    copy.reserve(PHOTO_COUNT);
    for (const RVFoto &foto : theFotos())
        copy.append(foto);
    benchmark::DoNotOptimize(copy.sorted(SORT_BY_NAME, true).size());
}

void copySortDestroyPaths()
{
    QStringList copy;
    copy.reserve(PHOTO_COUNT);
    for (const QString &path : thePaths())
        copy.append(QString(path.constData(), path.size()));
    std::sort(copy.begin(), copy.end());
    benchmark::DoNotOptimize(copy.size());
}

void BM_FotoListCopySortDestroy(benchmark::State &theState)
{
    theFotos();
    for (auto _ : theState)
        copySortDestroyFotos();
}
BENCHMARK(BM_FotoListCopySortDestroy)->Unit(benchmark::kMillisecond);

void BM_PathListCopySortDestroy(benchmark::State &theState)
{
    thePaths();
    for (auto _ : theState)
        copySortDestroyPaths();
}
BENCHMARK(BM_PathListCopySortDestroy)->Unit(benchmark::kMillisecond);

// Copies (and ends) of handles of different photos, so that threads share only the mutex.
double copiesPerSecond(int theThreads)
{
    const RVThreadTimes times = runOnThreads(theThreads, [] {
        const RVFotoList &fotos = theFotos();
        static std::atomic<int> next {0};
        const int offset = (next++ * 997) % PHOTO_COUNT;
        for (int i = 0; i < COPIES_PER_THREAD; ++i) {
            const RVFoto copy = fotos.at((offset + i) % PHOTO_COUNT);
            benchmark::DoNotOptimize(copy.hash());
        }
    });
    return double(theThreads) * COPIES_PER_THREAD / (times.wallNanoseconds / 1e9);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    theFotos();
    const double fotoMs = bestNanoseconds(5, copySortDestroyFotos) / 1e6;
    const double pathMs = bestNanoseconds(5, copySortDestroyPaths) / 1e6;
    std::printf("copy, name sort and destroy of 50k photos / of their path texts: %.2f (%.1f ms / %.1f ms)\n",
                fotoMs / pathMs, fotoMs, pathMs);

    const RVFotoList fotos = theFotos();
    const double sortMs =
        bestNanoseconds(5, [&fotos] { benchmark::DoNotOptimize(fotos.sorted(SORT_BY_NAME, true)); }) / 1e6;
    std::vector<RVFoto> handles(fotos.begin(), fotos.end());
    const double handleCopyMs = bestNanoseconds(5,
                                                [&handles] {
                                                    std::vector<RVFoto> copy = handles;
                                                    benchmark::DoNotOptimize(copy.data());
                                                }) /
        1e6;
    std::printf("name sort of 50k photos / one copy and end of each of their handles: %.2f (%.1f ms / %.1f ms)\n",
                sortMs / handleCopyMs, sortMs, handleCopyMs);

    const double one = copiesPerSecond(1);
    const double sixteen = copiesPerSecond(16);
    std::printf("handle copies per second, 16 threads / 1 thread: %.2f (%.2f M/s / %.2f M/s)\n", sixteen / one,
                sixteen / 1e6, one / 1e6);
    std::printf("registry entries: %d\n", RVFotoRegistry::instance()->size());
    return 0;
}
