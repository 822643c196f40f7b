#pragma once

#include "core/jobs/RVResourceIDSet.h"
#include "rvcore_export.h"

#include <QAtomicInt>
#include <QAtomicPointer>
#include <QObject>
#include <QVarLengthArray>

/*
 * Importance of a background job; a larger value is more important. Other libraries pass
 * and compare the numbers, so they never change.
 */
enum RVBackgroundJobPriority : qint32 {
    RVBackgroundJobPriorityLowest = 0,
    RVBackgroundJobPriorityLow = 1,
    RVBackgroundJobPriorityNormal = 2,
    /// A waiting job whose effective priority is this is taken without looking at later ones.
    RVBackgroundJobPriorityHigh = 3,
    /// Needed now: runs in the calling thread when nothing conflicts, otherwise the caller
    /// helps the pool or waits until the job is finished.
    RVBackgroundJobPriorityImmediate = 4,
};

class RVBackgroundJobManager;
struct RVBackgroundJobEntry;

/*
 * A unit of background work that declares the resources it reads or writes.
 *
 * States: waiting, running, done, cancelled. The state and the scheduled flag are atomic
 * words, so cancelling, finishing and queries may meet from any threads. run()
 * starts a waiting job once, calls doStuff(), sets done and emits jobDone; every run()
 * ends with jobFinished.
 * Cancelling only marks the job: a job cancelled before it started skips its work, one
 * cancelled while it works ends done (a subclass that stops early on cancelled() must not
 * publish its partial results as complete).
 *
 * The creator deletes its jobs. isFinished() becomes true only when no thread of the job
 * system touches the job any more, so a creator may delete it at that moment. Deleting a
 * job that still waits in the manager takes it out of the queue; deleting it from a slot
 * of jobDone or jobFinished that runs in the job's thread is safe as well. A slot queued to
 * another thread calls waitUntilReleased() before deleting: the job's thread may still be
 * leaving run(), and a subclass's destructor must not run meanwhile.
 */
class RVCORE_EXPORT RVBackgroundJob : public QObject
{
    Q_OBJECT

public:
    /// The values of currentState(); callers hold the numbers, so they never change.
    enum State { Waiting = 0, Running = 1, Done = 2, Cancelled = 3 };

    explicit RVBackgroundJob(RVBackgroundJobPriority thePriority);
    ~RVBackgroundJob() override;

    RVBackgroundJobPriority priority() const { return myPriority; }
    int currentState() const { return myState.loadAcquire(); }
    bool cancelled() const { return currentState() == Cancelled; }
    bool isFinished() const;
    /// Returns once isFinished(); for a slot that another thread's jobDone or jobFinished
    /// queued, where the job's thread takes a moment to let go of it.
    void waitUntilReleased() const;

    /// Runs the job once in the calling thread.
    void run();
    /// Hands the job to the manager; an immediate job returns only when it is finished.
    void schedule();
    /// Hands the job to the manager once; later calls do nothing.
    void scheduleSafely();

    /// How many ping signals the job emits over its run.
    virtual int countPings();
    /// The resources the job touches; the same set every time while the job is scheduled.
    virtual RVResourceIDSet resources() const;

protected:
    virtual void doStuff() = 0;

signals:
    void ping(int pings = 1);
    void jobDone(RVBackgroundJob *thisJob);
    void jobFinished(RVBackgroundJob *thisJob);

public slots:
    void markCancelled();

private:
    friend class RVBackgroundJobManager;

    /// run(), then drops theHolds holds besides its own as its very last step.
    void runAndRelease(int theHolds);

    QAtomicInt myState;
    const RVBackgroundJobPriority myPriority;
    QAtomicInt myIsScheduled;
    // Parties that will still touch the job: the manager while it queues or runs it, and
    // every run() in progress.
    QAtomicInt myHolds;
    // The manager that queues the job, from scheduling until it leaves the queue; set once,
    // so that a job is never queued twice at the same time.
    QAtomicPointer<RVBackgroundJobManager> myQueueManager;
    // Scheduling hands the job over without the manager's lock: the job handed over just
    // before it and its resources wait here until the next holder of the lock queues it.
    // The ids are listed by the scheduling thread, so that the one holding the lock does
    // not walk the set; they point into the copy of the set, which stays until the job is
    // scheduled again.
    RVBackgroundJob *myNextIncoming;
    RVResourceIDSet myIncomingResources;
    QVarLengthArray<const RVResourceID *, 4> myIncomingIds;
    // The manager's record of the job while it waits; guarded by the manager's class mutex.
    RVBackgroundJobEntry *myWaitingEntry;
};
