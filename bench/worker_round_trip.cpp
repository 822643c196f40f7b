// One request to the stand-in worker program: a cold worker (started for the request)
// against a reused one from the pool. The summary line divides Google Benchmark's own two
// figures, so it reports what is printed above it.
#include "bench/RVBenchTiming.h"
#include "core/jobs/RVWorkerProcess.h"
#include "core/jobs/RVWorkerProcessPool.h"
#include "core/jobs/RVWorkerProtocol.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString worker()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../tests/RVFakeWorker");
}

void request(RVWorkerProcess *theProcess)
{
    const qint32 size[] = {64, 64, 64};
    theProcess->writeBlock(RVWorkerProtocol::WIDTH_OFFSET,
                           QByteArray(reinterpret_cast<const char *>(size), sizeof size));
    theProcess->writeBlock(RVWorkerProtocol::PIXEL_OFFSET, QByteArray(64 * 64, '\1'));
    theProcess->request(10000);
}

void roundTrip(RVWorkerProcessPool &thePool)
{
    RVWorkerProcess *process = thePool.aquireProcess();
    request(process);
    thePool.releaseProcess(process);
}

void BM_ColdWorker(benchmark::State &theState)
{
    RVWorkerProcessPool pool(worker(), 0, 0);
    for (auto _ : theState) {
        roundTrip(pool);
        theState.PauseTiming();
        pool.killAll();
        theState.ResumeTiming();
    }
}
// Real time: the caller mostly waits for the other process.
BENCHMARK(BM_ColdWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReusedWorker(benchmark::State &theState)
{
    RVWorkerProcessPool pool(worker(), 0, 0);
    roundTrip(pool);
    for (auto _ : theState)
        roundTrip(pool);
}
BENCHMARK(BM_ReusedWorker)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RVBenchResults results;
    benchmark::RunSpecifiedBenchmarks(&results);
    const double cold = results.realNanoseconds("BM_ColdWorker/real_time") / 1e6;
    const double reused = results.realNanoseconds("BM_ReusedWorker/real_time") / 1e6;
    if (cold > 0 && reused > 0)
        std::printf("cold / reused worker round trip: %.1fx (%.3f ms / %.3f ms)\n", cold / reused, cold, reused);
    return 0;
}
