// The background job manager against a QThreadPool of the same thread count (1, 4, 16 and
// the default pool), with tiny jobs (the cost per job is the overhead) and with jobs of
// about 1 ms (a thumbnail step); the per-job cost of schedule, take and finish with 100, 1k
// and 10k waiting jobs; and RVResourceIDSet::intersects on ids whose hashes collide.
#include "RVBackgroundJob.h"
#include "RVBackgroundJobManager.h"
#include "RVBenchTiming.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int theRounds = 5;

quint32 spin(quint32 theSeed, int theSteps)
{
    quint32 value = theSeed;
    for (int i = 0; i < theSteps; ++i)
        value = value * 1103515245 + 12345;
    return value;
}

// The jobs of one timed run: the last one to finish wakes the timing thread.
class Batch
{
public:
    void start(int theJobs) { myLeft.storeRelease(theJobs); }
    void jobDone()
    {
        if (myLeft.fetchAndSubOrdered(1) == 1)
            myAllDone.release();
    }
    void wait() { myAllDone.acquire(); }

private:
    QAtomicInt myLeft;
    QSemaphore myAllDone;
};

Batch theBatch;

class SpinJob : public RVBackgroundJob
{
public:
    SpinJob(const RVResourceIDSet &theResources, int theSeed, int theSteps)
        : RVBackgroundJob(RVBackgroundJobPriorityLow)
        , myResources(theResources)
        , mySeed(theSeed)
        , mySteps(theSteps)
    {
    }
    RVResourceIDSet resources() const override { return myResources; }

protected:
    void doStuff() override
    {
        benchmark::DoNotOptimize(spin(mySeed, mySteps));
        theBatch.jobDone();
    }

private:
    RVResourceIDSet myResources;
    int mySeed;
    int mySteps;
};

class SpinRunnable : public QRunnable
{
public:
    SpinRunnable(int theSeed, int theSteps)
        : mySeed(theSeed)
        , mySteps(theSteps)
    {
        setAutoDelete(false);
    }
    void run() override
    {
        benchmark::DoNotOptimize(spin(mySeed, mySteps));
        theBatch.jobDone();
    }

private:
    int mySeed;
    int mySteps;
};

class LatchJob : public RVBackgroundJob
{
public:
    LatchJob()
        : RVBackgroundJob(RVBackgroundJobPriorityLow)
    {
    }
    QSemaphore started;
    QSemaphore gate;

protected:
    void doStuff() override
    {
        started.release();
        gate.acquire();
    }
};

// One to three of theFiles photo paths.
RVResourceIDSet randomResources(QRandomGenerator &theRandom, int theFiles)
{
    RVResourceIDSet set;
    const int count = 1 + int(theRandom.bounded(3));
    while (set.size() < count)
        set.insert(RVResourceID(QStringLiteral("/photos/2026/roll-%1/IMG_%1.JPG").arg(theRandom.bounded(theFiles))));
    return set;
}

RVBackgroundJobManager *startManager(int thePoolSize)
{
    RVBackgroundJobManager::deleteInstance();
    RVBackgroundJobManager::setPoolSize(thePoolSize);
    return RVBackgroundJobManager::instance();
}

// The creator's part: delete each job once the manager is done with it.
void deleteWhenFinished(std::vector<std::unique_ptr<SpinJob>> &theJobs)
{
    for (const auto &job : theJobs) {
        while (!job->isFinished())
            QThread::yieldCurrentThread();
    }
    theJobs.clear();
}

struct Workload
{
    const char *name;
    int jobs;
    int steps;
};

// The fastest of theRounds runs of a workload on the manager and on a QThreadPool of the
// same size, taken in turns so that both meet the same load of the shared machine.
struct Comparison
{
    int threads;
    double managerNs;
    double poolNs;
};

Comparison compare(const Workload &theWorkload, int theThreads)
{
    startManager(theThreads);
    QThreadPool pool;
    pool.setMaxThreadCount(theThreads);
    pool.setExpiryTimeout(-1);
    // Start every pool thread before timing, as the manager starts its own.
    QSemaphore arrived;
    QSemaphore leave;
    for (int i = 0; i < theThreads; ++i) {
        pool.start([&arrived, &leave] {
            arrived.release();
            leave.acquire();
        });
    }
    arrived.acquire(theThreads);
    leave.release(theThreads);
    pool.waitForDone();

    QRandomGenerator random(2);
    std::vector<std::unique_ptr<SpinJob>> jobs;
    std::vector<std::unique_ptr<SpinRunnable>> runnables;
    for (int i = 0; i < theWorkload.jobs; ++i)
        runnables.push_back(std::make_unique<SpinRunnable>(i, theWorkload.steps));
    const auto onManager = [&] {
        theBatch.start(theWorkload.jobs);
        for (const auto &job : jobs)
            job->schedule();
        theBatch.wait();
    };
    const auto onPool = [&] {
        theBatch.start(theWorkload.jobs);
        for (const auto &runnable : runnables)
            pool.start(runnable.get());
        theBatch.wait();
    };
    const auto newJobs = [&] {
        deleteWhenFinished(jobs);
        for (int i = 0; i < theWorkload.jobs; ++i)
            jobs.push_back(std::make_unique<SpinJob>(randomResources(random, 1000), i, theWorkload.steps));
    };
    Comparison result {theThreads, 0, 0};
    for (int round = 0; round < theRounds; ++round) {
        const double manager = double(bestNanoseconds(1, newJobs, onManager));
        const double onPoolNs = double(bestNanoseconds(1, onPool));
        result.managerNs = round == 0 ? manager : std::min(result.managerNs, manager);
        result.poolNs = round == 0 ? onPoolNs : std::min(result.poolNs, onPoolNs);
    }
    pool.waitForDone();
    deleteWhenFinished(jobs);
    RVBackgroundJobManager::deleteInstance();
    return result;
}

// The largest time of more threads over the time of fewer, over every pair of thread counts.
double worstMoreOverFewer(const std::vector<Comparison> &theRows, double Comparison::*theTime)
{
    double worst = 0;
    for (size_t fewer = 0; fewer < theRows.size(); ++fewer) {
        for (size_t more = fewer + 1; more < theRows.size(); ++more)
            worst = std::max(worst, theRows[more].*theTime / theRows[fewer].*theTime);
    }
    return worst;
}

// Compares a workload at every thread count and prints one line for each.
std::vector<Comparison> compareAtEveryThreadCount(const Workload &theWorkload, const std::vector<int> &theThreadCounts)
{
    std::printf("%d %s jobs (1-3 of 1000 files), fastest of %d:\n", theWorkload.jobs, theWorkload.name, theRounds);
    std::vector<Comparison> rows;
    for (int threads : theThreadCounts) {
        rows.push_back(compare(theWorkload, threads));
        const Comparison &row = rows.back();
        std::printf("  %2d threads: manager %8.1f ms (%7.0f ns a job), QThreadPool %8.1f ms (%7.0f ns a job); "
                    "manager / pool: %.2f\n",
                    threads, row.managerNs / 1e6, row.managerNs / theWorkload.jobs, row.poolNs / 1e6,
                    row.poolNs / theWorkload.jobs, row.managerNs / row.poolNs);
        std::fflush(stdout);
    }
    std::printf("  more threads / fewer threads, worst pair: manager %.2f, QThreadPool %.2f\n",
                worstMoreOverFewer(rows, &Comparison::managerNs), worstMoreOverFewer(rows, &Comparison::poolNs));
    return rows;
}

// Spin steps that take about theMs on one thread.
int stepsForMilliseconds(double theMs)
{
    int probe = 1 << 20;
    benchmark::DoNotOptimize(probe);
    const qint64 ns = bestNanoseconds(5, [probe] { benchmark::DoNotOptimize(spin(1, probe)); });
    return int(probe * theMs * 1e6 / double(ns));
}

// Nanoseconds per job to schedule theWaiting jobs behind a busy single thread and drain them.
double costPerJobWithWaiting(int theWaiting)
{
    startManager(1);
    QRandomGenerator random(1);
    std::vector<std::unique_ptr<SpinJob>> jobs;
    for (int i = 0; i < theWaiting; ++i)
        jobs.push_back(std::make_unique<SpinJob>(randomResources(random, 1000000), i, 64));
    LatchJob latch;
    latch.schedule();
    latch.started.acquire();
    theBatch.start(theWaiting);
    QElapsedTimer timer;
    timer.start();
    for (const auto &job : jobs)
        job->schedule();
    latch.gate.release();
    theBatch.wait();
    const double ns = double(timer.nsecsElapsed()) / theWaiting;
    while (!latch.isFinished())
        QThread::yieldCurrentThread();
    deleteWhenFinished(jobs);
    RVBackgroundJobManager::deleteInstance();
    return ns;
}

RVResourceIDSet idSet(const QString &thePattern, int theCount, int theOffset)
{
    RVResourceIDSet set;
    for (int i = 0; i < theCount; ++i)
        set.insert(RVResourceID(thePattern.arg(i + theOffset)));
    return set;
}

// Sets that do not intersect, so every id is looked up in vain.
const QString theSameTail = QStringLiteral("/Volumes/Card/DCIM/folder-%1/DSC_00001.JPG");
const QString theDistinct = QStringLiteral("/Volumes/Card/DCIM/folder/DSC_%1.JPG");

void BM_Intersects(benchmark::State &theState, const QString &thePattern)
{
    const RVResourceIDSet a = idSet(thePattern, 1000, 0);
    const RVResourceIDSet b = idSet(thePattern, 1000, 1000);
    for (auto _ : theState)
        benchmark::DoNotOptimize(a.intersects(b));
}
BENCHMARK_CAPTURE(BM_Intersects, same_tails, theSameTail)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Intersects, distinct, theDistinct)->Unit(benchmark::kMicrosecond);

double intersectsNs(const QString &thePattern)
{
    const RVResourceIDSet a = idSet(thePattern, 1000, 0);
    const RVResourceIDSet b = idSet(thePattern, 1000, 1000);
    return double(bestNanoseconds(20, [&a, &b] { benchmark::DoNotOptimize(a.intersects(b)); }));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double at100 = costPerJobWithWaiting(100);
    const double at1k = costPerJobWithWaiting(1000);
    const double at10k = costPerJobWithWaiting(10000);
    std::printf("per job with 100 / 1k / 10k waiting: %.0f / %.0f / %.0f ns; 10k / 100: %.2f\n", at100, at1k, at10k,
                at10k / at100);

    startManager(0);
    const std::vector<int> threadCounts = {1, 4, 16, RVBackgroundJobManager::poolSize()};
    const auto tiny = compareAtEveryThreadCount({"tiny", 10000, 64}, threadCounts);
    const auto slow = compareAtEveryThreadCount({"1 ms", 800, stepsForMilliseconds(1.0)}, threadCounts);
    double worstTiny = 0;
    for (const Comparison &row : tiny)
        worstTiny = std::max(worstTiny, row.managerNs / row.poolNs);
    const auto at16 = std::find_if(slow.begin(), slow.end(), [](const Comparison &row) { return row.threads == 16; });
    std::printf("goals: tiny manager / pool, worst thread count: %.2f (at most 2); 1 ms at 16 threads: %.2f (at most "
                "1.1); more / fewer threads: tiny %.2f, 1 ms %.2f (at most 1)\n",
                worstTiny, at16->managerNs / at16->poolNs, worstMoreOverFewer(tiny, &Comparison::managerNs),
                worstMoreOverFewer(slow, &Comparison::managerNs));

    const double same = intersectsNs(theSameTail);
    const double distinct = intersectsNs(theDistinct);
    std::printf("intersects of 1k ids, equal 14-character tails / distinct: %.1f (%.1f us / %.1f us)\n",
                same / distinct, same / 1000, distinct / 1000);
    return 0;
}
