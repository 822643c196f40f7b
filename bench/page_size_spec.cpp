// Page size specs are copied on every size question, and each copy counts itself in one
// process-wide atomic counter. Copies per second on 16 threads against 1 thread, for the
// spec and for a reference of the same members without the counter: the difference of the
// two ratios is what the shared counter costs when threads copy at once. The program's own
// log handler runs, not verbose, so the counter's debug lines are dropped as they are there.
#include "bench/RVBenchTiming.h"
#include "core/log/RVLogMessageHandler.h"
#include "productproperties/geometry/RVPageSizeSpec.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int THREADS = 16;
constexpr int COPIES_PER_THREAD = 2000000;

/// The members of a spec, copied without being counted.
struct Uncounted
{
    QSize usableSize;
    RVMargins bleedMargins;
    RVMargins safetyMargins;
    RVOrientation orientation;
    int horizontalClampExtra;
};

/// Each thread builds its own spec, so that only the copy counter is shared.
RVPageSizeSpec ownSpec()
{
    return RVPageSizeSpec(QSize(2000, 1500), RVMargins(30, 30, 40, 0), RVMargins(50, 50, 50, 50),
                          RVOrientation(ORIENTATION_LANDSCAPE), 0);
}

Uncounted ownReference()
{
    return Uncounted {QSize(2000, 1500), RVMargins(30, 30, 40, 0), RVMargins(50, 50, 50, 50),
                      RVOrientation(ORIENTATION_LANDSCAPE), 0};
}

template <typename Value>
void copyRepeatedly(const Value &theValue, int theCount)
{
    for (int i = 0; i < theCount; ++i) {
        Value copy(theValue);
        benchmark::DoNotOptimize(&copy);
    }
}

void BM_CopySpec(benchmark::State &theState)
{
    const RVPageSizeSpec spec = ownSpec();
    for (auto _ : theState) {
        RVPageSizeSpec copy(spec);
        benchmark::DoNotOptimize(&copy);
    }
}
BENCHMARK(BM_CopySpec)->Threads(1)->Threads(THREADS)->UseRealTime();

void BM_CopyReference(benchmark::State &theState)
{
    const Uncounted reference = ownReference();
    for (auto _ : theState) {
        Uncounted copy(reference);
        benchmark::DoNotOptimize(&copy);
    }
}
BENCHMARK(BM_CopyReference)->Threads(1)->Threads(THREADS)->UseRealTime();

template <typename Make>
double printRatio(const char *theWhat, Make theMake)
{
    return printThreadScaling(theWhat, "copies", THREADS, COPIES_PER_THREAD,
                              [theMake] { copyRepeatedly(theMake(), COPIES_PER_THREAD); });
}

} // namespace

int main(int argc, char **argv)
{
    RVLogMessageHandler::instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double counted = printRatio("RVPageSizeSpec copies (counted)", ownSpec);
    const double reference = printRatio("the same members uncounted (reference)", ownReference);
    std::printf("16-thread / 1-thread copy rate: %.2f counted, %.2f uncounted; the counter keeps %.0f%% of the "
                "uncounted scaling\n",
                counted, reference, 100.0 * counted / reference);
    return 0;
}
