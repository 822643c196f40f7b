// Reading a photo's metadata value through the native EXIF form (the key table with its
// fallbacks and conversions: every field the value offers, the preferred size turned for
// orientations 5 to 8, the loader's date when the file has none) against a plain read of
// the same files through the metadata wrapper, over the real camera photos.
// On the development machine (shared, 16 cores): 29 photos, value / plain read 1.60
// (12.9 ms / 8.1 ms); most of the difference is the second look at the file for the
// loader's date of the photos that carry none (the orientation set).
#include "bench/RVBenchTiming.h"
#include "foto/metadata/RVFotoMetaData.h"
#include "foto/metadata/RVNativeMetaDataExiv2.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"

#include <QDir>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QStringList cameraPhotos()
{
    const QDir photos(QStringLiteral(RV_BENCH_PHOTOS));
    QStringList files {photos.filePath(QStringLiteral("Canon_40D.jpg")),
                       photos.filePath(QStringLiteral("Nikon_D70.jpg"))};
    for (const QString &folder : {QStringLiteral("gps"), QStringLiteral("orientation"), QStringLiteral("xmp")}) {
        for (const QString &name : QDir(photos.filePath(folder)).entryList({QStringLiteral("*.jpg")}, QDir::Files))
            files << photos.filePath(folder + QLatin1Char('/') + name);
    }
    return files;
}

// What the caches and the lists ask of a value.
int readValue(const QString &thePath)
{
    const RVFotoMetaData value {RVNativeMetaDataExiv2(QFileInfo(thePath))};
    return value.adobeRating() + int(value.epochPictureTaken() & 1) + value.preferredSize().width() +
        int(value.geoPosition().isValid()) + value.model().size() + value.usedPhotoSoftware().size() +
        int(value.flashUsed()) + int(value.redEyeCorrectionUsed()) + int(value.aboProhibited()) + int(value.isValid());
}

int readWrapper(const QString &thePath)
{
    const RVExiv2Wrapper wrapper {QFileInfo(thePath)};
    return wrapper.size().width();
}

void BM_NativeMetaData(benchmark::State &theState)
{
    const QStringList files = cameraPhotos();
    for (auto _ : theState) {
        for (const QString &file : files)
            benchmark::DoNotOptimize(readValue(file));
    }
}
BENCHMARK(BM_NativeMetaData)->Unit(benchmark::kMillisecond);

void BM_PlainWrapper(benchmark::State &theState)
{
    const QStringList files = cameraPhotos();
    for (auto _ : theState) {
        for (const QString &file : files)
            benchmark::DoNotOptimize(readWrapper(file));
    }
}
BENCHMARK(BM_PlainWrapper)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RVBenchResults results;
    benchmark::RunSpecifiedBenchmarks(&results);
    const double native = results.realNanoseconds("BM_NativeMetaData");
    const double plain = results.realNanoseconds("BM_PlainWrapper");
    if (native > 0 && plain > 0)
        std::printf("%d camera photos: metadata value / plain wrapper read %.2f (%.2f ms / %.2f ms)\n",
                    int(cameraPhotos().size()), native / plain, native / 1e6, plain / 1e6);
    return 0;
}
