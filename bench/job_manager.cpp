// The background job manager against a QThreadPool of the same thread count (1, 2, 4, 8, 16
// and the default pool) and against the pool at the thread count that suits it best, with
// tiny jobs (the cost per job is the overhead) and with jobs of about 1 ms (a thumbnail
// step); where the time of a tiny job goes on one thread; the per-job cost of schedule,
// take and finish with 100, 1k and 10k waiting jobs; how soon a runner's wait() notices
// its job's end, against a bare hand-over through a condition variable; and
// RVResourceIDSet::intersects on ids whose hashes collide.
#include "bench/RVBenchTiming.h"
#include "core/jobs/RVBackgroundJob.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "core/jobs/RVBackgroundJobRunner.h"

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
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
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

// The pool calling a job's own run(), which pays for its state changes and signals.
class JobRunnable : public QRunnable
{
public:
    explicit JobRunnable(RVBackgroundJob *theJob)
        : myJob(theJob)
    {
        setAutoDelete(false);
    }
    void run() override { myJob->run(); }

private:
    RVBackgroundJob *myJob;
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

// One to theMost of theFiles photo paths; none when theMost is 0.
RVResourceIDSet randomResources(QRandomGenerator &theRandom, int theFiles, int theMost = 3)
{
    RVResourceIDSet set;
    const int count = theMost == 0 ? 0 : 1 + int(theRandom.bounded(theMost));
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

// Starts every thread of thePool before timing, as the manager starts its own.
void startEveryThread(QThreadPool &thePool, int theThreads)
{
    thePool.setMaxThreadCount(theThreads);
    thePool.setExpiryTimeout(-1);
    QSemaphore arrived;
    QSemaphore leave;
    for (int i = 0; i < theThreads; ++i) {
        thePool.start([&arrived, &leave] {
            arrived.release();
            leave.acquire();
        });
    }
    arrived.acquire(theThreads);
    leave.release(theThreads);
    thePool.waitForDone();
}

// Timed runs of a workload on the manager and on a QThreadPool of as many threads. The work
// is made afresh before each run, on both sides, so that neither finds it in its cache from
// the run before: callers hand over new work, too.
class Runs
{
public:
    Runs(const Workload &theWorkload, int theThreads)
        : myWorkload(theWorkload)
        , myRandom(2)
    {
        startManager(theThreads);
        startEveryThread(myPool, theThreads);
    }
    ~Runs()
    {
        myPool.waitForDone();
        deleteWhenFinished(myJobs);
        RVBackgroundJobManager::deleteInstance();
    }

    /// Nanoseconds for the workload as bare runnables on the pool.
    double onPool()
    {
        return time([this] {
            for (int i = 0; i < myWorkload.jobs; ++i)
                myRunnables.push_back(std::make_unique<SpinRunnable>(i, myWorkload.steps));
        });
    }
    /// As jobs whose own run(), with its state changes and signals, the pool calls.
    double jobsOnPool()
    {
        return time([this] {
            newJobs(0);
            for (const auto &job : myJobs)
                myRunnables.push_back(std::make_unique<JobRunnable>(job.get()));
        });
    }
    /// As jobs on the manager, each on 1 to theMostResources of 1000 files, or on none.
    double onManager(int theMostResources = 3)
    {
        return time([this, theMostResources] { newJobs(theMostResources); });
    }

private:
    void newJobs(int theMostResources)
    {
        for (int i = 0; i < myWorkload.jobs; ++i) {
            myJobs.push_back(
                std::make_unique<SpinJob>(randomResources(myRandom, 1000, theMostResources), i, myWorkload.steps));
        }
    }
    // Untimed, theMake fills the runnables for the pool, or else the jobs for the manager.
    template <typename Make>
    double time(Make theMake)
    {
        const auto make = [&] {
            deleteWhenFinished(myJobs);
            myRunnables.clear();
            theMake();
        };
        return double(bestNanoseconds(1, make, [this] {
            theBatch.start(myWorkload.jobs);
            if (myRunnables.empty()) {
                for (const auto &job : myJobs)
                    job->schedule();
            } else {
                for (const auto &runnable : myRunnables)
                    myPool.start(runnable.get());
            }
            theBatch.wait();
        }));
    }

    const Workload myWorkload;
    QRandomGenerator myRandom;
    QThreadPool myPool;
    std::vector<std::unique_ptr<SpinJob>> myJobs;
    std::vector<std::unique_ptr<QRunnable>> myRunnables;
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
    Runs runs(theWorkload, theThreads);
    Comparison result {theThreads, 0, 0};
    for (int round = 0; round < theRounds; ++round) {
        const double manager = runs.onManager();
        const double pool = runs.onPool();
        result.managerNs = round == 0 ? manager : std::min(result.managerNs, manager);
        result.poolNs = round == 0 ? pool : std::min(result.poolNs, pool);
    }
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

// The row of theRows with the least time theTime.
const Comparison &fastest(const std::vector<Comparison> &theRows, double Comparison::*theTime)
{
    return *std::min_element(theRows.begin(), theRows.end(),
                             [theTime](const Comparison &a, const Comparison &b) { return a.*theTime < b.*theTime; });
}

// Compares a workload at every thread count and prints one line for each, then the manager
// against the pool at the pool's best thread count: a caller free to size a pool would
// take that one.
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
    const Comparison &bestManager = fastest(rows, &Comparison::managerNs);
    const Comparison &bestPool = fastest(rows, &Comparison::poolNs);
    std::printf("  each at its best thread count: manager %.1f ms (%d threads), QThreadPool %.1f ms (%d threads); "
                "manager / best pool: %.2f at its best, %.2f at the default %d threads\n",
                bestManager.managerNs / 1e6, bestManager.threads, bestPool.poolNs / 1e6, bestPool.threads,
                bestManager.managerNs / bestPool.poolNs, rows.back().managerNs / bestPool.poolNs, rows.back().threads);
    return rows;
}

// Where the time of a job goes on one thread, in nanoseconds a job, each the fastest of
// theRounds taken in turns: the pool with bare runnables and calling the jobs' own run(),
// the manager with jobs on no resource and on 1-3 of 1000 files.
void printOneThreadBreakdown(const Workload &theWorkload)
{
    Runs runs(theWorkload, 1);
    double best[4] = {};
    for (int round = 0; round < theRounds; ++round) {
        const double times[4] = {runs.onPool(), runs.jobsOnPool(), runs.onManager(0), runs.onManager()};
        for (int i = 0; i < 4; ++i)
            best[i] = round == 0 ? times[i] : std::min(best[i], times[i]);
    }
    std::printf("where a %s job's time goes on 1 thread, ns a job: QThreadPool %.0f, QThreadPool calling the job's "
                "run() %.0f, manager with no resources %.0f, manager with 1-3 of 1000 files %.0f\n",
                theWorkload.name, best[0] / theWorkload.jobs, best[1] / theWorkload.jobs, best[2] / theWorkload.jobs,
                best[3] / theWorkload.jobs);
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

const int theHandOvers = 15;
// How long the waiter has been asleep when the work it waits for ends: past a moment,
// so that it sleeps for real, and off the beat of any fixed tick.
const std::chrono::milliseconds theAsleepFor(20);

// Ends when opened and notes the moment its work ended.
class EndingJob : public RVBackgroundJob
{
public:
    EndingJob()
        : RVBackgroundJob(RVBackgroundJobPriorityLow)
    {
    }
    QSemaphore gate;
    std::chrono::steady_clock::time_point ended;

protected:
    void doStuff() override
    {
        gate.acquire();
        ended = std::chrono::steady_clock::now();
    }
};

double median(std::vector<double> theValues)
{
    std::sort(theValues.begin(), theValues.end());
    return theValues[theValues.size() / 2];
}

double microsecondsBetween(std::chrono::steady_clock::time_point theStart, std::chrono::steady_clock::time_point theEnd)
{
    return std::chrono::duration<double, std::micro>(theEnd - theStart).count();
}

// Microseconds from a job's end to its runner's wait() returning in another thread.
double runnerNoticesEnd()
{
    RVBackgroundJobRunner runner;
    EndingJob job;
    runner.scheduleJob(&job);
    QSemaphore waiting;
    std::chrono::steady_clock::time_point returned;
    std::thread waiter([&] {
        waiting.release();
        runner.wait();
        returned = std::chrono::steady_clock::now();
    });
    waiting.acquire();
    std::this_thread::sleep_for(theAsleepFor);
    job.gate.release();
    waiter.join();
    job.waitUntilReleased();
    return microsecondsBetween(job.ended, returned);
}

// Microseconds from a flag set under a mutex to its waiter on a condition variable waking.
double bareHandOver()
{
    std::mutex mutex;
    std::condition_variable condition;
    bool set = false;
    QSemaphore waiting;
    std::chrono::steady_clock::time_point returned;
    std::thread waiter([&] {
        std::unique_lock<std::mutex> lock(mutex);
        waiting.release();
        condition.wait(lock, [&set] { return set; });
        returned = std::chrono::steady_clock::now();
    });
    waiting.acquire();
    std::this_thread::sleep_for(theAsleepFor);
    std::chrono::steady_clock::time_point ended;
    {
        std::lock_guard<std::mutex> lock(mutex);
        set = true;
        ended = std::chrono::steady_clock::now();
    }
    condition.notify_one();
    waiter.join();
    return microsecondsBetween(ended, returned);
}

void printRunnerLatency()
{
    startManager(0);
    std::vector<double> runner;
    std::vector<double> bare;
    // In turns, so that both meet the same load of the shared machine.
    for (int i = 0; i < theHandOvers; ++i) {
        runner.push_back(runnerNoticesEnd());
        bare.push_back(bareHandOver());
    }
    RVBackgroundJobManager::deleteInstance();
    const double runnerUs = median(runner);
    const double bareUs = median(bare);
    std::printf("a runner's wait() after its job's end, median of %d: %.1f us; a bare condition variable hand-over: "
                "%.1f us; runner / hand-over: %.2f (goal: at most 5; a 100 ms tick gave about 80 ms)\n",
                theHandOvers, runnerUs, bareUs, runnerUs / bareUs);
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
    printRunnerLatency();

    startManager(0);
    // The default pool last, as the manager runs in the program.
    const std::vector<int> threadCounts = {1, 2, 4, 8, 16, RVBackgroundJobManager::poolSize()};
    const Workload tinyJobs {"tiny", 10000, 64};
    const auto tiny = compareAtEveryThreadCount(tinyJobs, threadCounts);
    printOneThreadBreakdown(tinyJobs);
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
