// Recolouring a 12 MP background into one multicolour variant, in ms per megapixel, against
// one convertToFormat(ARGB32) pass over the same picture and against the same recolouring
// done with one QColor per pixel. Loading a multicolour background makes all 36 variants,
// so this is the costly step of background loading.
#include "bench/RVBenchPicture.h"
#include "bench/RVBenchTiming.h"
#include "templates/model/RVMultiColorConfig.h"

#include <QColor>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const int WIDTH = 4000;
const int HEIGHT = 3000;
const int RUNS = 3;

QImage theBackground;

QImage recolouredPerPixel(const QImage &theImage, int theHue, int theFading)
{
    QImage result = theImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QColor colour(line[x]);
            line[x] = QColor::fromHsv(theHue, colour.hsvSaturation() >> theFading, colour.value()).rgb();
        }
    }
    return result;
}

void BM_ConvertImage(benchmark::State &theState)
{
    const RVMultiColorConfig variant(210, 1);
    for (auto _ : theState)
        benchmark::DoNotOptimize(variant.convertImage(theBackground));
    theState.SetItemsProcessed(theState.iterations() * WIDTH * HEIGHT);
}
BENCHMARK(BM_ConvertImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // backgrounds come decoded from JPEG, without alpha
    theBackground = rvBenchPicture(WIDTH, HEIGHT).convertToFormat(QImage::Format_RGB32);
    benchmark::RunSpecifiedBenchmarks();

    const RVMultiColorConfig variant(210, 1);
    const double convert =
        double(bestNanoseconds(RUNS, [&] { benchmark::DoNotOptimize(variant.convertImage(theBackground)); }));
    const double pass = double(
        bestNanoseconds(RUNS, [&] { benchmark::DoNotOptimize(theBackground.convertToFormat(QImage::Format_ARGB32)); }));
    const double perPixel =
        double(bestNanoseconds(RUNS, [&] { benchmark::DoNotOptimize(recolouredPerPixel(theBackground, 210, 1)); }));
    const double megapixels = WIDTH * HEIGHT / 1e6;
    std::printf("multicolour convertImage: %.2f ms per megapixel (%.0f ms for %.0f MP); convertImage / one "
                "convertToFormat(ARGB32) pass: %.1f; per-pixel QColor form / convertImage: %.1f; all 36 variants "
                "of this background: %.1f s\n",
                convert / 1e6 / megapixels, convert / 1e6, megapixels, convert / pass, perPixel / convert,
                36 * convert / 1e9);
    return 0;
}
