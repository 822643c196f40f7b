// Painting the rating stars of 1000 thumbnails at one size (a grid) against alternating
// between two sizes (a grid beside a film strip). The star picture is loaded from the icon
// list and scaled only when the star size asked for is not in the cache, so the ratio
// alternating / one size shows what a size change costs.
// On the development machine: about 59 (35 ms against 0.6 ms) while only the last size
// was kept, about 0.9 with four sizes kept (the film-strip stars are smaller, so fewer
// pixels are drawn).
#include "bench/RVBenchTiming.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "guiwidgets/views/RVRenderFunctions.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int theThumbnails = 1000;
constexpr int theGridStar = 16;
constexpr int theStripStar = 11;
QImage *theCanvas = nullptr;

/// The ratings of all thumbnails, each star row as high as theSize(i).
template <typename Size>
void paintRatings(Size theSize)
{
    QPainter painter(theCanvas);
    for (int i = 0; i < theThumbnails; ++i) {
        const int size = theSize(i);
        benchmark::DoNotOptimize(RVRenderFunctions::instance()->renderRating(painter, QRect(0, 0, 5 * size, size),
                                                                             1 + i % 5, Qt::AlignHCenter));
    }
}

void paintOneSize()
{
    paintRatings([](int) { return theGridStar; });
}

void paintAlternating()
{
    paintRatings([](int theIndex) { return theIndex % 2 ? theStripStar : theGridStar; });
}

void BM_RatingsOneSize(benchmark::State &theState)
{
    for (auto _ : theState)
        paintOneSize();
}
BENCHMARK(BM_RatingsOneSize)->Unit(benchmark::kMicrosecond);

void BM_RatingsAlternatingSizes(benchmark::State &theState)
{
    for (auto _ : theState)
        paintAlternating();
}
BENCHMARK(BM_RatingsAlternatingSizes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    // The shipped stars, staged beside the benchmarks.
    const QString resources = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/guiwidgets");
    if (!RVGUIWidgetsConfig::setResourceDir(resources) ||
        !RVGUIWidgetsConfig::loadIconList(RVGUIWidgetsConfig::resource(QStringLiteral("icons-liste.xml"))) ||
        RVGUIWidgetsConfig::loadImageById(QStringLiteral("but_stars")).isNull())
        return 1;
    QImage canvas(5 * theGridStar, theGridStar, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    theCanvas = &canvas;

    benchmark::RunSpecifiedBenchmarks();

    const double oneSize = double(bestNanoseconds(5, paintOneSize));
    const double alternating = double(bestNanoseconds(5, paintAlternating));
    std::printf("1000 ratings, alternating sizes / one size: %.1f (%.2f ms / %.2f ms)\n", alternating / oneSize,
                alternating / 1e6, oneSize / 1e6);
    return 0;
}
