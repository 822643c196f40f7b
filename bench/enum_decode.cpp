// Decoding enumeration keys: one key against a raw hash lookup of the already upper-cased
// key, the speed-up from 1 to 16 threads, and the CPU time of a call at 1 and at 16 threads,
// which should be the same (no lock, no shared reference count).
#include "bench/RVBenchTiming.h"
#include "enums/EnumHelper.h"

#include <benchmark/benchmark.h>
#include <cstdio>

enum RVBenchJigType : qint32 {};
RV_ENUM_TABLE(BenchJigType, EnumHelper::UpperCase, "unknown", 0, {"background", 1}, {"backgrounds", 1},
              {"Hintergrund", 1}, {"content", 4}, {"contents", 4}, {"clipart", 2}, {"cliparts", 2}, {"layout", 8},
              {"Layouts", 8}, {"fading", 16}, {"passepartout", 16}, {"masks", 16}, {"style", 32}, {"styles", 32},
              {"frame", 128}, {"Rahmen", 128})

namespace {

const QString theTypicalKey = QStringLiteral("clipart");
const QString theUpperKey = QStringLiteral("CLIPART");

void BM_Decode(benchmark::State &theState)
{
    for (auto _ : theState)
        benchmark::DoNotOptimize(EnumHelper::decodeBenchJigType(theTypicalKey));
}
BENCHMARK(BM_Decode);

void BM_RawHashLookup(benchmark::State &theState)
{
    const auto &map = EnumHelper::globalMapBenchJigTypeString();
    for (auto _ : theState)
        benchmark::DoNotOptimize(map.value(theUpperKey));
}
BENCHMARK(BM_RawHashLookup);

void BM_DecodeList(benchmark::State &theState)
{
    const QString text = QStringLiteral("background, clipart,Layouts");
    for (auto _ : theState)
        benchmark::DoNotOptimize(EnumHelper::decodeBenchJigType(text));
}
BENCHMARK(BM_DecodeList);

void BM_DecodeThreads(benchmark::State &theState)
{
    for (auto _ : theState)
        benchmark::DoNotOptimize(EnumHelper::decodeBenchJigType(theTypicalKey));
}
BENCHMARK(BM_DecodeThreads)->Threads(1)->Threads(16)->UseRealTime();

RVThreadTimes decodeOnThreads(int theThreads, int theCallsPerThread)
{
    return runOnThreads(theThreads, [theCallsPerThread] {
        for (int i = 0; i < theCallsPerThread; ++i)
            benchmark::DoNotOptimize(EnumHelper::decodeBenchJigType(theTypicalKey));
    });
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const int calls = 5000000;
    const double decodeNs =
        nanosecondsPerCall([] { benchmark::DoNotOptimize(EnumHelper::decodeBenchJigType(theTypicalKey)); }, calls);
    const auto &map = EnumHelper::globalMapBenchJigTypeString();
    const double rawNs = nanosecondsPerCall([&map] { benchmark::DoNotOptimize(map.value(theUpperKey)); }, calls);
    const RVThreadTimes single = decodeOnThreads(1, calls);
    const RVThreadTimes sixteen = decodeOnThreads(16, calls);
    std::printf("decode / raw hash lookup: %.2f (%.1f ns / %.1f ns)\n", decodeNs / rawNs, decodeNs, rawNs);
    std::printf("16-thread / 1-thread throughput: %.1fx\n", 16 * single.wallNanoseconds / sixteen.wallNanoseconds);
    // The throughput depends on how many cores the shared machine grants; the CPU time of a
    // call only on what the threads cost each other.
    const double cpuSingle = single.cpuNanosecondsPerThread / calls;
    const double cpuSixteen = sixteen.cpuNanosecondsPerThread / calls;
    std::printf("CPU time per call, 1 / 16 threads: %.1f ns / %.1f ns; contention ratio %.2f (at most 1.2)\n",
                cpuSingle, cpuSixteen, cpuSixteen / cpuSingle);
    return 0;
}
