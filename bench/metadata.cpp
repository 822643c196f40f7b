// The metadata cache and the JPEG size caps.
// Cache: lookups of 10,000 distinct files (each read once, under the cache's one lock) with
// 8 threads against 1; the lock serialises the parsing, so 8 threads gain nothing (ratio
// about 1), and RSS per 1,000 entries, in caches without the process cache's bound.
// Caps: writing a 200 KB EXIF block of 400 entries into a JPEG against a block just under
// the cap; each removed entry costs one encoding of the rest, so the large block costs
// about (removed entries) times more.
// On the development machine (shared, 16 cores): a cached lookup 0.3 us; 10,000 files with
// 8 threads / 1 thread 1.4 (921 ms / 667 ms: the threads only wait on each other, 67 us a
// file); RSS about 5.9 MB per 1,000 entries of a 4.6 KB photo; the 200 KB block / under
// the cap 330 (193 ms / 0.6 ms).
#include "bench/RVBenchTiming.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/metadata/RVMetaDataCache.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <limits>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Cache : RVMetaDataCache
{
    Cache()
        : RVMetaDataCache(std::numeric_limits<int>::max())
    {
    }
};

QByteArray plainJpeg()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpg").write(image);
    return data;
}

// A small photo with camera data, a position, a title and keywords, as cameras and
// editors leave them.
QByteArray cameraPhoto()
{
    RVExiv2Wrapper wrapper;
    wrapper.setExifString("Exif.Image.Make", QStringLiteral("Canon"));
    wrapper.setExifString("Exif.Image.Model", QStringLiteral("Canon EOS 40D"));
    wrapper.setExifString("Exif.Photo.DateTimeOriginal", QStringLiteral("2008:05:30 15:56:01"));
    wrapper.setExifString("Exif.Photo.ExposureTime", QStringLiteral("1/160"));
    wrapper.setExifString("Exif.GPSInfo.GPSLatitudeRef", QStringLiteral("N"));
    wrapper.setExifString("Exif.GPSInfo.GPSLatitude", QStringLiteral("43/1 28/1 281/100"));
    wrapper.setXmpStringWithLocale("Xmp.dc.title", QStringLiteral("Strand"));
    wrapper.setXmpStringList("Xmp.dc.subject", {QStringLiteral("Meer"), QStringLiteral("Sommer")});
    QBuffer buffer;
    buffer.setData(plainJpeg());
    wrapper.writeIntoExiv2(&buffer);
    return buffer.data();
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// Milliseconds to look every file up once with theThreads threads, each taking its share.
double lookups(const QStringList &theFiles, int theThreads)
{
    Cache cache;
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> threads;
    for (int t = 0; t < theThreads; ++t) {
        threads.emplace_back([&cache, &theFiles, t, theThreads] {
            for (int i = t; i < theFiles.size(); i += theThreads)
                cache.metaData(QFileInfo(theFiles.at(i)));
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return timer.nsecsElapsed() / 1e6;
}

RVExiv2Wrapper wrapperOf(int theEntries)
{
    RVExiv2Wrapper wrapper;
    for (int i = 0; i < theEntries; ++i)
        wrapper.setExifString(QByteArray("Exif.Image.0x").append(QByteArray::number(0xc800 + i, 16)).constData(),
                              QString(500, QLatin1Char('a' + i % 26)));
    return wrapper;
}

double cappedWrite(const RVExiv2Wrapper &theWrapper)
{
    const QByteArray jpeg = plainJpeg();
    return bestNanoseconds(3,
                           [&] {
                               QBuffer buffer;
                               buffer.setData(jpeg);
                               theWrapper.writeIntoExiv2(&buffer);
                           }) /
        1e6;
}

void BM_CachedLookup(benchmark::State &theState)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(cameraPhoto());
    file.close();
    Cache cache;
    cache.metaData(QFileInfo(path));
    for (auto _ : theState)
        benchmark::DoNotOptimize(cache.metaData(QFileInfo(path)));
}
BENCHMARK(BM_CachedLookup)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    QTemporaryDir folder;
    const QByteArray photo = cameraPhoto();
    QStringList files;
    for (int i = 0; i < 10000; ++i) {
        const QString path = folder.filePath(QStringLiteral("p%1.jpg").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(photo) != photo.size())
            return 1;
        files.append(path);
    }
    const double single = lookups(files, 1);
    const double eight = lookups(files, 8);
    std::printf("10,000 distinct files: 8 threads / 1 thread %.2f (%.0f ms / %.0f ms, %.1f us a file)\n",
                eight / single, eight, single, single * 1000 / files.size());

    Cache cache;
    const long before = residentKiB();
    for (const QString &path : files)
        cache.metaData(QFileInfo(path));
    std::printf("RSS per 1,000 entries: %.0f KiB (photo of %d bytes)\n", (residentKiB() - before) / 10.0,
                int(photo.size()));

    const double large = cappedWrite(wrapperOf(400));
    const double under = cappedWrite(wrapperOf(120));
    std::printf("EXIF cap: 200 KB block of 400 entries / block under the cap %.1f (%.1f ms / %.2f ms)\n", large / under,
                large, under);
    return 0;
}
