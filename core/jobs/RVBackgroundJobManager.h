#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "core/jobs/RVResourceIDSet.h"
#include "rvcore_export.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QVector>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <optional>
#include <thread>

class RVBackgroundJobThread;
class RVRecyclingMemory;
class RVResourceSlotTable;
struct RVBackgroundJobEntry;
struct RVResourceSlot;

/*
 * The process-wide pool that runs background jobs.
 *
 * Rules: two jobs whose resource sets intersect never run at the same time, nested on one
 * thread included, except work that a running job waits for on what it holds; a waiting job
 * is never chosen before an earlier waiting job that shares a resource with it, except such
 * awaited work on what its waiter holds; a waiting job takes on the highest priority
 * registered for any of its resources, and the first runnable one whose priority is then high
 * is taken at once; an immediate job runs in the calling thread when nothing conflicts.
 *
 * A job is queued in front when it shares nothing with the waiting jobs, behind them
 * otherwise. The manager copies a job's priority and resources when it is scheduled and
 * never touches the job after its run() has returned. Every resource keeps its waiting
 * jobs in queue order and its registered priorities, and the jobs that could be taken now
 * are kept by effective priority, so choosing, taking and finishing a job cost time in the
 * number of its resources, not in the length of the queue.
 *
 * One class mutex guards everything and is held only for such short steps; a suspended
 * queue is a flag that the other threads wait on, not a held lock, so the mutex need not
 * be recursive. A job's own mutex is taken before it, and run() is never called while it
 * is held. Scheduling does not take the mutex: it hands the job over on a lock-free list,
 * and whoever takes the mutex next queues the jobs handed over, in the order they came,
 * before doing anything else; so every operation sees every job scheduled before it, and
 * a burst of jobs is queued by the thread that takes them, while their data is in its
 * cache. Only a suspended queue makes scheduling wait for the mutex.
 *
 * Idle pool threads sleep until a job could be taken: scheduling onto an empty hand-over
 * list wakes one when nobody looks out for work, a pool thread that takes a job wakes as
 * many at once as run jobs while more could be taken, and one idle thread looks out for
 * work a moment before it sleeps, so a burst of small jobs does not pay for waking the
 * whole pool, and long ones fill it soon. Jobs shorter than a hand-over of the mutex are
 * paced by the mutex, not by the number of threads: a pool thread whose short job had to
 * wait for the mutex stands aside while others run, and those standing aside watch that
 * the running threads keep taking jobs faster than one such job each, and otherwise take
 * up every job left waiting at once. So a large pool costs small jobs little, and a long
 * job among them holds the others back for a few milliseconds at most. All operations may
 * be called from any thread.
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
    /// Takes effect when the next instance is created: how long an idle pool thread sleeps
    /// unless woken before it looks at the queue again; 0 means 100 ms. Tests make it long
    /// to see that work is taken up through wake-ups alone.
    static void setIdleWait(int theMilliseconds);

    void scheduleJob(RVBackgroundJob *theJob);
    /// The waiting job that the calling thread would take next, or null.
    RVBackgroundJob *mostImportantJob() const;
    /// True when theJob could run in the calling thread now.
    bool canExecuteJobNow(RVBackgroundJob *theJob) const;
    /// Returns when theJob is finished; meanwhile a thread that holds resources (a pool
    /// thread, or one running an immediate job) helps the pool, any other sleeps. A helping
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
    /// Waiting jobs counted by their own priority; answers while another thread holds the
    /// queue suspended, too.
    QMap<RVBackgroundJobPriority, int> queueLengths() const;

    void msleep(unsigned int theMilliseconds) const;

    /// Waiting for jobs without polling: read jobEvents(), look at the jobs waited for, then
    /// waitForJobEvent() with what was read. The count moves on under the class mutex when a
    /// job ends, when a queue empties, when a manager is gone, and on notifyJobEvent(); so
    /// nothing that happens between the look and the sleep is missed. Static, as waiters may
    /// outlive a manager.
    static quint64 jobEvents();
    /// Sleeps until jobEvents() has moved past theSeen; false when theDeadline came first.
    static bool waitForJobEvent(quint64 theSeen,
                                std::optional<std::chrono::steady_clock::time_point> theDeadline = std::nullopt);
    /// Wakes the waiters, for a change besides the jobs' that they look at (a cancel).
    static void notifyJobEvent();

public slots:
    /// Until resumeQueue() on the same thread, every other thread that schedules, takes or
    /// finishes a job, or asks anything but queueLengths(), waits: no job starts or ends.
    void suspendQueue();
    void resumeQueue();

private:
    friend class RVBackgroundJob;
    friend class RVBackgroundJobThread;

    RVBackgroundJobManager();
    ~RVBackgroundJobManager() override;

    static std::mutex &classMutex();
    /// The class mutex; theContended tells whether another thread held it first.
    static std::unique_lock<std::mutex> lockClassMutex(bool *theContended = nullptr);
    /// The class mutex, once no other thread holds the queue suspended.
    std::unique_lock<std::mutex> lockQueue(bool *theContended = nullptr) const;
    /// The rest of lockQueue() for theLock, which holds the class mutex.
    void enterQueue(std::unique_lock<std::mutex> &theLock) const;
    /// Moves jobEvents() on and wakes its waiters; under the class mutex.
    static void jobEventLocked();
    /// Sleeps on theLock, which holds the class mutex, until woken for a job event.
    static bool waitForJobEventLocked(std::unique_lock<std::mutex> &theLock,
                                      std::optional<std::chrono::steady_clock::time_point> theDeadline);
    void waitWhileSuspended(std::unique_lock<std::mutex> &theLock) const;

    /// Runs an immediate job at once when nothing conflicts, holding its resources meanwhile.
    bool runNowIfFree(RVBackgroundJob *theJob);
    /// Takes one job, waiting up to 100 ms for one, and runs it on the calling thread,
    /// theAwaited first when it can run; true when one ran.
    bool doOneThing(RVBackgroundJob *theAwaited = nullptr);
    /// enforceASAPExecution() for a caller whose manager may be deleted while it waits.
    static void waitHelping(RVBackgroundJob *theJob);
    static void forgetWaitingJob(RVBackgroundJob *theJob);
    /// Queues the jobs handed over without the mutex, oldest first; under the mutex.
    void takeIncoming();
    /// Queues one job under the mutex, in front or behind as the rules say.
    void enqueue(RVBackgroundJob *theJob);
    bool hasIncoming() const;
    /// The calling thread when it is one of this manager's pool threads, else null.
    RVBackgroundJobThread *ownPoolThread() const;
    QVector<RVBackgroundJobEntry *> &heldStack() const;
    RVBackgroundJobEntry *newEntry(RVBackgroundJob *theJob, int theLevel, int theResources);
    void deleteEntry(RVBackgroundJobEntry *theEntry);
    template <typename Keys>
    bool canRunNow(const Keys &theKeys) const;
    int heldByThisThread(const RVResourceSlot *theSlot) const;

    RVBackgroundJobEntry *takeMostImportantJob(RVBackgroundJob *theAwaited);
    /// Takes a job under theLock, or waits for one up to 100 ms; returns with theLock free.
    /// A parking thread stands aside for a moment first (waitForWork()).
    RVBackgroundJobEntry *takeOrWait(std::unique_lock<std::mutex> &theLock, RVBackgroundJob *theAwaited,
                                     bool thePark = false);
    RVBackgroundJobEntry *chooseJob() const;
    RVBackgroundJobEntry *runnableAwaited(RVBackgroundJob *theAwaited) const;
    RVBackgroundJobEntry *takeRunnable(RVBackgroundJob *theAwaited);
    /// Finishes a job; with theTakeNext also takes the next one under the same lock, or
    /// waits for one as takeMostImportantJob() does.
    RVBackgroundJobEntry *setJobFinished(RVBackgroundJobEntry *theEntry, bool theTakeNext);
    /// Gives up the calling thread's hold on the entry's resources.
    void releaseHold(RVBackgroundJobEntry *theEntry);
    void enterPoolThread(RVBackgroundJobThread *theThread);
    void leaveQueue(RVBackgroundJobEntry *theEntry);
    void unregisterPriorities(RVBackgroundJobEntry *theEntry);
    void refreshFirstWaiting(const RVResourceSlot *theSlot);
    void refreshRunnable(RVBackgroundJobEntry *theEntry);
    void setRunnableLevel(RVBackgroundJobEntry *theEntry, int theLevel);
    /// Sleeps until woken for a job that could be taken, at most 100 ms. A parked thread
    /// does not wake for jobs handed over, which the threads still running take in turn.
    void waitForWork(std::unique_lock<std::mutex> &theLock, bool theParked);
    /// Wakes idle pool threads for the jobs that could be taken and that no thread is on
    /// its way to, at most theAtOnce woken and not yet back at the queue. The wake-ups are
    /// sent by notifyWoken().
    void wakeIfNeeded(int theAtOnce = 1);
    void wakeHelpers();
    /// A pool thread that had nothing to do, or saw the running threads slow down, forgets
    /// how long its last job ran: that says nothing of the jobs to come, and it wakes
    /// helpers again. Its next job is timed.
    void startAfresh() const;
    /// Sends the wake-ups counted under theLock, after unlocking it when theUnlockFirst.
    void notifyWoken(std::unique_lock<std::mutex> &theLock, bool theUnlockFirst);
    /// Returns when a job could be taken or after a moment.
    void spinForWork() const;

    // Entries, resources and the nodes of both tables come from here, under the class
    // mutex: the threads that allocate and free them differ, which malloc pays for dearly.
    std::unique_ptr<RVRecyclingMemory> myMemory;
    std::unique_ptr<RVResourceSlotTable> myResourceSlots;
    // The waiting jobs that could be taken now (no earlier waiting job and no running job
    // shares a resource with them), by effective priority, in queue order.
    std::pmr::map<qint64, RVBackgroundJobEntry *> myRunnableJobs[RVBackgroundJobPriorityImmediate + 1];
    int myRunnableCount;
    int myWaitingCount;
    int myWaitingByPriority[RVBackgroundJobPriorityImmediate + 1];
    qint64 myFrontPosition;
    qint64 myBackPosition;
    int myRunningCount;
    int myInlineRuns;
    QList<RVBackgroundJobThread *> myThreads;
    // Pool threads with nothing to do sleep on myWork; myWakeups counts the threads woken
    // and not yet back at the queue, myWakeupsToSend those of them not yet notified. The
    // count of sleeping threads is read without the mutex by scheduling, which wakes one
    // only when it finds the hand-over list empty, so a thread that goes to sleep looks at
    // the list after counting itself in.
    std::condition_variable myWork;
    // How long one sleeps unless woken.
    const int myIdleWaitMs;
    std::atomic<int> myIdleThreads;
    // Pool threads that stand aside while short jobs keep others busy, which look for work
    // by themselves, so that scheduling wakes nobody meanwhile; whether one of them looks
    // every millisecond; and the jobs taken so far, by which they see whether the running
    // threads still move on.
    std::atomic<int> myParkedThreads;
    bool myWatching;
    quint64 myTakes;
    int myWakeups;
    int myWakeupsToSend;
    // Whether an idle pool thread looks out for work instead of sleeping; it reads whether a
    // job could be taken or was handed over without the mutex, each on a cache line of its own.
    std::atomic<bool> mySpinning;
    alignas(64) std::atomic<bool> myWorkAvailable;
    // The newest job handed over without the mutex (jobs link to older ones through
    // myNextIncoming); the lowest bit is set while the queue is suspended, which sends
    // scheduling through the mutex.
    alignas(64) std::atomic<quintptr> myIncoming;
    // The thread that holds the queue suspended, and how often it did so.
    mutable std::condition_variable myResumed;
    alignas(64) std::thread::id mySuspender;
    int mySuspensions;
};
