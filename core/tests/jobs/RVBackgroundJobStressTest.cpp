#include "RVJobTestSupport.h"

#include <QAtomicInt>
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

class StressJob : public RVBackgroundJob
{
public:
    StressJob(RVBackgroundJobPriority thePriority, const QVector<int> &theResources, Occupancy *theOccupancy,
              quint32 theSeed)
        : RVBackgroundJob(thePriority)
        , myResourceIndexes(theResources)
        , myOccupancy(theOccupancy)
        , mySeed(theSeed)
    {
        for (int resource : theResources)
            myResources.insert(RVResourceID(resourceName(resource)));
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
                NestedOnHeld nested(resource);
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
    class NestedOnHeld : public RVBackgroundJob
    {
    public:
        explicit NestedOnHeld(int theResource)
            : RVBackgroundJob(RVBackgroundJobPriorityImmediate)
            , myResources(RVResourceID(resourceName(theResource)))
        {
        }
        RVResourceIDSet resources() const override { return myResources; }

    protected:
        void doStuff() override { }

    private:
        RVResourceIDSet myResources;
    };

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
    EXPECT_TRUE(deleter->wait(10000));
    EXPECT_EQ(occupancy.overlaps, 0);
    EXPECT_GT(occupancy.ran, 0);
    EXPECT_GT(scheduledNow, 0);
    EXPECT_GT(deletedOnSignal, 0);
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(10);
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

} // namespace
