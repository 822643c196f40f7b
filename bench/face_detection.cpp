// One face detection through the stand-in helper "facedetection" (staged beside the
// benchmarks): a helper kept in the pool against a helper started for each detection.
// On the development machine (shared, load about 25 on 16 cores): fresh / pooled 3.6
// (12.2 ms against 3.4 ms).
#include "bench/RVBenchTiming.h"
#include "imageloader/faces/RVFaceDetection.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QImage portrait()
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QPainter painter(&image);
    painter.fillRect(QRect(300, 150, 160, 200), QColor(0, 255, 180));
    return image;
}

void BM_PooledHelper(benchmark::State &theState)
{
    RVFaceDetection detection(QCoreApplication::applicationDirPath() + QStringLiteral("/facedetection"));
    const QImage image = portrait();
    detection.detectFaces(image);
    for (auto _ : theState)
        benchmark::DoNotOptimize(detection.detectFaces(image));
}
// Real time: the caller mostly waits for the helper.
BENCHMARK(BM_PooledHelper)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FreshHelper(benchmark::State &theState)
{
    RVFaceDetection detection(QCoreApplication::applicationDirPath() + QStringLiteral("/facedetection"));
    const QImage image = portrait();
    for (auto _ : theState) {
        benchmark::DoNotOptimize(detection.detectFaces(image));
        theState.PauseTiming();
        detection.killAll();
        theState.ResumeTiming();
    }
}
BENCHMARK(BM_FreshHelper)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RVBenchResults results;
    benchmark::RunSpecifiedBenchmarks(&results);
    const double pooled = results.realNanoseconds("BM_PooledHelper/iterations:100/real_time") / 1e6;
    const double fresh = results.realNanoseconds("BM_FreshHelper/iterations:100/real_time") / 1e6;
    if (pooled > 0 && fresh > 0)
        std::printf("fresh / pooled helper, one detection: %.1fx (%.2f ms / %.2f ms)\n", fresh / pooled, fresh, pooled);
    return 0;
}
