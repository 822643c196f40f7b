// Painting the rating stars of 1000 thumbnails at one size (a grid) against alternating
// between two sizes (a grid beside a film strip). The star picture is loaded from the icon
// list and scaled only when the star size asked for is not in the cache, so the ratio
// alternating / one size shows what a size change costs.
// On the development machine: about 39 (22 ms against 0.56 ms) while only the last size
// was kept, about 0.9 with four sizes kept (the film-strip stars are smaller, so fewer
// pixels are drawn).
#include "RVBenchTiming.h"
#include "RVGUIWidgetsConfig.h"
#include "RVRenderFunctions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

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

    // A 32 x 32 star picture, as the shipped one, in an icon list of its own.
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath(QStringLiteral("icons")));
    QImage star(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            star.setPixel(x, y, qRgba(255, 200 - 3 * y, 30 + 2 * x, (x + y) % 7 ? 255 : 0));
    if (!star.save(folder.filePath(QStringLiteral("icons/but_stars.png"))))
        return 1;
    const QByteArray list = "<icons><icon id=\"but_stars\" a=\"but_stars.png\"/></icons>";
    QFile file(folder.filePath(QStringLiteral("icons-liste.xml")));
    if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size())
        return 1;
    file.close();
    if (!RVGUIWidgetsConfig::setResourceDir(folder.path()) || !RVGUIWidgetsConfig::loadIconList(file.fileName()))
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
