#include "core/jobs/RVBackgroundJobManager.h"

#include "core/jobs/RVBackgroundJobEntry_p.h"
#include "core/jobs/RVBackgroundJobTerminate.h"
#include "core/jobs/RVBackgroundJobThread.h"
#include "core/jobs/RVRecyclingMemory_p.h"
#include "core/log/RVCoreLog.h"
#include "core/platform/RVPlatformIndependent.h"

#include <QAtomicPointer>
#include <QDebug>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {
const int LEVELS = RVBackgroundJobPriorityImmediate + 1;
const int IDLE_WAIT_MS = 100;
const int FRUITLESS_HELP_LIMIT = 10;
const int LOCK_ATTEMPTS = 10;
const int LOCK_PAUSES = 32;
const int WORK_SPIN_MICROSECONDS = 50;
// A job shorter than this is done sooner by the threads already running than by one more
// that must take turns with them at the lock.
const std::chrono::microseconds SHORT_RUN(20);
const std::chrono::milliseconds WATCH_WAIT(1);
const std::chrono::milliseconds PARKED_WAIT(10);
const unsigned TIMED_RUN_EVERY = 4;
// The bit of the hand-over list's head that marks a suspended queue; jobs are aligned wider.
const quintptr SUSPENDED_TAG = 1;

QAtomicPointer<RVBackgroundJobManager> ourInstance;
// Guarded by the class mutex: the count of job events and the threads waiting for one.
quint64 ourJobEvents = 0;
int ourJobEventWaiters = 0;
QAtomicInt ourPoolSize;
QAtomicInt ourIdleWaitMs;
// The manager that deleteInstance() is deleting; a new one is made only after it is gone.
RVBackgroundJobManager *ourDying = nullptr;

// Resources held by immediate jobs that run inline on a thread outside the pool.
thread_local QVector<RVBackgroundJobEntry *> theInlineStack;
// The calling thread when it is a pool thread, set when it starts.
thread_local RVBackgroundJobThread *thePoolThread = nullptr;
// The manager of the immediate job that runs inline on this thread outside the pool.
thread_local RVBackgroundJobManager *theInlineManager = nullptr;

std::condition_variable &jobEventCondition()
{
    // Never destroyed, like the class mutex it is used with.
    static std::condition_variable *condition = new std::condition_variable;
    return *condition;
}

void relaxCpu()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    __asm__ __volatile__("yield");
#endif
}

// The ids with their hashes, computed before the lock is taken; valid while theResources is.
QVarLengthArray<RVResourceKey, 4> keysOf(const RVResourceIDSet &theResources)
{
    QVarLengthArray<RVResourceKey, 4> keys;
    keys.reserve(theResources.size());
    for (const RVResourceID &id : theResources)
        keys.append(RVResourceKey(id));
    return keys;
}

void warnIfOutOfRange(RVBackgroundJobPriority thePriority)
{
    if (thePriority < 0 || thePriority >= LEVELS) {
        qCWarning(rvCoreLog) << "RVBackgroundJobManager::scheduleJob --"
                             << "priority" << int(thePriority) << "is outside 0 to 4, clamped";
    }
}

int levelOf(RVBackgroundJobPriority thePriority)
{
    return qBound(0, int(thePriority), int(RVBackgroundJobPriorityImmediate));
}
} // namespace

std::mutex &RVBackgroundJobManager::classMutex()
{
    // Never destroyed: pool threads of a manager that is never deleted outlive statics.
    // A standard mutex, so that ThreadSanitizer sees every lock.
    static std::mutex *mutex = new std::mutex;
    return *mutex;
}

std::unique_lock<std::mutex> RVBackgroundJobManager::lockClassMutex(bool *theContended)
{
    // The mutex is held only for short steps: spinning a little is cheaper than the two
    // system calls of sleeping and being woken. The pauses double, so that spinning threads
    // do not keep taking the mutex's cache line from the one that holds it.
    std::mutex &mutex = classMutex();
    for (int attempt = 0, pauses = 1; attempt < LOCK_ATTEMPTS; ++attempt) {
        if (mutex.try_lock()) {
            if (theContended)
                *theContended = attempt > 0;
            return std::unique_lock<std::mutex>(mutex, std::adopt_lock);
        }
        for (int i = 0; i < pauses; ++i)
            relaxCpu();
        pauses = qMin(2 * pauses, LOCK_PAUSES);
    }
    if (theContended)
        *theContended = true;
    return std::unique_lock<std::mutex>(mutex);
}

std::unique_lock<std::mutex> RVBackgroundJobManager::lockQueue(bool *theContended) const
{
    std::unique_lock<std::mutex> lock = lockClassMutex(theContended);
    enterQueue(lock);
    return lock;
}

void RVBackgroundJobManager::enterQueue(std::unique_lock<std::mutex> &theLock) const
{
    waitWhileSuspended(theLock);
    // Jobs handed over before count as waiting for every question asked from now on.
    const_cast<RVBackgroundJobManager *>(this)->takeIncoming();
}

quint64 RVBackgroundJobManager::jobEvents()
{
    std::unique_lock<std::mutex> lock = lockClassMutex();
    return ourJobEvents;
}

bool RVBackgroundJobManager::waitForJobEvent(quint64 theSeen,
                                             std::optional<std::chrono::steady_clock::time_point> theDeadline)
{
    std::unique_lock<std::mutex> lock = lockClassMutex();
    while (ourJobEvents == theSeen) {
        if (!waitForJobEventLocked(lock, theDeadline))
            return false;
    }
    return true;
}

void RVBackgroundJobManager::notifyJobEvent()
{
    std::unique_lock<std::mutex> lock = lockClassMutex();
    jobEventLocked();
}

void RVBackgroundJobManager::jobEventLocked()
{
    ++ourJobEvents;
    // Only while someone waits: every job's end comes here.
    if (ourJobEventWaiters > 0)
        jobEventCondition().notify_all();
}

bool RVBackgroundJobManager::waitForJobEventLocked(std::unique_lock<std::mutex> &theLock,
                                                   std::optional<std::chrono::steady_clock::time_point> theDeadline)
{
    ++ourJobEventWaiters;
    bool inTime = true;
    if (theDeadline)
        inTime = jobEventCondition().wait_until(theLock, *theDeadline) == std::cv_status::no_timeout;
    else
        jobEventCondition().wait(theLock);
    --ourJobEventWaiters;
    return inTime;
}

void RVBackgroundJobManager::waitWhileSuspended(std::unique_lock<std::mutex> &theLock) const
{
    while (mySuspensions > 0 && mySuspender != std::this_thread::get_id())
        myResumed.wait(theLock);
}

RVBackgroundJobManager *RVBackgroundJobManager::instance()
{
    // Work done by a job keeps to the manager that runs it, also while that manager is
    // being deleted: two managers must never run jobs on the same resources at once.
    if (thePoolThread)
        return thePoolThread->myManager;
    if (theInlineManager)
        return theInlineManager;
    RVBackgroundJobManager *manager = ourInstance.loadAcquire();
    if (manager)
        return manager;
    std::unique_lock<std::mutex> lock(classMutex());
    while (ourDying)
        waitForJobEventLocked(lock, std::nullopt);
    manager = ourInstance.loadRelaxed();
    if (!manager) {
        manager = new RVBackgroundJobManager;
        ourInstance.storeRelease(manager);
    }
    return manager;
}

void RVBackgroundJobManager::deleteInstance()
{
    RVBackgroundJobManager *manager;
    {
        std::unique_lock<std::mutex> lock(classMutex());
        manager = ourInstance.fetchAndStoreOrdered(nullptr);
        if (!manager)
            return;
        ourDying = manager;
    }
    delete manager;
    std::unique_lock<std::mutex> lock(classMutex());
    ourDying = nullptr;
    jobEventLocked();
}

void RVBackgroundJobManager::setPoolSize(int theSize)
{
    ourPoolSize.storeRelaxed(theSize);
}

int RVBackgroundJobManager::poolSize()
{
    return ourPoolSize.loadRelaxed();
}

void RVBackgroundJobManager::setIdleWait(int theMilliseconds)
{
    ourIdleWaitMs.storeRelaxed(theMilliseconds);
}

RVBackgroundJobManager::RVBackgroundJobManager()
    : QObject(nullptr)
    , myMemory(new RVRecyclingMemory)
    , myResourceSlots(new RVResourceSlotTable(myMemory.get()))
    , myRunnableJobs {RVRunnableJobs(myMemory.get()), RVRunnableJobs(myMemory.get()), RVRunnableJobs(myMemory.get()),
                      RVRunnableJobs(myMemory.get()), RVRunnableJobs(myMemory.get())}
    , myRunnableCount(0)
    , myWaitingCount(0)
    , myWaitingByPriority {}
    , myFrontPosition(0)
    , myBackPosition(0)
    , myRunningCount(0)
    , myInlineRuns(0)
    , myIdleWaitMs(ourIdleWaitMs.loadRelaxed() > 0 ? ourIdleWaitMs.loadRelaxed() : IDLE_WAIT_MS)
    , myIdleThreads(0)
    , myParkedThreads(0)
    , myWatching(false)
    , myTakes(0)
    , myWakeups(0)
    , myWakeupsToSend(0)
    , mySpinning(false)
    , myWorkAvailable(false)
    , myIncoming(0)
    , mySuspensions(0)
{
    if (ourPoolSize.loadRelaxed() <= 0)
        ourPoolSize.storeRelaxed(2 * RVPlatformIndependent::instance()->numberOfCores());
    const int size = ourPoolSize.loadRelaxed();
    qCDebug(rvCoreLog) << QStringLiteral("RVBackgroundJobManager::createThreads() %1 threads").arg(size);
    for (int i = 0; i < size; ++i) {
        auto *thread = new RVBackgroundJobThread(this);
        myThreads.append(thread);
        thread->start(QThread::LowPriority);
    }
}

RVBackgroundJobManager::~RVBackgroundJobManager()
{
    for (RVBackgroundJobThread *thread : qAsConst(myThreads))
        thread->setFinished();
    QList<RVBackgroundJob *> terminators;
    for (int i = 0; i < myThreads.size(); ++i) {
        terminators.append(new RVBackgroundJobTerminate);
        scheduleJob(terminators.last());
    }
    for (RVBackgroundJobThread *thread : qAsConst(myThreads))
        thread->waitUntilStopped();
    qDeleteAll(myThreads);

    // Nothing runs the jobs still waiting any more: run them cancelled, so that each emits
    // jobFinished and becomes finished for whoever waits on it.
    QVector<RVBackgroundJob *> left;
    {
        // Priority-4 jobs running outside the pool still use the resource table.
        std::unique_lock<std::mutex> lock = lockQueue();
        while (myInlineRuns > 0) {
            waitForJobEventLocked(lock, std::nullopt);
            enterQueue(lock);
        }
        QSet<RVBackgroundJobEntry *> waiting;
        for (const auto &runnable : myRunnableJobs) {
            for (const auto &item : runnable)
                waiting.insert(item.second);
        }
        myResourceSlots->forEach([&waiting](const RVResourceSlot *theSlot) {
            for (const RVResourceLink *link = theSlot->first; link; link = link->next)
                waiting.insert(link->entry);
        });
        QVector<RVBackgroundJobEntry *> entries(waiting.begin(), waiting.end());
        std::sort(entries.begin(), entries.end(), [](const RVBackgroundJobEntry *a, const RVBackgroundJobEntry *b) {
            return a->position < b->position;
        });
        for (RVBackgroundJobEntry *entry : qAsConst(entries)) {
            entry->job->markCancelled();
            entry->job->myWaitingEntry = nullptr;
            entry->job->myQueueManager.storeRelaxed(nullptr);
            left.append(entry->job);
            deleteEntry(entry);
        }
        myResourceSlots.reset();
    }
    for (RVBackgroundJob *job : qAsConst(left))
        job->runAndRelease(1);
    notifyJobEvent();
    qDeleteAll(terminators);
}

RVBackgroundJobThread *RVBackgroundJobManager::ownPoolThread() const
{
    return thePoolThread && thePoolThread->myManager == this ? thePoolThread : nullptr;
}

QVector<RVBackgroundJobEntry *> &RVBackgroundJobManager::heldStack() const
{
    RVBackgroundJobThread *thread = ownPoolThread();
    return thread ? thread->myJobStack : theInlineStack;
}

void RVBackgroundJobManager::enterPoolThread(RVBackgroundJobThread *theThread)
{
    thePoolThread = theThread;
}

RVBackgroundJobEntry *RVBackgroundJobManager::newEntry(RVBackgroundJob *theJob, int theLevel, int theResources)
{
    void *memory = myMemory->allocate(sizeof(RVBackgroundJobEntry), alignof(RVBackgroundJobEntry));
    return new (memory) RVBackgroundJobEntry(this, theJob, theLevel, theResources);
}

void RVBackgroundJobManager::deleteEntry(RVBackgroundJobEntry *theEntry)
{
    theEntry->~RVBackgroundJobEntry();
    myMemory->deallocate(theEntry, sizeof(RVBackgroundJobEntry), alignof(RVBackgroundJobEntry));
}

void RVBackgroundJobManager::scheduleJob(RVBackgroundJob *theJob)
{
    if (!theJob)
        return;
    if (!theJob->myQueueManager.testAndSetOrdered(nullptr, this)) {
        qCWarning(rvCoreLog) << "RVBackgroundJobManager::scheduleJob --"
                             << "job already waiting";
        return;
    }
    warnIfOutOfRange(theJob->priority());
    // Asked here, outside the mutex: a job's own code runs under no lock of the manager.
    theJob->myIncomingResources = theJob->resources();
    theJob->myIncomingIds.clear();
    for (const RVResourceID &id : qAsConst(theJob->myIncomingResources))
        theJob->myIncomingIds.append(&id);
    theJob->myHolds.ref();
    quintptr head = myIncoming.load(std::memory_order_relaxed);
    do {
        if (head & SUSPENDED_TAG) {
            std::unique_lock<std::mutex> lock = lockQueue();
            enqueue(theJob);
            wakeIfNeeded();
            notifyWoken(lock, true);
            return;
        }
        theJob->myNextIncoming = reinterpret_cast<RVBackgroundJob *>(head);
    } while (!myIncoming.compare_exchange_weak(head, quintptr(theJob), std::memory_order_seq_cst,
                                               std::memory_order_relaxed));
    // From here on a pool thread may have run the job and its creator deleted it. A list
    // that was not empty had its wake-up already; a thread that goes to sleep counts itself
    // idle before it looks at the list, so one of the two sees the other. While threads
    // stand aside for short jobs, they look for work themselves.
    if (head == 0 && myIdleThreads.load(std::memory_order_seq_cst) > 0 && !mySpinning.load(std::memory_order_seq_cst) &&
        myParkedThreads.load(std::memory_order_seq_cst) == 0) {
        std::unique_lock<std::mutex> lock = lockQueue();
        wakeIfNeeded();
        notifyWoken(lock, true);
    }
}

bool RVBackgroundJobManager::hasIncoming() const
{
    return (myIncoming.load(std::memory_order_seq_cst) & ~SUSPENDED_TAG) != 0;
}

void RVBackgroundJobManager::takeIncoming()
{
    quintptr head = myIncoming.load(std::memory_order_relaxed);
    while ((head & ~SUSPENDED_TAG) != 0 &&
           !myIncoming.compare_exchange_weak(head, head & SUSPENDED_TAG, std::memory_order_acquire,
                                             std::memory_order_relaxed)) { }
    // The list runs from the newest job to the oldest; turned around, they queue in order.
    RVBackgroundJob *newest = reinterpret_cast<RVBackgroundJob *>(head & ~SUSPENDED_TAG);
    RVBackgroundJob *oldest = nullptr;
    while (newest) {
        RVBackgroundJob *older = newest->myNextIncoming;
        newest->myNextIncoming = oldest;
        oldest = newest;
        newest = older;
    }
    while (oldest) {
        RVBackgroundJob *job = oldest;
        oldest = job->myNextIncoming;
        job->myNextIncoming = nullptr;
        enqueue(job);
    }
}

void RVBackgroundJobManager::enqueue(RVBackgroundJob *theJob)
{
    const auto &ids = theJob->myIncomingIds;
    RVBackgroundJobEntry *entry = newEntry(theJob, levelOf(theJob->priority()), ids.size());
    bool conflicts = false;
    QVarLengthArray<const RVResourceSlot *, 4> lifted;
    RVResourceLink *link = entry->links.data();
    for (const RVResourceID *id : ids) {
        RVResourceSlot *slot = myResourceSlots->acquire(RVResourceKey(*id));
        conflicts = conflicts || slot->first;
        // Only a priority above the resource's highest lifts the job first in line on it.
        if (slot->first && entry->level > slot->highestPriority())
            lifted.append(slot);
        ++slot->priorityCounts[entry->level];
        link->entry = entry;
        link->slot = slot;
        slot->append(link++);
    }
    // A job that shares nothing with the queue goes in front, any other behind it; either
    // way it is the last waiting job on each of its resources.
    entry->position = conflicts ? ++myBackPosition : --myFrontPosition;
    ++myWaitingCount;
    ++myWaitingByPriority[entry->level];
    theJob->myWaitingEntry = entry;
    refreshRunnable(entry);
    for (const RVResourceSlot *slot : qAsConst(lifted))
        refreshFirstWaiting(slot);
}

void RVBackgroundJobManager::refreshFirstWaiting(const RVResourceSlot *theSlot)
{
    if (theSlot->first)
        refreshRunnable(theSlot->first->entry);
}

void RVBackgroundJobManager::refreshRunnable(RVBackgroundJobEntry *theEntry)
{
    // Runnable: first in line on every resource and no running job holds any of them. Its
    // effective priority is the highest registered on its resources, its own included.
    int effective = theEntry->level;
    for (const RVResourceLink &link : theEntry->links) {
        if (link.previous || link.slot->holders > 0) {
            setRunnableLevel(theEntry, -1);
            return;
        }
        effective = qMax(effective, link.slot->highestPriority());
    }
    setRunnableLevel(theEntry, effective);
}

void RVBackgroundJobManager::setRunnableLevel(RVBackgroundJobEntry *theEntry, int theLevel)
{
    if (theEntry->runnableLevel == theLevel)
        return;
    if (theEntry->runnableLevel >= 0) {
        myRunnableJobs[theEntry->runnableLevel].erase(theEntry->runnablePlace);
        --myRunnableCount;
    }
    if (theLevel >= 0) {
        // Most jobs become runnable at either end: scheduled in front of the queue, or
        // behind it when what they waited for is gone.
        RVRunnableJobs &runnable = myRunnableJobs[theLevel];
        const auto hint =
            runnable.empty() || theEntry->position < runnable.begin()->first ? runnable.begin() : runnable.end();
        theEntry->runnablePlace = runnable.emplace_hint(hint, theEntry->position, theEntry);
        ++myRunnableCount;
    }
    theEntry->runnableLevel = theLevel;
    // Written only when it changes: an idle thread may be reading it in a loop.
    if (myWorkAvailable.load(std::memory_order_relaxed) != (myRunnableCount > 0))
        myWorkAvailable.store(myRunnableCount > 0, std::memory_order_relaxed);
}

void RVBackgroundJobManager::leaveQueue(RVBackgroundJobEntry *theEntry)
{
    setRunnableLevel(theEntry, -1);
    for (RVResourceLink &link : theEntry->links) {
        // The next job in line on a resource that a running job holds cannot run yet.
        RVResourceLink *next = link.previous || link.slot->holders > 0 ? nullptr : link.next;
        link.slot->unlink(&link);
        if (next)
            refreshRunnable(next->entry);
    }
    --myWaitingCount;
    --myWaitingByPriority[theEntry->level];
    if (myWaitingCount == 0)
        jobEventLocked();
    theEntry->job->myWaitingEntry = nullptr;
    theEntry->job->myQueueManager.storeRelease(nullptr);
}

void RVBackgroundJobManager::unregisterPriorities(RVBackgroundJobEntry *theEntry)
{
    for (const RVResourceLink &link : theEntry->links)
        --link.slot->priorityCounts[theEntry->level];
    for (const RVResourceLink &link : theEntry->links) {
        // Only the loss of the resource's highest priority lowers the job first in line on it.
        if (link.slot->highestPriority() < theEntry->level)
            refreshFirstWaiting(link.slot);
        myResourceSlots->release(link.slot);
    }
}

int RVBackgroundJobManager::heldByThisThread(const RVResourceSlot *theSlot) const
{
    int count = 0;
    for (const RVBackgroundJobEntry *entry : heldStack()) {
        for (const RVResourceLink &link : entry->links)
            count += link.slot == theSlot ? 1 : 0;
    }
    return count;
}

RVBackgroundJobEntry *RVBackgroundJobManager::runnableAwaited(RVBackgroundJob *theAwaited) const
{
    // The job this thread waits for works on behalf of its stack: on what the stack holds
    // it neither waits for holders nor queues behind jobs that cannot run before it anyway.
    RVBackgroundJobEntry *entry = theAwaited ? theAwaited->myWaitingEntry : nullptr;
    if (!entry || entry->manager != this)
        return nullptr;
    for (const RVResourceLink &link : entry->links) {
        if (heldByThisThread(link.slot) == 0 && (link.slot->holders > 0 || link.previous))
            return nullptr;
    }
    return entry;
}

RVBackgroundJobEntry *RVBackgroundJobManager::chooseJob() const
{
    // The walk of the queue in order, done per effective priority: the first runnable job
    // of high priority wins unless an immediate one comes before it; otherwise the first
    // runnable job of the highest priority. What this thread's own stack holds blocks as
    // well: the outer job is in the middle of its work on it while the thread helps.
    const auto first = [this](int theLevel) {
        const auto &runnable = myRunnableJobs[theLevel];
        return runnable.empty() ? nullptr : runnable.begin()->second;
    };
    RVBackgroundJobEntry *atOnce = first(RVBackgroundJobPriorityHigh);
    RVBackgroundJobEntry *top = first(RVBackgroundJobPriorityImmediate);
    if (atOnce && (!top || atOnce->position < top->position))
        return atOnce;
    if (top)
        return top;
    for (int level = RVBackgroundJobPriorityNormal; level >= 0; --level) {
        if (RVBackgroundJobEntry *entry = first(level))
            return entry;
    }
    return nullptr;
}

RVBackgroundJob *RVBackgroundJobManager::mostImportantJob() const
{
    std::unique_lock<std::mutex> lock = lockQueue();
    RVBackgroundJobEntry *entry = chooseJob();
    return entry ? entry->job : nullptr;
}

RVBackgroundJobEntry *RVBackgroundJobManager::takeMostImportantJob(RVBackgroundJob *theAwaited)
{
    std::unique_lock<std::mutex> lock = lockQueue();
    return takeOrWait(lock, theAwaited);
}

RVBackgroundJobEntry *RVBackgroundJobManager::takeOrWait(std::unique_lock<std::mutex> &theLock,
                                                         RVBackgroundJob *theAwaited, bool thePark)
{
    RVBackgroundJobEntry *entry = thePark ? nullptr : takeRunnable(theAwaited);
    // One idle pool thread at a time looks out for work before it sleeps: work that comes
    // within a moment costs neither it nor the scheduler the system calls of a wake-up.
    const bool idle = ownPoolThread() && heldStack().isEmpty();
    if (!entry && !thePark && idle)
        startAfresh();
    if (!entry && !thePark && idle && !mySpinning) {
        mySpinning = true;
        theLock.unlock();
        spinForWork();
        theLock = lockQueue();
        mySpinning = false;
        entry = takeRunnable(theAwaited);
    }
    if (!entry) {
        waitForWork(theLock, thePark);
        entry = takeRunnable(theAwaited);
    }
    wakeHelpers();
    notifyWoken(theLock, true);
    return entry;
}

void RVBackgroundJobManager::spinForWork() const
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(WORK_SPIN_MICROSECONDS);
    do {
        for (int i = 0; i < 64; ++i) {
            if (myWorkAvailable.load(std::memory_order_relaxed) || hasIncoming())
                return;
            relaxCpu();
        }
    } while (std::chrono::steady_clock::now() < until);
}

void RVBackgroundJobManager::waitForWork(std::unique_lock<std::mutex> &theLock, bool theParked)
{
    myIdleThreads.fetch_add(1, std::memory_order_seq_cst);
    bool stalled = false;
    if (theParked) {
        // Stands aside while the running threads take a job at least every short run:
        // one parked thread looks every millisecond, the others less often.
        myParkedThreads.fetch_add(1, std::memory_order_seq_cst);
        while (!stalled && !thePoolThread->finished()) {
            const bool watch = !myWatching;
            myWatching = myWatching || watch;
            const quint64 takes = myTakes;
            const auto window = watch ? WATCH_WAIT : PARKED_WAIT;
            const auto deadline = std::chrono::steady_clock::now() + window;
            while (myWakeups == 0 && myWork.wait_until(theLock, deadline) == std::cv_status::no_timeout) { }
            myWatching = myWatching && !watch;
            if (myWakeups > 0)
                break;
            stalled = myTakes - takes < quint64(window / SHORT_RUN);
        }
        myParkedThreads.fetch_sub(1, std::memory_order_seq_cst);
    } else {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(myIdleWaitMs);
        while (myWakeups == 0 && !hasIncoming() && myWork.wait_until(theLock, deadline) == std::cv_status::no_timeout) {
        }
    }
    myIdleThreads.fetch_sub(1, std::memory_order_relaxed);
    // Whoever comes back first answers the wake-up: a thread that timed out looks as well.
    if (myWakeups > 0)
        --myWakeups;
    // A thread that had nothing to do starts afresh. So does a parked one that saw the
    // running threads slow down: they are held up by long jobs, so every job left waiting
    // gets a thread at once.
    if (!theParked || stalled)
        startAfresh();
    waitWhileSuspended(theLock);
    takeIncoming();
    if (stalled)
        wakeIfNeeded(std::numeric_limits<int>::max());
}

void RVBackgroundJobManager::startAfresh() const
{
    if (RVBackgroundJobThread *thread = ownPoolThread()) {
        thread->myLastRunShort = false;
        thread->myRuns = TIMED_RUN_EVERY - 1;
    }
}

void RVBackgroundJobManager::wakeIfNeeded(int theAtOnce)
{
    while (myRunnableCount > myWakeups + (mySpinning ? 1 : 0) && myWakeups < theAtOnce && myIdleThreads > myWakeups) {
        ++myWakeups;
        ++myWakeupsToSend;
    }
}

void RVBackgroundJobManager::notifyWoken(std::unique_lock<std::mutex> &theLock, bool theUnlockFirst)
{
    // Sent after unlocking, the system call does not lengthen the hold of the mutex, and
    // the woken thread does not at once wait for it. A thread counted as woken that meets
    // the mutex first takes the wake-up without sleeping, so none is lost.
    const int count = myWakeupsToSend;
    myWakeupsToSend = 0;
    if (theUnlockFirst)
        theLock.unlock();
    for (int i = 0; i < count; ++i)
        myWork.notify_one();
}

void RVBackgroundJobManager::wakeHelpers()
{
    // A pool thread that has work wakes as many threads at once as run jobs, so that the
    // pool fills in a few rounds of wake-ups however slowly the machine answers them.
    // After a short job it wakes nobody while threads stand aside, as more threads would
    // only take turns at the lock: those standing aside see when the running ones are held
    // up. With none standing aside, nobody would see it, and the jobs left waiting would
    // wait for the idle threads' own timeouts.
    if (const RVBackgroundJobThread *thread = ownPoolThread();
        thread && thread->myLastRunShort && myParkedThreads.load(std::memory_order_relaxed) > 0)
        return;
    wakeIfNeeded(qMax(1, myRunningCount));
}

RVBackgroundJobEntry *RVBackgroundJobManager::takeRunnable(RVBackgroundJob *theAwaited)
{
    RVBackgroundJobEntry *entry = runnableAwaited(theAwaited);
    if (!entry)
        entry = chooseJob();
    if (!entry)
        return nullptr;
    // Held before it leaves the queue, so that the jobs behind it are not seen as runnable.
    for (const RVResourceLink &link : entry->links)
        ++link.slot->holders;
    leaveQueue(entry);
    ++myRunningCount;
    ++myTakes;
    heldStack().append(entry);
    return entry;
}

bool RVBackgroundJobManager::doOneThing(RVBackgroundJob *theAwaited)
{
    RVBackgroundJobEntry *entry = takeMostImportantJob(theAwaited);
    if (!entry)
        return false;
    // The outermost loop of a pool thread goes straight on with the next job, taken under
    // the same lock that finishes this one; a helping thread returns to look at its job.
    RVBackgroundJobThread *outermost = heldStack().size() == 1 ? ownPoolThread() : nullptr;
    do {
        // Every few jobs are timed: reading the clock costs about a tenth of a small job.
        const bool timed = outermost && ++outermost->myRuns % TIMED_RUN_EVERY == 0;
        const auto start = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
        entry->job->runAndRelease(1);
        if (timed)
            outermost->myLastRunShort = std::chrono::steady_clock::now() - start < SHORT_RUN;
        entry = setJobFinished(entry, outermost && !outermost->finished());
    } while (entry);
    return true;
}

RVBackgroundJobEntry *RVBackgroundJobManager::setJobFinished(RVBackgroundJobEntry *theEntry, bool theTakeNext)
{
    bool contended = false;
    std::unique_lock<std::mutex> lock = lockClassMutex(&contended);
    // The job has ended for its waiters even while a suspended queue holds this thread back.
    if (mySuspensions > 0)
        jobEventLocked();
    enterQueue(lock);
    releaseHold(theEntry);
    --myRunningCount;
    jobEventLocked();
    unregisterPriorities(theEntry);
    deleteEntry(theEntry);
    // Looking for the next job under the same lock spares the mutex one hand-over a job.
    // A pool thread whose short job had to wait for the lock stands aside while others
    // run: the lock, not the number of threads, sets the pace of short jobs.
    if (theTakeNext)
        return takeOrWait(lock, nullptr, thePoolThread->myLastRunShort && contended && myRunningCount > 0);
    wakeHelpers();
    notifyWoken(lock, true);
    return nullptr;
}

void RVBackgroundJobManager::releaseHold(RVBackgroundJobEntry *theEntry)
{
    heldStack().removeOne(theEntry);
    for (const RVResourceLink &link : theEntry->links) {
        if (--link.slot->holders == 0)
            refreshFirstWaiting(link.slot);
    }
}

void RVBackgroundJobManager::releaseBlockedResources()
{
    // Every idle thread looks at the queue again.
    std::unique_lock<std::mutex> lock = lockQueue();
    myWakeups = myIdleThreads;
    myWork.notify_all();
}

void RVBackgroundJobManager::forgetWaitingJob(RVBackgroundJob *theJob)
{
    {
        std::unique_lock<std::mutex> lock = lockClassMutex();
        RVBackgroundJobManager *manager = theJob->myQueueManager.loadRelaxed();
        if (!manager)
            return;
        // A job still on the hand-over list gets its record first.
        manager->takeIncoming();
        RVBackgroundJobEntry *entry = theJob->myWaitingEntry;
        manager->leaveQueue(entry);
        manager->unregisterPriorities(entry);
        manager->deleteEntry(entry);
        manager->wakeIfNeeded();
        // Under the mutex: once it is free, the manager may be deleted.
        manager->notifyWoken(lock, false);
    }
    theJob->myHolds.deref();
}

template <typename Keys>
bool RVBackgroundJobManager::canRunNow(const Keys &theKeys) const
{
    const bool stackHeld = !heldStack().isEmpty();
    bool all = true;
    bool conflict = false;
    for (const RVResourceKey &key : theKeys) {
        const RVResourceSlot *slot = myResourceSlots->find(key);
        if (stackHeld && slot && heldByThisThread(slot) > 0)
            continue;
        all = false;
        conflict = conflict || (slot && (slot->holders > 0 || slot->first));
    }
    return (stackHeld && all) || !conflict;
}

bool RVBackgroundJobManager::canExecuteJobNow(RVBackgroundJob *theJob) const
{
    const RVResourceIDSet resources = theJob->resources();
    const auto keys = keysOf(resources);
    std::unique_lock<std::mutex> lock = lockQueue();
    return canRunNow(keys);
}

bool RVBackgroundJobManager::runNowIfFree(RVBackgroundJob *theJob)
{
    const RVResourceIDSet resources = theJob->resources();
    const auto keys = keysOf(resources);
    warnIfOutOfRange(theJob->priority());
    const int level = levelOf(theJob->priority());
    RVBackgroundJobEntry *entry;
    {
        // The check and the hold are one step, so that no other job on these resources
        // starts while this one runs outside the queue.
        std::unique_lock<std::mutex> lock = lockQueue();
        if (!canRunNow(keys))
            return false;
        entry = newEntry(theJob, level, keys.size());
        RVResourceLink *link = entry->links.data();
        for (const RVResourceKey &key : keys) {
            link->entry = entry;
            link->slot = myResourceSlots->acquire(key);
            if (++link->slot->holders == 1)
                refreshFirstWaiting(link->slot);
            ++link;
        }
        heldStack().append(entry);
        ++myInlineRuns;
    }
    RVBackgroundJobManager *outerInline = theInlineManager;
    if (!thePoolThread)
        theInlineManager = this;
    theJob->run();
    theInlineManager = outerInline;
    {
        std::unique_lock<std::mutex> lock = lockQueue();
        releaseHold(entry);
        --myInlineRuns;
        for (const RVResourceLink &link : entry->links)
            myResourceSlots->release(link.slot);
        deleteEntry(entry);
        jobEventLocked();
        wakeIfNeeded();
        // Under the mutex: the destructor waits for inline runs only until this one is counted out.
        notifyWoken(lock, false);
    }
    return true;
}

void RVBackgroundJobManager::enforceASAPExecution(RVBackgroundJob *theJob)
{
    waitHelping(theJob);
}

void RVBackgroundJobManager::waitHelping(RVBackgroundJob *theJob)
{
    if (!theJob)
        return;
    int fruitless = 0;
    while (!theJob->isFinished()) {
        // A thread that holds resources helps, or the job it waits for might wait on it; its
        // manager lives until it lets go. Any other caller touches no manager: deleteInstance()
        // may delete the one it scheduled with while it sleeps.
        RVBackgroundJobManager *helping = thePoolThread ? thePoolThread->myManager
            : theInlineStack.isEmpty()                  ? nullptr
                                                        : theInlineManager;
        if (!helping) {
            const quint64 seen = jobEvents();
            if (!theJob->isFinished())
                waitForJobEvent(seen);
            continue;
        }
        if (helping->doOneThing(theJob))
            continue;
        if (++fruitless > FRUITLESS_HELP_LIMIT) {
            helping->releaseBlockedResources();
            fruitless = 0;
        }
    }
}

RVBackgroundJobPriority
RVBackgroundJobManager::highestPriorityForResources(const RVResourceIDSet &theResources,
                                                    const RVBackgroundJobPriority &theDefaultPriority) const
{
    const auto keys = keysOf(theResources);
    std::unique_lock<std::mutex> lock = lockQueue();
    int highest = -1;
    for (const RVResourceKey &key : keys) {
        if (const RVResourceSlot *slot = myResourceSlots->find(key))
            highest = qMax(highest, slot->highestPriority());
    }
    return highest < 0 ? theDefaultPriority : RVBackgroundJobPriority(highest);
}

bool RVBackgroundJobManager::hasConflictWithCurrentResources(const RVResourceIDSet &theResources) const
{
    const auto keys = keysOf(theResources);
    std::unique_lock<std::mutex> lock = lockQueue();
    for (const RVResourceKey &key : keys) {
        const RVResourceSlot *slot = myResourceSlots->find(key);
        if (slot && (slot->holders > 0 || slot->first))
            return true;
    }
    return false;
}

bool RVBackgroundJobManager::intersecting(const RVResourceIDSet &theFirst, const RVResourceIDSet &theSecond) const
{
    return theFirst.intersects(theSecond);
}

bool RVBackgroundJobManager::inBackgroundThread() const
{
    return thisBackgroundThread() != nullptr;
}

RVBackgroundJobThread *RVBackgroundJobManager::thisBackgroundThread() const
{
    return qobject_cast<RVBackgroundJobThread *>(QThread::currentThread());
}

int RVBackgroundJobManager::countRunningJobs() const
{
    std::unique_lock<std::mutex> lock = lockQueue();
    return myRunningCount;
}

int RVBackgroundJobManager::countWaitingJobs() const
{
    std::unique_lock<std::mutex> lock = lockQueue();
    return myWaitingCount;
}

void RVBackgroundJobManager::waitUntilNoJobIsWaiting() const
{
    std::unique_lock<std::mutex> lock = lockQueue();
    while (myWaitingCount > 0) {
        waitForJobEventLocked(lock, std::nullopt);
        enterQueue(lock);
    }
}

void RVBackgroundJobManager::waitUntilNoJobIsWaitingOrRunning(int theSeconds) const
{
    // A little past the seconds, as the time is up only once more than that has passed.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (theSeconds > 0)
        deadline = std::chrono::steady_clock::now() + std::chrono::seconds(theSeconds) + std::chrono::milliseconds(1);
    std::unique_lock<std::mutex> lock = lockQueue();
    while (myWaitingCount > 0 || myRunningCount > 0) {
        if (!waitForJobEventLocked(lock, deadline))
            return;
        enterQueue(lock);
    }
}

QMap<RVBackgroundJobPriority, int> RVBackgroundJobManager::queueLengths() const
{
    // Not held back by a suspended queue: the suspending thread holds no lock meanwhile, so
    // the counts are read whole while it may still schedule jobs.
    std::unique_lock<std::mutex> lock = lockClassMutex();
    const_cast<RVBackgroundJobManager *>(this)->takeIncoming();
    QMap<RVBackgroundJobPriority, int> lengths;
    for (int level = 0; level < LEVELS; ++level) {
        if (myWaitingByPriority[level] > 0)
            lengths.insert(RVBackgroundJobPriority(level), myWaitingByPriority[level]);
    }
    return lengths;
}

void RVBackgroundJobManager::suspendQueue()
{
    std::unique_lock<std::mutex> lock = lockQueue();
    mySuspender = std::this_thread::get_id();
    if (++mySuspensions == 1)
        myIncoming.fetch_or(SUSPENDED_TAG, std::memory_order_relaxed);
}

void RVBackgroundJobManager::resumeQueue()
{
    std::unique_lock<std::mutex> lock(classMutex());
    if (mySuspensions == 0 || mySuspender != std::this_thread::get_id()) {
        lock.unlock();
        qCWarning(rvCoreLog) << "RVBackgroundJobManager::resumeQueue --"
                             << "the queue was not suspended by this thread";
        return;
    }
    if (--mySuspensions == 0) {
        mySuspender = std::thread::id();
        myIncoming.fetch_and(~SUSPENDED_TAG, std::memory_order_relaxed);
        myResumed.notify_all();
    }
}

void RVBackgroundJobManager::msleep(unsigned int theMilliseconds) const
{
    RVPlatformIndependent::instance()->msleep(theMilliseconds);
}
