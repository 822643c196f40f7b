#pragma once

#include "RVBackgroundJob.h"
#include "RVResourceIDSet.h"
#include "rvcore_export.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSemaphore>
#include <QVector>

#include <map>
#include <mutex>

class RVBackgroundJobThread;
struct RVBackgroundJobEntry;
struct RVResourceSlot;

/*
 * The process-wide pool that runs background jobs.
 *
 * Rules: two jobs whose resource sets intersect never run at the same time, nested on one
 * thread included, except work that a running job waits for on what it holds; a waiting job
 * is never chosen before an earlier waiting job that shares a resource with it, except such
 * awaited work on what its waiter holds; a waiting job takes on the highest priority
 * registered for any of its resources, and the first runnable one whose priority is then 3
 * is taken at once; a job of priority 4 runs in the calling thread when nothing conflicts.
 *
 * A job is queued in front when it shares nothing with the waiting jobs, behind them
 * otherwise. The manager copies a job's priority and resources when it is scheduled and
 * never touches the job after its run() has returned. Every resource keeps its waiting
 * jobs in queue order and its registered priorities, so choosing, taking and finishing a
 * job cost time in the number of its resources, not in the length of the queue.
 *
 * One recursive class mutex guards everything. A job's own mutex is taken before it, and
 * run() is never called while it is held. All operations may be called from any thread.
 */
class RVCORE_EXPORT RVBackgroundJobManager : public QObject
{
    Q_OBJECT

public:
    static RVBackgroundJobManager *instance();
    /// Stops the pool; jobs still waiting are marked cancelled and run, so that each emits
    /// jobFinished and is finished. The next instance() makes a new manager.
    static void deleteInstance();
    /// Takes effect when the next instance is created; 0 means twice the number of cores.
    static void setPoolSize(int theSize);
    static int poolSize();

    void scheduleJob(RVBackgroundJob *theJob);
    /// The waiting job that the calling thread would take next, or null.
    RVBackgroundJob *mostImportantJob() const;
    /// True when theJob could run in the calling thread now.
    bool canExecuteJobNow(RVBackgroundJob *theJob) const;
    /// Returns when theJob is finished; meanwhile a thread that holds resources (a pool
    /// thread, or one running a priority-4 job) helps the pool, any other sleeps. A helping
    /// thread takes no job on what its own jobs hold, except theJob itself.
    void enforceASAPExecution(RVBackgroundJob *theJob);
    void releaseBlockedResources();

    RVBackgroundJobPriority highestPriorityForResources(const RVResourceIDSet &theResources,
                                                        const RVBackgroundJobPriority &theDefaultPriority) const;
    bool hasConflictWithCurrentResources(const RVResourceIDSet &theResources) const;
    bool intersecting(const RVResourceIDSet &theFirst, const RVResourceIDSet &theSecond) const;
    bool inBackgroundThread() const;
    RVBackgroundJobThread *thisBackgroundThread() const;

    int countRunningJobs() const;
    bool isNoJobRunning() const { return countRunningJobs() == 0; }
    int countWaitingJobs() const;
    bool isNoJobWaiting() const { return countWaitingJobs() == 0; }
    void waitUntilNoJobIsWaiting() const;
    /// Waits until no job waits or runs, at most theSeconds when that is above 0.
    void waitUntilNoJobIsWaitingOrRunning(int theSeconds) const;
    /// Waiting jobs counted by their own priority.
    QMap<RVBackgroundJobPriority, int> queueLengths() const;

    void msleep(unsigned int theMilliseconds) const;

public slots:
    /// Holds the class mutex until resumeQueue() on the same thread: no job starts or ends.
    void suspendQueue();
    void resumeQueue();

private:
    friend class RVBackgroundJob;
    friend class RVBackgroundJobThread;

    RVBackgroundJobManager();
    ~RVBackgroundJobManager() override;

    /// Runs a priority-4 job at once when nothing conflicts, holding its resources meanwhile.
    bool runNowIfFree(RVBackgroundJob *theJob);
    /// Takes one job within 100 ms and runs it on the calling thread, theAwaited first when
    /// it can run; true when one ran.
    bool doOneThing(RVBackgroundJob *theAwaited = nullptr);
    static void forgetWaitingJob(RVBackgroundJob *theJob);
    static std::recursive_mutex &classMutex();
    QVector<RVBackgroundJobEntry *> &heldStack() const;
    RVResourceSlot *slotFor(const RVResourceID &theId);
    void dropSlotIfUnused(RVResourceSlot *theSlot);
    bool canRunNow(const RVResourceIDSet &theResources) const;
    int heldByThisThread(const RVResourceSlot *theSlot) const;

    RVBackgroundJobEntry *takeMostImportantJob(RVBackgroundJob *theAwaited);
    RVBackgroundJobEntry *chooseJob() const;
    RVBackgroundJobEntry *firstRunnable(int theLevel) const;
    RVBackgroundJobEntry *runnableAwaited(RVBackgroundJob *theAwaited) const;
    RVBackgroundJobEntry *takeWithPermit(RVBackgroundJob *theAwaited = nullptr);
    /// Finishes a job; with theTakeNext also takes the next one under the same lock.
    RVBackgroundJobEntry *setJobFinished(RVBackgroundJobEntry *theEntry, bool theTakeNext);
    /// Gives up the calling thread's hold on the entry's resources; returns the parked
    /// permits taken for the jobs that may now run, to be released after unlocking.
    int releaseHold(RVBackgroundJobEntry *theEntry);
    int takeParkedPermitsFor(const RVBackgroundJobEntry *theEntry);
    void enterPoolThread(RVBackgroundJobThread *theThread);
    void leaveQueue(RVBackgroundJobEntry *theEntry);
    void unregisterPriorities(RVBackgroundJobEntry *theEntry);
    void refreshHeads(const RVBackgroundJobEntry *theEntry);
    void refreshReady(RVBackgroundJobEntry *theEntry);
    void setReadyLevel(RVBackgroundJobEntry *theEntry, int theLevel);

    QSemaphore myWaitingSemaphore;
    QSemaphore myBlockedSemaphore;
    QHash<RVResourceID, RVResourceSlot *> myResourceSlots;
    QHash<RVBackgroundJob *, RVBackgroundJobEntry *> myWaitingJobs;
    // Waiting jobs that no earlier waiting job conflicts with, by effective priority, in
    // queue order.
    std::map<qint64, RVBackgroundJobEntry *> myReadyJobs[5];
    int myWaitingByPriority[5];
    qint64 myFrontPosition;
    qint64 myBackPosition;
    int myRunningCount;
    // Permits taken back from jobs that left the queue unrun; dropped instead of parked.
    int mySurplusPermits;
    int myInlineRuns;
    QList<RVBackgroundJobThread *> myThreads;
    bool myQueueSuspended;
};
