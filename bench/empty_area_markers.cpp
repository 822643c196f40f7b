// Thumbnail-size paints of the empty-area placeholders, per second on 16 threads against
// 1 thread. After creation the painters only read their brushes, pens and map outline, so
// the ratio should come close to that of the reference, which only fills each image and
// shows how many cores the machine grants at the moment.
// On the development machine, 16 cores at a load of 15 to 18 from other work: photo 5.2,
// map 6.6, reference 4.5; the CPU time of one paint rose only from 17 to 23 µs (photo) and
// from 27 to 29 µs (map) on 16 threads, so the painters share nothing that contends.
// Needs the staged resources (target RVResources): without appearance.xml the brushes are
// empty and the program stops.
#include "bench/RVBenchTiming.h"
#include "modelbase/markers/RVEmptyFotoAreaMarker.h"
#include "modelbase/markers/RVEmptyLocrMapAreaMarker.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int THREADS = 16;
constexpr int PAINTS_PER_THREAD = 400;
const QSize THUMBNAIL(160, 120);

void paintFoto(QImage *theImage)
{
    RVEmptyFotoAreaMarker::draw(theImage, RENDERING_RULE_DESIGN_THUMBNAIL);
}

void paintMap(QImage *theImage)
{
    QPainter painter(theImage);
    RVEmptyLocrMapAreaMarker::draw(&painter, theImage->size(), RENDERING_RULE_DESIGN_THUMBNAIL);
}

void fillOnly(QImage *theImage)
{
    theImage->fill(Qt::white);
}

/// Each thread paints into an image of its own.
template <typename Paint>
void paintRepeatedly(Paint thePaint, int theCount)
{
    QImage image(THUMBNAIL, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < theCount; ++i) {
        thePaint(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

template <void (*Paint)(QImage *)>
void BM_Paint(benchmark::State &theState)
{
    for (auto _ : theState)
        paintRepeatedly(Paint, 1);
}
BENCHMARK_TEMPLATE(BM_Paint, paintFoto)->Threads(1)->Threads(THREADS)->UseRealTime();
BENCHMARK_TEMPLATE(BM_Paint, paintMap)->Threads(1)->Threads(THREADS)->UseRealTime();
BENCHMARK_TEMPLATE(BM_Paint, fillOnly)->Threads(1)->Threads(THREADS)->UseRealTime();

double printRatio(const char *theWhat, void (*thePaint)(QImage *))
{
    return printThreadScaling(theWhat, "paints", THREADS, PAINTS_PER_THREAD,
                              [thePaint] { paintRepeatedly(thePaint, PAINTS_PER_THREAD); });
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    // Made before the threads start, as the application does before its jobs run.
    RVEmptyFotoAreaMarker::instance();
    RVEmptyLocrMapAreaMarker::instance();
    // Without the staged appearance the brushes are empty and nothing would be painted.
    for (void (*paint)(QImage *) : {paintFoto, paintMap}) {
        QImage probe(THUMBNAIL, QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::transparent);
        paint(&probe);
        if (probe.pixel(THUMBNAIL.width() - 1, THUMBNAIL.height() - 1) == 0) {
            std::fprintf(stderr, "The placeholders painted nothing: is appearance.xml staged in Resources?\n");
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double foto = printRatio("photo placeholder", paintFoto);
    const double map = printRatio("map placeholder", paintMap);
    const double reference = printRatio("reference (fill only)", fillOnly);
    std::printf("16 threads / 1 thread: photo %.2f, map %.2f, reference %.2f; against the reference: "
                "photo %.2f, map %.2f\n",
                foto, map, reference, foto / reference, map / reference);
    return 0;
}
