// The photo list model's costs: 5,000 photos inserted in one call against one by one, as the
// view's progress path does (each insert watches the whole list, sorts and resets twice);
// sorting 10,000 photos by name against sorting their path texts; and the thumbnail of 100
// visible rows from a warm cache against asking the cache directly.
#include "bench/RVBenchTiming.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/views/RVFotoListModel.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>

namespace {

// The cost measured at the end is per row shown; the two larger counts also appear as fixed text
// in the printf lines, so a change here has to be repeated there.
const int INSERT_COUNT = 5000;
const int SORT_COUNT = 10000;
const int VISIBLE_COUNT = 100;
const int DECORATION_ROUNDS = 200;

// Builds theCount photos with made-up paths such as /insert/7/IMG_123.JPG; no files are created
// for them. The fixed seed makes equal arguments give equal lists, so the registered benchmark and
// main() insert the same photos. There are 20 x 100,000 possible paths and no check for repeats,
// so a list can hold the same path twice.
RVFotoList fotos(int theCount, const QString &theFolder)
{
    std::mt19937 random(105);
    RVFotoList list;
    for (int i = 0; i < theCount; ++i)
        list.append(RVFoto(RVFotoKeyFileInfo(
            QStringLiteral("/%1/%2/IMG_%3.JPG").arg(theFolder).arg(random() % 20).arg(random() % 100000),
            RVVideoFrameDescriptor())));
    return list;
}

void BM_InsertInOneCall(benchmark::State &theState)
{
    const RVFotoList list = fotos(INSERT_COUNT, QStringLiteral("insert"));
    for (auto _ : theState) {
        // A new model for each iteration, since a second insert of the same list would meet photos
        // already there. Its construction and destruction count in the time.
        RVFotoListModel model;
        model.insertUnique(list);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_InsertInOneCall)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Takes the benchmark library's own flags out of argv; it has to come before the registered
    // benchmarks run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const RVFotoList inserted = fotos(INSERT_COUNT, QStringLiteral("insert"));
    const double oneCallMs = bestNanoseconds(3,
                                             [&inserted] {
                                                 RVFotoListModel model;
                                                 model.insertUnique(inserted);
                                             }) /
        1e6;
    // One round only, so unlike the three rounds of the one-call figure nothing here filters out a
    // disturbed run.
    const double oneByOneMs = bestNanoseconds(1,
                                              [&inserted] {
                                                  RVFotoListModel model;
                                                  for (const RVFoto &foto : inserted)
                                                      model.insertUnique(foto);
                                              }) /
        1e6;
    std::printf("insert 5,000 photos one by one / in one call: %.1f (%.1f ms / %.2f ms)\n", oneByOneMs / oneCallMs,
                oneByOneMs, oneCallMs);

    const RVFotoList unsorted = fotos(SORT_COUNT, QStringLiteral("sort"));
    QStringList paths;
    for (const RVFoto &foto : unsorted)
        paths << foto.url().toLocalFile();
    RVFotoListModel model;
    model.setFotoList(unsorted);
    // The first lambda runs untimed before each round and puts the unsorted list back; without it,
    // later rounds would sort a list already in order.
    const double sortMs = bestNanoseconds(
                              5, [&model, &unsorted] { model.setFotoList(unsorted); },
                              [&model] {
                                  model.sortByName();
                                  // This call lies inside the timed lambda, so its cost is part of
                                  // sortMs.
                                  model.setAutoSortOption(RVFotoSortOption(0));
                              }) /
        1e6;
    const double pathSortMs = bestNanoseconds(
                                  5, [] {},
                                  [&paths] {
                                      // The copy shares its data with paths until sort() detaches
                                      // it, so the timed part includes that detaching, and paths
                                      // stays unsorted for the next round.
                                      QStringList copy = paths;
                                      copy.sort(Qt::CaseInsensitive);
                                      benchmark::DoNotOptimize(copy.size());
                                  }) /
        1e6;
    std::printf("sort 10,000 photos by name in the model / their paths as text: %.2f (%.2f ms / %.2f ms)\n",
                sortMs / pathSortMs, sortMs, pathSortMs);

    QTemporaryDir dir;
    RVFotoList visible;
    for (int i = 0; i < VISIBLE_COUNT; ++i) {
        const QString path = dir.filePath(QStringLiteral("v%1.png").arg(i));
        QImage image(320, 240, QImage::Format_RGB32);
        // Gives each picture its own colour: row 0 gets (0, 255, 128) and row 99 gets (99, 156,
        // 128). Beyond 256 rows the colours would repeat.
        image.fill(qRgb(i, 255 - i, 128));
        image.save(path);
        const RVFoto foto(RVFotoKeyFileInfo(path, RVVideoFrameDescriptor()));
        // Asks for each thumbnail once before the timed loops, which are meant to measure a warm
        // cache and not the loading of the PNG files.
        RVFotoAccess::drawable(foto, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityImmediate);
        visible << foto;
    }
    RVFotoListModel shown;
    shown.insert(visible);
    // One timed call is a pass over all 100 rows, so the printf below divides by VISIBLE_COUNT and
    // then by 1e3: 250,000 ns a pass is 2.5 us a row. The ratio needs no such division, as both
    // passes cover the same photos.
    const double dataNs = nanosecondsPerCall(
        [&shown] {
            for (int row = 0; row < VISIBLE_COUNT; ++row)
                benchmark::DoNotOptimize(shown.data(shown.index(row, 0), Qt::DecorationRole));
        },
        DECORATION_ROUNDS);
    const double cacheNs = nanosecondsPerCall(
        [&visible] {
            for (const RVFoto &foto : visible)
                benchmark::DoNotOptimize(
                    RVFotoAccess::drawable(foto, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityNormal).image());
        },
        DECORATION_ROUNDS);
    std::printf("thumbnail of a visible row through data() / from the cache: %.2f (%.2f us / %.2f us per call)\n",
                dataNs / cacheNs, dataNs / VISIBLE_COUNT / 1e3, cacheNs / VISIBLE_COUNT / 1e3);
    return 0;
}
