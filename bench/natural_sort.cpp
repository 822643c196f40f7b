// Sorting 100k photo-like file names with the viewer's natural order against QString's
// plain operator<; the ratio shows what the number-aware comparison costs per sort.
#include "bench/RVBenchTiming.h"
#include "core/text/RVStringHelper.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Draws each name from one of three camera-like patterns with equal chance, from a fixed seed.
// Duplicates are certain: about a third of 100,000 names share the 10,000 possible IMG numbers, so
// the sort also meets equal names.
std::vector<QString> photoNames(int theCount)
{
    std::mt19937 random(12345);
    std::vector<QString> names;
    names.reserve(theCount);
    for (int i = 0; i < theCount; ++i) {
        switch (random() % 3) {
        case 0:
            // The number is padded with zeros to four digits, so 42 gives IMG_0042.JPG.
            names.push_back(QStringLiteral("IMG_%1.JPG").arg(random() % 10000, 4, 10, QLatin1Char('0')));
            break;
        case 1:
            names.push_back(QStringLiteral("DSC%1.jpg").arg(random() % 100000, 5, 10, QLatin1Char('0')));
            break;
        default:
            // Each arg call fills the lowest marker left, so the order of the calls is the order
            // of the fields. The values 14, 3, 7, 9, 5 and 2 give 20140307_090502.jpg.
            names.push_back(QStringLiteral("20%1%2%3_%4%5%6.jpg")
                                .arg(10 + random() % 15)
                                .arg(1 + random() % 12, 2, 10, QLatin1Char('0'))
                                .arg(1 + random() % 28, 2, 10, QLatin1Char('0'))
                                .arg(random() % 24, 2, 10, QLatin1Char('0'))
                                .arg(random() % 60, 2, 10, QLatin1Char('0'))
                                .arg(random() % 60, 2, 10, QLatin1Char('0')));
            break;
        }
    }
    return names;
}

// The shared unsorted input. It stays const, and each sort works on its own copy.
const std::vector<QString> &theNames()
{
    static const std::vector<QString> names = photoNames(100000);
    return names;
}

// A named function with the signature of numberAwareLessThan, so that both orders can be passed as
// the same template argument or function pointer type.
bool plainLessThan(const QString &theFirst, const QString &theSecond)
{
    return theFirst < theSecond;
}

template <bool (*Less)(const QString &, const QString &)>
void BM_Sort(benchmark::State &theState)
{
    for (auto _ : theState) {
        // Sorting leaves the vector in order, so each iteration needs a fresh unsorted copy. The
        // clock stands still while 100,000 strings are copied.
        theState.PauseTiming();
        std::vector<QString> names = theNames();
        theState.ResumeTiming();
        std::sort(names.begin(), names.end(), Less);
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK_TEMPLATE(BM_Sort, RVStringHelper::numberAwareLessThan)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Sort, plainLessThan)->Unit(benchmark::kMillisecond);

// The first lambda refills the vector and only the second is the work to be timed. Both hold names
// by reference, so it must outlive the bestNanoseconds call.
double millisecondsToSort(bool (*theLess)(const QString &, const QString &))
{
    std::vector<QString> names;
    const auto freshCopy = [&names] { names = theNames(); };
    const auto sort = [&names, theLess] { std::sort(names.begin(), names.end(), theLess); };
    return bestNanoseconds(5, freshCopy, sort) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double natural = millisecondsToSort(&RVStringHelper::numberAwareLessThan);
    const double plain = millisecondsToSort(&plainLessThan);
    std::printf("natural / plain sort of 100k file names: %.2f (%.1f ms / %.1f ms)\n", natural / plain, natural, plain);
    return 0;
}
