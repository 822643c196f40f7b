// Decoration effects at the sizes they meet. The drop shadow's result() on a 12 MP photo
// against its 427 x 320 preview, which runs in the GUI thread; a film strip of 20 full-HD
// frames (the video strips render them at full resolution): its time and the growth of
// the peak resident set per frame.
#include "bench/RVBenchTiming.h"
#include "imageprocessing/effects/composite/RVImageProcessorDropShadow.h"
#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>

namespace {

/// An opaque photo stand-in: a diagonal gradient.
QImage picture(int theWidth, int theHeight)
{
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    QLinearGradient gradient(0, 0, theWidth, theHeight);
    gradient.setColorAt(0.0, QColor(20, 40, 120));
    gradient.setColorAt(1.0, QColor(240, 210, 60));
    QPainter(&image).fillRect(image.rect(), gradient);
    return image;
}

/// The peak resident set of the process so far, in kB.
long peakKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_DropShadowPreview(benchmark::State &theState)
{
    RVImageProcessorDropShadow shadow(picture(4000, 3000));
    for (auto _ : theState)
        benchmark::DoNotOptimize(shadow.generatePreview(QSize(427, 320)));
}
BENCHMARK(BM_DropShadowPreview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    // First, while the peak resident set holds only the frames.
    const int frameCount = 20;
    QList<QImage> frames;
    for (int i = 0; i < frameCount; ++i)
        frames.append(picture(1920, 1080));
    const long before = peakKilobytes();
    RVImageProcessorImageGrid strip(frames);
    QSize stripSize;
    const double stripTime = bestNanoseconds(3, [&] { stripSize = strip.result().size(); }) / 1e6;
    const long after = peakKilobytes();
    std::printf("film strip of %d frames 1920 x 1080: %d x %d in %.0f ms, peak RSS +%.1f MiB per frame\n", frameCount,
                stripSize.width(), stripSize.height(), stripTime, double(after - before) / 1024.0 / frameCount);
    frames.clear();

    benchmark::RunSpecifiedBenchmarks();
    RVImageProcessorDropShadow shadow(picture(4000, 3000));
    const double result = bestNanoseconds(2, [&] { shadow.result(); }) / 1e6;
    const double preview = bestNanoseconds(5, [&] { shadow.generatePreview(QSize(427, 320)); }) / 1e6;
    std::printf("drop shadow 12 MP result %.0f ms, preview 427 x 320 %.1f ms: result / preview %.0f\n", result, preview,
                result / preview);
    return 0;
}
