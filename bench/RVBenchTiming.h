#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <vector>

/// The mean time of theWork over theCalls calls, in nanoseconds, for the ratio lines.
template <typename Work>
double nanosecondsPerCall(Work theWork, int theCalls)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < theCalls; ++i)
        theWork();
    return double(timer.nsecsElapsed()) / theCalls;
}

/// The fastest of theRuns runs of theWork, in nanoseconds. thePrepare runs untimed before each
/// run, so work that consumes its input (a sort) starts from the same state every time.
template <typename Prepare, typename Work>
qint64 bestNanoseconds(int theRuns, Prepare thePrepare, Work theWork)
{
    qint64 best = 0;
    for (int run = 0; run < theRuns; ++run) {
        thePrepare();
        QElapsedTimer timer;
        timer.start();
        theWork();
        const qint64 elapsed = timer.nsecsElapsed();
        best = run == 0 ? elapsed : std::min(best, elapsed);
    }
    return best;
}

/// The fastest of theRuns runs of theWork, in nanoseconds; the minimum drops scheduler noise.
template <typename Work>
qint64 bestNanoseconds(int theRuns, Work theWork)
{
    return bestNanoseconds(
        theRuns, [] {}, theWork);
}

/// CPU time the calling thread has used, in nanoseconds.
inline qint64 threadCpuNanoseconds()
{
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

/// Time the calling thread has waited for a core while it could run, in nanoseconds (Linux's
/// scheduler statistics; 0 where there are none).
inline qint64 threadQueuedNanoseconds()
{
    unsigned long long running = 0;
    unsigned long long queued = 0;
    if (std::FILE *file = std::fopen("/proc/thread-self/schedstat", "r")) {
        if (std::fscanf(file, "%llu %llu", &running, &queued) != 2)
            queued = 0;
        std::fclose(file);
    }
    return qint64(queued);
}

/// What threads running the same work at once took, in nanoseconds: the wall time until the
/// last one ended, which counts how much of the shared machine they were granted, and the
/// mean CPU time of one thread, which counts only what the work cost. Of the rest of a
/// thread's time, it waited for a core (the machine's load) or was blocked (on a lock).
struct RVThreadTimes
{
    double wallNanoseconds;
    double cpuNanosecondsPerThread;
    double queuedNanosecondsPerThread = 0;
    double blockedNanosecondsPerThread = 0;
};

/// The CPU, queued and blocked times of the calling thread while it runs theWork, added to the
/// totals.
template <typename Work>
void addThreadTimes(Work &theWork, std::atomic<qint64> &theCpu, std::atomic<qint64> &theQueued,
                    std::atomic<qint64> &theBlocked)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 cpu = threadCpuNanoseconds();
    const qint64 queued = threadQueuedNanoseconds();
    theWork();
    const qint64 used = threadCpuNanoseconds() - cpu;
    const qint64 waited = threadQueuedNanoseconds() - queued;
    theCpu += used;
    theQueued += waited;
    theBlocked += std::max<qint64>(0, timer.nsecsElapsed() - used - waited);
}

/// Runs theWork on theThreads threads that each ran thePrepare first, untimed, and start
/// theWork together once all have: long-lived threads that did the work before, as a pool's.
template <typename Prepare, typename Work>
RVThreadTimes runOnPreparedThreads(int theThreads, Prepare thePrepare, Work theWork)
{
    std::atomic<int> prepared {0};
    std::atomic<bool> go {false};
    std::atomic<qint64> cpu {0};
    std::atomic<qint64> queued {0};
    std::atomic<qint64> blocked {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < theThreads; ++t) {
        threads.emplace_back([&] {
            thePrepare();
            ++prepared;
            while (!go.load())
                std::this_thread::yield();
            addThreadTimes(theWork, cpu, queued, blocked);
        });
    }
    while (prepared.load() < theThreads)
        std::this_thread::yield();
    QElapsedTimer timer;
    timer.start();
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    return {double(timer.nsecsElapsed()), double(cpu.load()) / theThreads, double(queued.load()) / theThreads,
            double(blocked.load()) / theThreads};
}

/// Runs theWork on theThreads threads that start together.
template <typename Work>
RVThreadTimes runOnThreads(int theThreads, Work theWork)
{
    return runOnPreparedThreads(
        theThreads, [] {}, theWork);
}

/// Operations per second of all threads together and the CPU time of one operation, in the
/// best of three runs: on a shared machine the rate counts the cores granted, the CPU time
/// only what an operation cost (contended cache lines show there).
struct RVThreadRate
{
    double perSecond = 0;
    double cpuNanosecondsEach = 0;
    /// Of one operation's wall time on a thread, waiting for a core and blocked.
    double queuedNanosecondsEach = 0;
    double blockedNanosecondsEach = 0;
};

/// The best of three rates of theRun(), which returns the times of theThreads threads that
/// did theOperations operations each.
template <typename Run>
RVThreadRate bestRateOf(int theThreads, int theOperations, Run theRun)
{
    RVThreadRate best;
    for (int run = 0; run < 3; ++run) {
        const RVThreadTimes times = theRun();
        const double perSecond = double(theThreads) * theOperations / (times.wallNanoseconds / 1e9);
        if (perSecond > best.perSecond)
            best = {perSecond, times.cpuNanosecondsPerThread / theOperations,
                    times.queuedNanosecondsPerThread / theOperations,
                    times.blockedNanosecondsPerThread / theOperations};
    }
    return best;
}

/// theWork() does theOperations operations; the best of three runs on theThreads threads at once.
template <typename Work>
RVThreadRate bestRateOnThreads(int theThreads, int theOperations, Work theWork)
{
    return bestRateOf(theThreads, theOperations, [&] { return runOnThreads(theThreads, theWork); });
}

/// The same on threads that each ran thePrepare first (runOnPreparedThreads()).
template <typename Prepare, typename Work>
RVThreadRate bestRateOnPreparedThreads(int theThreads, int theOperations, Prepare thePrepare, Work theWork)
{
    return bestRateOf(theThreads, theOperations, [&] { return runOnPreparedThreads(theThreads, thePrepare, theWork); });
}

/// Prints the rates of theWork on one thread and on theThreads threads, in theUnit ("calls",
/// "copies"), and returns the ratio of the second to the first.
template <typename Work>
double printThreadScaling(const char *theWhat, const char *theUnit, int theThreads, int theOperations, Work theWork)
{
    const RVThreadRate single = bestRateOnThreads(1, theOperations, theWork);
    const RVThreadRate parallel = bestRateOnThreads(theThreads, theOperations, theWork);
    const double ratio = parallel.perSecond / single.perSecond;
    std::printf("%s: 1 thread %.1f M %s/s (%.1f ns CPU each), %d threads %.1f M %s/s (%.1f ns CPU each), "
                "ratio %.2f\n",
                theWhat, single.perSecond / 1e6, theUnit, single.cpuNanosecondsEach, theThreads,
                parallel.perSecond / 1e6, theUnit, parallel.cpuNanosecondsEach, ratio);
    return ratio;
}

/// Google Benchmark's console output that also keeps each benchmark's real time per
/// iteration, so that a summary line reports the very measurement printed above it.
class RVBenchResults : public benchmark::ConsoleReporter
{
public:
    RVBenchResults()
        : ConsoleReporter(OO_None)
    {
    }

    void ReportRuns(const std::vector<Run> &theRuns) override
    {
        ConsoleReporter::ReportRuns(theRuns);
        for (const Run &run : theRuns)
            myRealNanoseconds[run.benchmark_name()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    }

    /// The real time per iteration of theName (as printed, with its arguments), 0 when it did
    /// not run.
    double realNanoseconds(const std::string &theName) const
    {
        const auto found = myRealNanoseconds.find(theName);
        return found == myRealNanoseconds.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> myRealNanoseconds;
};
