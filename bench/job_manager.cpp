// The background job manager: per-job cost of schedule, take and finish with 100, 1k and
// 10k waiting jobs; throughput of 10k tiny jobs with 1-3 resources against the same work
// on a QThreadPool; and the cost of hash collisions in RVResourceIDSet::intersects.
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

#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

QAtomicInt theDone;

int tinyWork(int theSeed)
{
    int value = theSeed;
    for (int i = 0; i < 64; ++i)
        value = value * 1103515245 + 12345;
    return value;
}

class TinyJob : public RVBackgroundJob
{
public:
    TinyJob(const RVResourceIDSet &theResources, int theSeed)
        : RVBackgroundJob(RVBackgroundJobPriority(1))
        , myResources(theResources)
        , mySeed(theSeed)
    {
    }
    RVResourceIDSet resources() const override { return myResources; }

protected:
    void doStuff() override
    {
        benchmark::DoNotOptimize(tinyWork(mySeed));
        theDone.ref();
    }

private:
    RVResourceIDSet myResources;
    int mySeed;
};

class LatchJob : public RVBackgroundJob
{
public:
    LatchJob()
        : RVBackgroundJob(RVBackgroundJobPriority(1))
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

class TinyRunnable : public QRunnable
{
public:
    explicit TinyRunnable(int theSeed)
        : mySeed(theSeed)
    {
    }
    void run() override
    {
        benchmark::DoNotOptimize(tinyWork(mySeed));
        theDone.ref();
    }

private:
    int mySeed;
};

RVResourceIDSet randomResources(QRandomGenerator &theRandom, int theResourceCount)
{
    RVResourceIDSet set;
    const int count = 1 + int(theRandom.bounded(3));
    while (set.size() < count)
        set.insert(
            RVResourceID(QStringLiteral("/photos/2026/roll-%1/IMG_%1.JPG").arg(theRandom.bounded(theResourceCount))));
    return set;
}

void waitForDone(int theCount)
{
    while (theDone.loadAcquire() < theCount)
        QThread::yieldCurrentThread();
}

void startManager(int thePoolSize)
{
    RVBackgroundJobManager::deleteInstance();
    RVBackgroundJobManager::setPoolSize(thePoolSize);
    RVBackgroundJobManager::instance();
}

// The creator's part: delete each job once the manager is done with it.
void deleteWhenFinished(const std::vector<TinyJob *> &theJobs)
{
    for (TinyJob *job : theJobs) {
        while (!job->isFinished())
            QThread::yieldCurrentThread();
        delete job;
    }
    RVBackgroundJobManager::deleteInstance();
}

// Nanoseconds per job to schedule theWaiting jobs behind a busy single thread and drain them.
double costPerJobWithWaiting(int theWaiting)
{
    startManager(1);
    QRandomGenerator random(1);
    std::vector<TinyJob *> jobs;
    jobs.reserve(theWaiting);
    for (int i = 0; i < theWaiting; ++i)
        jobs.push_back(new TinyJob(randomResources(random, 1000000), i));
    LatchJob latch;
    latch.schedule();
    latch.started.acquire();
    theDone.storeRelease(0);
    QElapsedTimer timer;
    timer.start();
    for (TinyJob *job : jobs)
        job->schedule();
    latch.gate.release();
    waitForDone(theWaiting);
    const double ns = double(timer.nsecsElapsed()) / theWaiting;
    while (!latch.isFinished())
        QThread::yieldCurrentThread();
    deleteWhenFinished(jobs);
    return ns;
}

double managerThroughputMs(int theJobs, int theThreads)
{
    startManager(theThreads);
    QRandomGenerator random(2);
    std::vector<TinyJob *> jobs;
    jobs.reserve(theJobs);
    for (int i = 0; i < theJobs; ++i)
        jobs.push_back(new TinyJob(randomResources(random, 1000), i));
    theDone.storeRelease(0);
    QElapsedTimer timer;
    timer.start();
    for (TinyJob *job : jobs)
        job->schedule();
    waitForDone(theJobs);
    const double ms = timer.nsecsElapsed() / 1e6;
    deleteWhenFinished(jobs);
    return ms;
}

double threadPoolThroughputMs(int theJobs, int theThreads)
{
    QThreadPool pool;
    pool.setMaxThreadCount(theThreads);
    theDone.storeRelease(0);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < theJobs; ++i)
        pool.start(new TinyRunnable(i));
    waitForDone(theJobs);
    const double ms = timer.nsecsElapsed() / 1e6;
    pool.waitForDone();
    return ms;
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
    return nanosecondsPerCall([&a, &b] { benchmark::DoNotOptimize(a.intersects(b)); }, 20);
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

    const int threads = 2 * qMax(1, QThread::idealThreadCount());
    const int jobs = 10000;
    double manager = 0, pool = 0;
    for (int round = 0; round < 3; ++round) {
        manager += managerThroughputMs(jobs, threads);
        pool += threadPoolThroughputMs(jobs, threads);
    }
    std::printf("10k tiny jobs on %d threads: manager %.1f ms, QThreadPool %.1f ms; manager / pool: %.2f\n", threads,
                manager / 3, pool / 3, manager / pool);

    const double same = intersectsNs(theSameTail);
    const double distinct = intersectsNs(theDistinct);
    std::printf("intersects of 1k ids, equal 14-character tails / distinct: %.1f (%.0f us / %.1f us)\n",
                same / distinct, same / 1000, distinct / 1000);
    return 0;
}
