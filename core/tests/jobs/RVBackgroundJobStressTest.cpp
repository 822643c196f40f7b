#include "core/tests/jobs/RVJobTestSupport.h"
#include "testsupport/RVTestWatchdog.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <vector>

namespace {

const int theResourceCount = 50;
const int theNestedResourceCount = 5;

// Counts, per resource, the jobs inside doStuff(); any count above one is an overlap.
struct Occupancy
{
    QAtomicInt users[theResourceCount + theNestedResourceCount];
    std::atomic<int> overlaps {0};
    std::atomic<int> ran {0};

    void enter(const QVector<int> &theResources)
    {
        for (int resource : theResources) {
            if (users[resource].fetchAndAddOrdered(1) != 0)
                ++overlaps;
        }
    }
    void leave(const QVector<int> &theResources)
    {
        for (int resource : theResources)
            users[resource].fetchAndSubOrdered(1);
    }
};

// The highest nested-only resource that a job on this thread holds. Nested jobs wait only
// for higher ones, so two threads never wait for each other (a lock order, as real callers
// need one too: a job may not run while a job intersecting it is in the middle of its work).
thread_local int theHighestNestedHeld = theResourceCount - 1;

QString resourceName(int theIndex)
{
    return QStringLiteral("/stress/resource/with/a/long/path/file-%1.jpg").arg(theIndex);
}

RVResourceIDSet resourceSet(const QVector<int> &theIndexes)
{
    RVResourceIDSet set;
    for (int index : theIndexes)
        set.insert(RVResourceID(resourceName(index)));
    return set;
}

// A job on one resource that does nothing.
class EmptyJob : public RVBackgroundJob
{
public:
    EmptyJob(int theResource, RVBackgroundJobPriority thePriority)
        : RVBackgroundJob(thePriority)
        , myResources(resourceSet({theResource}))
    {
    }
    RVResourceIDSet resources() const override { return myResources; }

protected:
    void doStuff() override { }

private:
    RVResourceIDSet myResources;
};

class StressJob : public RVBackgroundJob
{
public:
    StressJob(RVBackgroundJobPriority thePriority, const QVector<int> &theResources, Occupancy *theOccupancy,
              quint32 theSeed)
        : RVBackgroundJob(thePriority)
        , myResourceIndexes(theResources)
        , myResources(resourceSet(theResources))
        , myOccupancy(theOccupancy)
        , mySeed(theSeed)
    {
    }

    RVResourceIDSet resources() const override { return myResources; }

protected:
    void doStuff() override
    {
        myOccupancy->enter(myResourceIndexes);
        ++myOccupancy->ran;
        const int outerNestedHeld = theHighestNestedHeld;
        theHighestNestedHeld =
            qMax(theHighestNestedHeld, *std::max_element(myResourceIndexes.begin(), myResourceIndexes.end()));
        QRandomGenerator random(mySeed);
        if (random.bounded(20) == 0) {
            // Work needed now from inside a job: on a resource it holds (runs at once), or
            // on one that only such nested jobs use (may wait for another nested job).
            const int lowestFree = theHighestNestedHeld + 1;
            const int freeCount = theResourceCount + theNestedResourceCount - lowestFree;
            const bool held = random.bounded(2) == 0 || freeCount == 0;
            const int resource = held ? myResourceIndexes.first() : lowestFree + int(random.bounded(freeCount));
            if (!held) {
                StressJob nested(RVBackgroundJobPriorityImmediate, {resource}, myOccupancy, mySeed + 1);
                nested.schedule();
                EXPECT_TRUE(nested.isFinished());
            } else {
                // Held resources are counted already; the nested job touches none of its own.
                EmptyJob nested(resource, RVBackgroundJobPriorityImmediate);
                nested.schedule();
                EXPECT_TRUE(nested.isFinished());
            }
        }
        if (random.bounded(4) == 0)
            QThread::yieldCurrentThread();
        theHighestNestedHeld = outerNestedHeld;
        myOccupancy->leave(myResourceIndexes);
    }

private:
    QVector<int> myResourceIndexes;
    RVResourceIDSet myResources;
    Occupancy *myOccupancy;
    quint32 mySeed;
};

// Live jobs that the canceller may cancel and the deleter deletes once they are finished.
struct Registry
{
    std::mutex mutex;
    QList<StressJob *> jobs;
    std::atomic<bool> allScheduled {false};
    std::atomic<int> deleted {0};
};

TEST(RVBackgroundJobStressTest, RandomJobsNeverOverlapAndAllFinish)
{
    RVBackgroundJobManager::deleteInstance();
    RVBackgroundJobManager::setPoolSize(4);
    RVBackgroundJobManager::instance();

    const int jobCount = 10000;
    Occupancy occupancy;
    Registry registry;
    QRandomGenerator random(20261217);

    auto canceller = std::make_unique<RVTestThread>([&registry] {
        QRandomGenerator pick(7);
        while (!registry.allScheduled || registry.deleted < jobCount) {
            {
                std::lock_guard<std::mutex> lock(registry.mutex);
                if (!registry.jobs.isEmpty() && pick.bounded(3) == 0)
                    registry.jobs.at(int(pick.bounded(registry.jobs.size())))->markCancelled();
            }
            QThread::yieldCurrentThread();
        }
    });
    auto deleter = std::make_unique<RVTestThread>([&registry] {
        // The creator deletes each job the moment it is finished.
        while (!registry.allScheduled || registry.deleted < jobCount) {
            QList<StressJob *> finished;
            {
                std::lock_guard<std::mutex> lock(registry.mutex);
                for (auto it = registry.jobs.begin(); it != registry.jobs.end();) {
                    if ((*it)->isFinished()) {
                        finished.append(*it);
                        it = registry.jobs.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
            registry.deleted += finished.size();
            qDeleteAll(finished);
            QThread::yieldCurrentThread();
        }
    });

    std::atomic<int> deletedOnSignal {0};
    int scheduledNow = 0;
    for (int i = 0; i < jobCount; ++i) {
        QVector<int> resources;
        const int count = 1 + int(random.bounded(3));
        while (resources.size() < count) {
            const int resource = int(random.bounded(theResourceCount));
            if (!resources.contains(resource))
                resources.append(resource);
        }
        const auto priority = RVBackgroundJobPriority(random.bounded(RVBackgroundJobPriorityImmediate + 1));
        auto *job = new StressJob(priority, resources, &occupancy, random.generate());
        if (priority == RVBackgroundJobPriorityImmediate) {
            // Needed now from this thread: runs at once or waits; finished on return.
            job->schedule();
            EXPECT_TRUE(job->isFinished());
            delete job;
            ++scheduledNow;
            ++registry.deleted;
            continue;
        }
        if (random.bounded(10) == 0) {
            // A creator that deletes the job from a slot of its jobFinished signal.
            QObject::connect(job, &RVBackgroundJob::jobFinished,
                             [&deletedOnSignal, &registry](RVBackgroundJob *theJob) {
                                 ++deletedOnSignal;
                                 ++registry.deleted;
                                 delete theJob;
                             });
            job->schedule();
            continue;
        }
        job->schedule();
        std::lock_guard<std::mutex> lock(registry.mutex);
        registry.jobs.append(job);
    }
    registry.allScheduled = true;

    QElapsedTimer timer;
    timer.start();
    const bool allDeleted = waitFor([&registry] { return registry.deleted >= jobCount; }, 120000);
    EXPECT_TRUE(allDeleted) << "deleted " << registry.deleted << " of " << jobCount;
    EXPECT_TRUE(canceller->wait(10000));
    EXPECT_TRUE(deleter->wait(60000));
    EXPECT_EQ(occupancy.overlaps, 0);
    EXPECT_GT(occupancy.ran, 0);
    EXPECT_GT(scheduledNow, 0);
    EXPECT_GT(deletedOnSignal, 0);
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(300);
    EXPECT_TRUE(RVBackgroundJobManager::instance()->isNoJobWaiting());
    EXPECT_TRUE(RVBackgroundJobManager::instance()->isNoJobRunning());
    RVBackgroundJobManager::deleteInstance();
    RVBackgroundJobManager::setPoolSize(0);
}

TEST(RVBackgroundJobStressTest, DeleteInstanceWhileBusyLeavesNothingHanging)
{
    for (int round = 0; round < 5; ++round) {
        RVBackgroundJobManager::setPoolSize(2);
        RVBackgroundJobManager::instance();
        Occupancy occupancy;
        std::vector<std::unique_ptr<StressJob>> jobs;
        QRandomGenerator random {quint32(round)};
        for (int i = 0; i < 300; ++i) {
            QVector<int> resources {int(random.bounded(theResourceCount))};
            jobs.push_back(
                std::make_unique<StressJob>(RVBackgroundJobPriority(random.bounded(RVBackgroundJobPriorityImmediate)),
                                            resources, &occupancy, random.generate()));
            jobs.back()->schedule();
        }
        RVBackgroundJobManager::deleteInstance();
        for (auto &job : jobs)
            EXPECT_TRUE(job->isFinished());
        EXPECT_EQ(occupancy.overlaps, 0);
    }
    RVBackgroundJobManager::setPoolSize(0);
}

// A slot queued to the GUI thread may run while the pool thread is still leaving run():
// the creator waits for the release, then deletes the job, subclass and all.
TEST(RVBackgroundJobStressTest, JobsDeletedByQueuedSlotsOfTheirReports)
{
    RVBackgroundJobManager::setPoolSize(4);
    QObject receiver;
    int deleted = 0;
    const int count = 400;
    for (int i = 0; i < count; ++i) {
        auto *job = new EmptyJob(i % theResourceCount, RVBackgroundJobPriorityNormal);
        QObject::connect(
            job, &RVBackgroundJob::jobFinished, &receiver,
            [&deleted](RVBackgroundJob *theJob) {
                theJob->waitUntilReleased();
                delete theJob;
                ++deleted;
            },
            Qt::QueuedConnection);
        job->schedule();
    }
    QElapsedTimer timer;
    timer.start();
    while (deleted < count && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(deleted, count);
    RVBackgroundJobManager::deleteInstance();
    RVBackgroundJobManager::setPoolSize(0);
}

// A job of one of several scheduling threads that logs, for each of its resources, which
// thread scheduled it and as which of its jobs.
class OrderedJob : public RVBackgroundJob
{
public:
    using Log = std::vector<std::vector<std::pair<int, int>>>;

    OrderedJob(int theScheduler, int theNumber, const QVector<int> &theResources, Occupancy *theOccupancy, Log *theLog,
               std::mutex *theLogMutex)
        : RVBackgroundJob(RVBackgroundJobPriority(theNumber % (RVBackgroundJobPriorityHigh + 1)))
        , myScheduler(theScheduler)
        , myNumber(theNumber)
        , myResourceIndexes(theResources)
        , myResources(resourceSet(theResources))
        , myOccupancy(theOccupancy)
        , myLog(theLog)
        , myLogMutex(theLogMutex)
    {
    }
    RVResourceIDSet resources() const override { return myResources; }

protected:
    void doStuff() override
    {
        myOccupancy->enter(myResourceIndexes);
        {
            std::lock_guard<std::mutex> lock(*myLogMutex);
            for (int resource : myResourceIndexes)
                (*myLog)[resource].emplace_back(myScheduler, myNumber);
        }
        myOccupancy->leave(myResourceIndexes);
    }

private:
    int myScheduler;
    int myNumber;
    QVector<int> myResourceIndexes;
    RVResourceIDSet myResources;
    Occupancy *myOccupancy;
    Log *myLog;
    std::mutex *myLogMutex;
};

TEST(RVBackgroundJobStressTest, SchedulingThreadsAtOnceKeepEachOnesOrderOnEveryResource)
{
    // Jobs handed over by several threads at once, some cancelled again at once: on each
    // resource, the jobs of one thread run in the order it scheduled them, whatever their
    // priorities.
    RVBackgroundJobManager::deleteInstance();
    RVBackgroundJobManager::setPoolSize(4);
    RVBackgroundJobManager::instance();
    const int schedulers = 4;
    const int jobsEach = 2500;
    const int resources = 20;
    Occupancy occupancy;
    OrderedJob::Log log(resources);
    std::mutex logMutex;
    std::vector<std::vector<std::unique_ptr<OrderedJob>>> kept(schedulers);
    std::atomic<int> willRun {0};
    std::vector<std::unique_ptr<RVTestThread>> threads;
    for (int scheduler = 0; scheduler < schedulers; ++scheduler) {
        threads.push_back(std::make_unique<RVTestThread>([&, scheduler] {
            QRandomGenerator random {quint32(scheduler)};
            for (int number = 0; number < jobsEach; ++number) {
                QVector<int> used {int(random.bounded(resources))};
                const int second = int(random.bounded(resources));
                if (random.bounded(2) == 0 && !used.contains(second))
                    used.append(second);
                auto job = std::make_unique<OrderedJob>(scheduler, number, used, &occupancy, &log, &logMutex);
                job->schedule();
                if (random.bounded(10) == 0)
                    job->markCancelled();
                else
                    ++willRun;
                kept[scheduler].push_back(std::move(job));
            }
        }));
    }
    for (const auto &thread : threads)
        EXPECT_TRUE(thread->wait(60000));
    for (const auto &jobs : kept) {
        for (const auto &job : jobs)
            EXPECT_TRUE(waitFor([&job] { return job->isFinished(); }, 60000));
    }
    EXPECT_EQ(occupancy.overlaps, 0);
    int logged = 0;
    for (int resource = 0; resource < resources; ++resource) {
        std::vector<int> last(schedulers, -1);
        for (const auto &item : log[resource]) {
            EXPECT_LT(last[item.first], item.second)
                << "resource " << resource << ": job " << item.second << " of thread " << item.first
                << " ran after its job " << last[item.first];
            last[item.first] = item.second;
            ++logged;
        }
    }
    EXPECT_GE(logged, willRun.load());
    RVBackgroundJobManager::deleteInstance();
    RVBackgroundJobManager::setPoolSize(0);
}

// Holds its pool thread until all of its batch have started, or for theGuardMs.
class GatheringJob : public RVBackgroundJob
{
public:
    GatheringJob(std::atomic<int> *theStarted, int theBatch, int theGuardMs)
        : RVBackgroundJob(RVBackgroundJobPriorityLow)
        , myStarted(theStarted)
        , myBatch(theBatch)
        , myGuardMs(theGuardMs)
    {
    }

protected:
    void doStuff() override
    {
        ++*myStarted;
        QElapsedTimer timer;
        timer.start();
        while (myStarted->load() < myBatch && timer.elapsed() < myGuardMs)
            QThread::usleep(100);
    }

private:
    std::atomic<int> *myStarted;
    int myBatch;
    int myGuardMs;
};

TEST(RVBackgroundJobStressTest, LongJobsAfterABurstOfShortOnesGetTheWholePool)
{
    // Short jobs leave the work to few threads; jobs that turn out long must still find
    // every thread of the pool through wake-ups, not through the idle threads' own timeouts.
    // The idle threads sleep longer than the test waits, so only wake-ups can gather them.
    const int poolSize = 8;
    const int pickUpGuardMs = 60000;
    RVTestWatchdog watchdog(400);
    RVBackgroundJobManager::deleteInstance();
    RVBackgroundJobManager::setPoolSize(poolSize);
    RVBackgroundJobManager::setIdleWait(300000);
    RVBackgroundJobManager::instance();
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        std::vector<std::unique_ptr<EmptyJob>> tiny;
        for (int i = 0; i < 20000; ++i)
            tiny.push_back(std::make_unique<EmptyJob>(i % theResourceCount, RVBackgroundJobPriorityLow));
        for (const auto &job : tiny)
            job->schedule();
        QThread::msleep(1);
        std::atomic<int> started {0};
        std::vector<std::unique_ptr<GatheringJob>> gathering;
        for (int i = 0; i < poolSize; ++i) {
            // Each holds its thread for longer than the test waits, so that a thread taking
            // two of them one after the other never fills the count.
            gathering.push_back(std::make_unique<GatheringJob>(&started, poolSize, 2 * pickUpGuardMs));
            gathering.back()->schedule();
        }
        EXPECT_TRUE(waitFor([&started] { return started.load() == poolSize; }, pickUpGuardMs))
            << started.load() << " of " << poolSize << " long jobs were taken up";
        for (const auto &job : gathering)
            EXPECT_TRUE(waitFor([&job] { return job->isFinished(); }, 3 * pickUpGuardMs));
        for (const auto &job : tiny)
            EXPECT_TRUE(waitFor([&job] { return job->isFinished(); }, 60000));
    }
    RVBackgroundJobManager::deleteInstance();
    RVBackgroundJobManager::setPoolSize(0);
    RVBackgroundJobManager::setIdleWait(0);
}

} // namespace
