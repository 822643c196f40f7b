// Turning a 24 MP ARGB32 photo upright, for each EXIF orientation: the rotator against the
// same transform done with QImage::mirrored and QImage::transformed. Goal: a ratio of at
// most 1.2 for every orientation. Also the peak memory that one turn adds to the process
// for 3, 5 and 7, the orientations that two steps would make with an intermediate image.
// On the development machine (under load): 0.9 to 1.0 for 2, 3, 4, 6 and 8, and about 0.6
// for 5 and 7, where Qt needs two steps; every turn adds one image (91 MiB) at its peak,
// Qt's two steps for 5 and 7 add two (182 MiB).
#include "bench/RVBenchTiming.h"
#include "imageloader/loader/RVImageRotator.h"
#include "testsupport/RVImageOrientationReference.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QImage &photo()
{
    static const QImage image = [] {
        QImage pixels(6000, 4000, QImage::Format_ARGB32);
        for (int y = 0; y < pixels.height(); ++y) {
            quint32 *row = reinterpret_cast<quint32 *>(pixels.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                row[x] = 0x80000000u | quint32(x * 2654435761u + y);
        }
        return pixels;
    }();
    return image;
}

void BM_Rotator(benchmark::State &theState)
{
    const RVImageOrientation orientation = RVImageOrientation(theState.range(0));
    for (auto _ : theState)
        benchmark::DoNotOptimize(RVImageRotator::rotate(photo(), orientation));
}
BENCHMARK(BM_Rotator)->DenseRange(2, 8)->Unit(benchmark::kMillisecond);

void BM_QtReference(benchmark::State &theState)
{
    const int orientation = int(theState.range(0));
    for (auto _ : theState)
        benchmark::DoNotOptimize(RVImageOrientationReference::turned(photo(), orientation));
}
BENCHMARK(BM_QtReference)->DenseRange(2, 8)->Unit(benchmark::kMillisecond);

// The process's peak resident memory in KiB; writing 5 to clear_refs starts a new peak.
qint64 peakKiB(bool theReset)
{
    if (theReset) {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
    }
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const qint64 photoMiB = photo().sizeInBytes() / 1048576;
    for (int orientation = 2; orientation <= 8; ++orientation) {
        const double rotator =
            bestNanoseconds(5, [&] { RVImageRotator::rotate(photo(), RVImageOrientation(orientation)); }) / 1e6;
        const double qt = bestNanoseconds(5, [&] { RVImageOrientationReference::turned(photo(), orientation); }) / 1e6;
        std::printf("orientation %d: rotator / Qt %.2f (%.1f ms / %.1f ms)\n", orientation, rotator / qt, rotator, qt);
    }
    // The peak that one turn adds above what the process held before it, in MiB.
    const auto peakAdded = [](auto theTurn) {
        const qint64 before = peakKiB(true);
        theTurn();
        return (peakKiB(false) - before) / 1024;
    };
    for (const int orientation : {3, 5, 7}) {
        const qint64 rotator = peakAdded([&] { RVImageRotator::rotate(photo(), RVImageOrientation(orientation)); });
        const qint64 qt = peakAdded([&] { RVImageOrientationReference::turned(photo(), orientation); });
        std::printf("orientation %d: peak RSS added %lld MiB by the rotator, %lld MiB by Qt (photo %lld MiB)\n",
                    orientation, rotator, qt, photoMiB);
    }
    return 0;
}
