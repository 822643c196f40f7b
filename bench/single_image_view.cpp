// Drawing a 24 MP photo in the single image view (800 × 600, smooth transform, the whole
// viewport on every change) at 12.5 %, 100 % and 800 %, and a burst of 20 wheel notches
// against one. The ratio 12.5 % / 100 % is the cost of drawing the whole photo downscaled;
// the burst ratio near 20 means every step repaints at once, which is what a fast wheel
// costs on large photos.
// On the development machine (offscreen, under load): 1.2 ms at 12.5 %, 0.26 ms at 100 %,
// 0.53 ms at 800 %, so 12.5 % / 100 % about 4.7; the burst about 20 (26 ms against 1.3 ms).
#include "bench/RVBenchPicture.h"
#include "bench/RVBenchTiming.h"
#include "imageprocessinggui/views/RVSingleImageView.h"

#include <QApplication>
#include <QWheelEvent>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

RVSingleImageView *theView = nullptr;

void wheelNotch()
{
    QWidget *viewport = theView->viewport();
    const QPoint centre = viewport->rect().center();
    QWheelEvent event(centre, viewport->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

/// One frame at theState.range(0) / 10 per cent.
void BM_Frame(benchmark::State &theState)
{
    theView->zoomTo(theState.range(0) / 10.0);
    theView->centerPixmap();
    for (auto _ : theState)
        theView->viewport()->repaint();
}
BENCHMARK(BM_Frame)->Arg(125)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();

void wheel(benchmark::State &theState, int theNotches)
{
    for (auto _ : theState) {
        theState.PauseTiming();
        theView->zoomTo(100);
        theState.ResumeTiming();
        for (int i = 0; i < theNotches; ++i)
            wheelNotch();
    }
}

void BM_WheelStep(benchmark::State &theState)
{
    wheel(theState, 1);
}
BENCHMARK(BM_WheelStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WheelBurst(benchmark::State &theState)
{
    wheel(theState, 20);
}
BENCHMARK(BM_WheelBurst)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RVSingleImageView view(nullptr, Qt::yellow, Qt::red);
    view.resize(800, 600);
    view.show();
    view.updatePixmap(rvBenchPicture(6000, 4000));
    view.reset();
    view.resetItemTransform();
    view.centerOnImage();
    QApplication::processEvents();
    theView = &view;

    RVBenchResults results;
    benchmark::RunSpecifiedBenchmarks(&results);
    const double small = results.realNanoseconds("BM_Frame/125/real_time") / 1e6;
    const double full = results.realNanoseconds("BM_Frame/1000/real_time") / 1e6;
    const double large = results.realNanoseconds("BM_Frame/8000/real_time") / 1e6;
    if (small > 0 && full > 0 && large > 0)
        std::printf("ms per frame: 12.5 %% %.1f, 100 %% %.1f, 800 %% %.1f; 12.5 %% / 100 %% %.1fx\n", small, full,
                    large, small / full);
    const double step = results.realNanoseconds("BM_WheelStep/real_time") / 1e6;
    const double burst = results.realNanoseconds("BM_WheelBurst/real_time") / 1e6;
    if (step > 0 && burst > 0)
        std::printf("20-notch wheel burst / one notch: %.1fx (%.1f ms / %.1f ms)\n", burst / step, burst, step);
    return 0;
}
