#include "RVBackgroundJobManager.h"

#include "RVBackgroundJobEntry_p.h"
#include "RVBackgroundJobTerminate.h"
#include "RVBackgroundJobThread.h"
#include "platform/RVPlatformIndependent.h"

#include <QAtomicPointer>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace {
const int theLevels = 5;
const int theTakeAtOnceLevel = 3;
const int theTopLevel = 4;
const int thePermitWaitMs = 100;
const int theIdlePollMs = 100;
const int theCallerPollMs = 10;
const int theFruitlessHelpLimit = 10;

QAtomicPointer<RVBackgroundJobManager> ourInstance;
QAtomicInt ourPoolSize;
// The manager that deleteInstance() is deleting; a new one is made only after it is gone.
RVBackgroundJobManager *ourDying = nullptr;

// Resources held by priority-4 jobs that run inline on a thread outside the pool.
thread_local QVector<RVBackgroundJobEntry *> theInlineStack;
// The calling thread when it is a pool thread, set when it starts.
thread_local RVBackgroundJobThread *thePoolThread = nullptr;
// The manager of the priority-4 job that runs inline on this thread outside the pool.
thread_local RVBackgroundJobManager *theInlineManager = nullptr;
// suspendQueue() calls of this thread not yet resumed.
thread_local int theSuspensions = 0;

int levelOf(RVBackgroundJobPriority thePriority)
{
    if (thePriority < 0 || thePriority >= theLevels) {
        qWarning() << "RVBackgroundJobManager::scheduleJob --"
                   << "priority" << int(thePriority) << "is outside 0 to 4, clamped";
        return qBound(0, int(thePriority), theTopLevel);
    }
    return int(thePriority);
}

bool isReady(const RVBackgroundJobEntry *theEntry)
{
    for (const RVResourceSlot *slot : theEntry->resourceSlots) {
        if (slot->waiting.front() != theEntry)
            return false;
    }
    return true;
}
} // namespace

std::recursive_mutex &RVBackgroundJobManager::classMutex()
{
    // Never destroyed: pool threads of a manager that is never deleted outlive statics.
    // A standard mutex, so that ThreadSanitizer sees every lock.
    static std::recursive_mutex *mutex = new std::recursive_mutex;
    return *mutex;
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
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    while (ourDying) {
        lock.unlock();
        QThread::msleep(theCallerPollMs);
        lock.lock();
    }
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
        std::unique_lock<std::recursive_mutex> lock(classMutex());
        manager = ourInstance.fetchAndStoreOrdered(nullptr);
        if (!manager)
            return;
        ourDying = manager;
    }
    delete manager;
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    ourDying = nullptr;
}

void RVBackgroundJobManager::setPoolSize(int theSize)
{
    ourPoolSize.storeRelaxed(theSize);
}

int RVBackgroundJobManager::poolSize()
{
    return ourPoolSize.loadRelaxed();
}

RVBackgroundJobManager::RVBackgroundJobManager()
    : QObject(nullptr)
    , myWaitingByPriority {}
    , myFrontPosition(0)
    , myBackPosition(0)
    , myRunningCount(0)
    , mySurplusPermits(0)
    , myInlineRuns(0)
    , myQueueSuspended(false)
{
    if (ourPoolSize.loadRelaxed() <= 0)
        ourPoolSize.storeRelaxed(2 * RVPlatformIndependent::instance()->numberOfCores());
    const int size = ourPoolSize.loadRelaxed();
    qDebug() << "RVBackgroundJobManager::createThreads() --" << QStringLiteral("%1 threads").arg(size);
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
    QVector<RVBackgroundJobEntry *> left;
    forever {
        // Priority-4 jobs running outside the pool still use the resource table.
        std::unique_lock<std::recursive_mutex> lock(classMutex());
        if (myInlineRuns > 0) {
            lock.unlock();
            msleep(theCallerPollMs);
            continue;
        }
        left = QVector<RVBackgroundJobEntry *>::fromList(myWaitingJobs.values());
        std::sort(left.begin(), left.end(), [](const RVBackgroundJobEntry *a, const RVBackgroundJobEntry *b) {
            return a->position < b->position;
        });
        for (RVBackgroundJobEntry *entry : qAsConst(left)) {
            entry->job->markCancelled();
            entry->job->myWaitingIn = nullptr;
        }
        myWaitingJobs.clear();
        for (auto &ready : myReadyJobs)
            ready.clear();
        qDeleteAll(myResourceSlots);
        myResourceSlots.clear();
        break;
    }
    for (RVBackgroundJobEntry *entry : qAsConst(left)) {
        entry->job->runAndRelease(1);
        delete entry;
    }
    qDeleteAll(terminators);
}

QVector<RVBackgroundJobEntry *> &RVBackgroundJobManager::heldStack() const
{
    return thePoolThread && thePoolThread->myManager == this ? thePoolThread->myJobStack : theInlineStack;
}

void RVBackgroundJobManager::enterPoolThread(RVBackgroundJobThread *theThread)
{
    thePoolThread = theThread;
}

RVResourceSlot *RVBackgroundJobManager::slotFor(const RVResourceID &theId)
{
    RVResourceSlot *&slot = myResourceSlots[theId];
    if (!slot) {
        slot = new RVResourceSlot;
        slot->id = theId;
    }
    return slot;
}

void RVBackgroundJobManager::dropSlotIfUnused(RVResourceSlot *theSlot)
{
    if (theSlot->isUnused()) {
        myResourceSlots.remove(theSlot->id);
        delete theSlot;
    }
}

void RVBackgroundJobManager::scheduleJob(RVBackgroundJob *theJob)
{
    if (!theJob)
        return;
    const RVResourceIDSet resources = theJob->resources();
    const int level = levelOf(theJob->priority());
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    if (myWaitingJobs.contains(theJob)) {
        qWarning() << "RVBackgroundJobManager::scheduleJob --"
                   << "job already waiting";
        return;
    }
    auto *entry = new RVBackgroundJobEntry {theJob, level, {}, 0, -1};
    entry->resourceSlots.reserve(resources.size());
    bool conflicts = false;
    for (const RVResourceID &id : resources) {
        RVResourceSlot *slot = slotFor(id);
        conflicts = conflicts || !slot->waiting.empty();
        ++slot->priorityCounts[level];
        slot->waiting.push_back(entry);
        entry->resourceSlots.append(slot);
    }
    // A job that shares nothing with the queue goes in front, any other behind it; either
    // way it is the last waiting job on each of its resources.
    entry->position = conflicts ? ++myBackPosition : --myFrontPosition;
    myWaitingJobs.insert(theJob, entry);
    ++myWaitingByPriority[level];
    theJob->myHolds.ref();
    theJob->myWaitingIn = this;
    if (entry->resourceSlots.isEmpty())
        refreshReady(entry);
    refreshHeads(entry);
    lock.unlock();
    myWaitingSemaphore.release();
}

void RVBackgroundJobManager::refreshHeads(const RVBackgroundJobEntry *theEntry)
{
    for (RVResourceSlot *slot : theEntry->resourceSlots) {
        if (!slot->waiting.empty())
            refreshReady(slot->waiting.front());
    }
}

void RVBackgroundJobManager::refreshReady(RVBackgroundJobEntry *theEntry)
{
    if (!isReady(theEntry)) {
        setReadyLevel(theEntry, -1);
        return;
    }
    int effective = theEntry->level;
    if (!theEntry->resourceSlots.isEmpty()) {
        effective = -1;
        for (const RVResourceSlot *slot : theEntry->resourceSlots)
            effective = qMax(effective, slot->highestPriority());
    }
    setReadyLevel(theEntry, effective);
}

void RVBackgroundJobManager::setReadyLevel(RVBackgroundJobEntry *theEntry, int theLevel)
{
    if (theEntry->readyLevel == theLevel)
        return;
    if (theEntry->readyLevel >= 0)
        myReadyJobs[theEntry->readyLevel].erase(theEntry->position);
    if (theLevel >= 0)
        myReadyJobs[theLevel].emplace(theEntry->position, theEntry);
    theEntry->readyLevel = theLevel;
}

void RVBackgroundJobManager::leaveQueue(RVBackgroundJobEntry *theEntry)
{
    setReadyLevel(theEntry, -1);
    for (RVResourceSlot *slot : theEntry->resourceSlots) {
        auto it = std::find(slot->waiting.begin(), slot->waiting.end(), theEntry);
        if (it != slot->waiting.end())
            slot->waiting.erase(it);
    }
    myWaitingJobs.remove(theEntry->job);
    --myWaitingByPriority[theEntry->level];
    theEntry->job->myWaitingIn = nullptr;
    refreshHeads(theEntry);
}

void RVBackgroundJobManager::unregisterPriorities(RVBackgroundJobEntry *theEntry)
{
    for (RVResourceSlot *slot : theEntry->resourceSlots)
        --slot->priorityCounts[theEntry->level];
    refreshHeads(theEntry);
    for (RVResourceSlot *slot : theEntry->resourceSlots)
        dropSlotIfUnused(slot);
}

int RVBackgroundJobManager::heldByThisThread(const RVResourceSlot *theSlot) const
{
    int count = 0;
    for (const RVBackgroundJobEntry *entry : heldStack())
        count += entry->resourceSlots.count(const_cast<RVResourceSlot *>(theSlot));
    return count;
}

RVBackgroundJobEntry *RVBackgroundJobManager::firstRunnable(int theLevel) const
{
    // What this thread's own stack holds blocks as well: the outer job is in the middle of
    // its work on it while the thread helps.
    for (const auto &ready : myReadyJobs[theLevel]) {
        const QVector<RVResourceSlot *> &slotList = ready.second->resourceSlots;
        if (std::none_of(slotList.begin(), slotList.end(),
                         [](const RVResourceSlot *slot) { return slot->holders > 0; }))
            return ready.second;
    }
    return nullptr;
}

RVBackgroundJobEntry *RVBackgroundJobManager::runnableAwaited(RVBackgroundJob *theAwaited) const
{
    // The job this thread waits for works on behalf of its stack: on what the stack holds
    // it neither waits for holders nor queues behind jobs that cannot run before it anyway.
    RVBackgroundJobEntry *entry = theAwaited ? myWaitingJobs.value(theAwaited) : nullptr;
    if (!entry)
        return nullptr;
    for (const RVResourceSlot *slot : qAsConst(entry->resourceSlots)) {
        if (heldByThisThread(slot) == 0 && (slot->holders > 0 || slot->waiting.front() != entry))
            return nullptr;
    }
    return entry;
}

RVBackgroundJobEntry *RVBackgroundJobManager::chooseJob() const
{
    // The walk of the queue in order, done per effective priority: the first runnable job
    // of priority 3 wins unless a job of priority 4 comes before it; otherwise the first
    // runnable job of the highest priority.
    RVBackgroundJobEntry *atOnce = firstRunnable(theTakeAtOnceLevel);
    RVBackgroundJobEntry *top = firstRunnable(theTopLevel);
    if (atOnce && (!top || atOnce->position < top->position))
        return atOnce;
    if (top)
        return top;
    for (int level = theTakeAtOnceLevel - 1; level >= 0; --level) {
        if (RVBackgroundJobEntry *entry = firstRunnable(level))
            return entry;
    }
    return nullptr;
}

RVBackgroundJob *RVBackgroundJobManager::mostImportantJob() const
{
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    RVBackgroundJobEntry *entry = chooseJob();
    return entry ? entry->job : nullptr;
}

RVBackgroundJobEntry *RVBackgroundJobManager::takeMostImportantJob(RVBackgroundJob *theAwaited)
{
    if (!myWaitingSemaphore.tryAcquire(1, thePermitWaitMs))
        return nullptr;
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    return takeWithPermit(theAwaited);
}

RVBackgroundJobEntry *RVBackgroundJobManager::takeWithPermit(RVBackgroundJob *theAwaited)
{
    RVBackgroundJobEntry *entry = runnableAwaited(theAwaited);
    if (!entry)
        entry = chooseJob();
    if (!entry) {
        // Nothing runnable: park the permit until a job finishes.
        if (mySurplusPermits > 0)
            --mySurplusPermits;
        else
            myBlockedSemaphore.release();
        return nullptr;
    }
    leaveQueue(entry);
    for (RVResourceSlot *slot : qAsConst(entry->resourceSlots))
        ++slot->holders;
    ++myRunningCount;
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
    const bool outermost = heldStack().size() == 1 && thePoolThread && thePoolThread->myManager == this;
    do {
        entry->job->runAndRelease(1);
        entry = setJobFinished(entry, outermost && !thePoolThread->finished());
    } while (entry);
    return true;
}

RVBackgroundJobEntry *RVBackgroundJobManager::setJobFinished(RVBackgroundJobEntry *theEntry, bool theTakeNext)
{
    RVBackgroundJobEntry *next = nullptr;
    int freed;
    {
        std::unique_lock<std::recursive_mutex> lock(classMutex());
        freed = releaseHold(theEntry);
        --myRunningCount;
        unregisterPriorities(theEntry);
        if (theTakeNext && (freed > 0 || myWaitingSemaphore.tryAcquire())) {
            if (freed > 0)
                --freed;
            next = takeWithPermit();
        }
    }
    // Woken threads should not find the mutex still held.
    if (freed > 0)
        myWaitingSemaphore.release(freed);
    delete theEntry;
    return next;
}

int RVBackgroundJobManager::releaseHold(RVBackgroundJobEntry *theEntry)
{
    heldStack().removeOne(theEntry);
    for (RVResourceSlot *slot : qAsConst(theEntry->resourceSlots))
        --slot->holders;
    return takeParkedPermitsFor(theEntry);
}

int RVBackgroundJobManager::takeParkedPermitsFor(const RVBackgroundJobEntry *theEntry)
{
    // Only the first waiting job on a resource that nobody holds any more can have become
    // runnable: wake one examination for each, not every parked thread.
    int candidates = 0;
    for (const RVResourceSlot *slot : theEntry->resourceSlots) {
        if (slot->holders == 0 && !slot->waiting.empty())
            ++candidates;
    }
    const int parked = qMin(candidates, myBlockedSemaphore.available());
    return parked > 0 && myBlockedSemaphore.tryAcquire(parked) ? parked : 0;
}

void RVBackgroundJobManager::releaseBlockedResources()
{
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    const int parked = myBlockedSemaphore.available();
    if (parked > 0 && myBlockedSemaphore.tryAcquire(parked))
        myWaitingSemaphore.release(parked);
}

void RVBackgroundJobManager::forgetWaitingJob(RVBackgroundJob *theJob)
{
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    RVBackgroundJobManager *manager = theJob->myWaitingIn;
    if (!manager)
        return;
    RVBackgroundJobEntry *entry = manager->myWaitingJobs.value(theJob);
    manager->leaveQueue(entry);
    manager->unregisterPriorities(entry);
    // Take back the permit the job brought, so idle threads do not examine in vain.
    if (!manager->myWaitingSemaphore.tryAcquire() && !manager->myBlockedSemaphore.tryAcquire())
        ++manager->mySurplusPermits;
    manager->releaseBlockedResources();
    theJob->myHolds.deref();
    delete entry;
}

bool RVBackgroundJobManager::canRunNow(const RVResourceIDSet &theResources) const
{
    const bool stackHeld = !heldStack().isEmpty();
    bool all = true;
    bool conflict = false;
    for (const RVResourceID &id : theResources) {
        const RVResourceSlot *slot = myResourceSlots.value(id);
        if (stackHeld && slot && heldByThisThread(slot) > 0)
            continue;
        all = false;
        conflict = conflict || (slot && (slot->holders > 0 || !slot->waiting.empty()));
    }
    return (stackHeld && all) || !conflict;
}

bool RVBackgroundJobManager::canExecuteJobNow(RVBackgroundJob *theJob) const
{
    const RVResourceIDSet resources = theJob->resources();
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    return canRunNow(resources);
}

bool RVBackgroundJobManager::runNowIfFree(RVBackgroundJob *theJob)
{
    const RVResourceIDSet resources = theJob->resources();
    RVBackgroundJobEntry *entry;
    int freed;
    {
        // The check and the hold are one step, so that no other job on these resources
        // starts while this one runs outside the queue.
        std::unique_lock<std::recursive_mutex> lock(classMutex());
        if (!canRunNow(resources))
            return false;
        entry = new RVBackgroundJobEntry {theJob, levelOf(theJob->priority()), {}, 0, -1};
        for (const RVResourceID &id : resources) {
            RVResourceSlot *slot = slotFor(id);
            ++slot->holders;
            entry->resourceSlots.append(slot);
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
        std::unique_lock<std::recursive_mutex> lock(classMutex());
        freed = releaseHold(entry);
        --myInlineRuns;
        for (RVResourceSlot *slot : qAsConst(entry->resourceSlots))
            dropSlotIfUnused(slot);
    }
    if (freed > 0)
        myWaitingSemaphore.release(freed);
    delete entry;
    return true;
}

void RVBackgroundJobManager::enforceASAPExecution(RVBackgroundJob *theJob)
{
    if (!theJob)
        return;
    int fruitless = 0;
    while (!theJob->isFinished()) {
        // A thread that holds resources helps, or the job it waits for might wait on it.
        if (heldStack().isEmpty() && !inBackgroundThread()) {
            msleep(theCallerPollMs);
            continue;
        }
        if (doOneThing(theJob))
            continue;
        if (++fruitless > theFruitlessHelpLimit) {
            releaseBlockedResources();
            fruitless = 0;
        }
    }
}

RVBackgroundJobPriority
RVBackgroundJobManager::highestPriorityForResources(const RVResourceIDSet &theResources,
                                                    const RVBackgroundJobPriority &theDefaultPriority) const
{
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    int highest = -1;
    for (const RVResourceID &id : theResources) {
        if (const RVResourceSlot *slot = myResourceSlots.value(id))
            highest = qMax(highest, slot->highestPriority());
    }
    return highest < 0 ? theDefaultPriority : RVBackgroundJobPriority(highest);
}

bool RVBackgroundJobManager::hasConflictWithCurrentResources(const RVResourceIDSet &theResources) const
{
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    for (const RVResourceID &id : theResources) {
        const RVResourceSlot *slot = myResourceSlots.value(id);
        if (slot && (slot->holders > 0 || !slot->waiting.empty()))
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
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    return myRunningCount;
}

int RVBackgroundJobManager::countWaitingJobs() const
{
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    return myWaitingJobs.size();
}

void RVBackgroundJobManager::waitUntilNoJobIsWaiting() const
{
    while (!isNoJobWaiting())
        msleep(theIdlePollMs);
}

void RVBackgroundJobManager::waitUntilNoJobIsWaitingOrRunning(int theSeconds) const
{
    QElapsedTimer timer;
    timer.start();
    forever {
        {
            std::unique_lock<std::recursive_mutex> lock(classMutex());
            if (myWaitingJobs.isEmpty() && myRunningCount == 0)
                return;
        }
        if (theSeconds > 0 && timer.elapsed() / 1000.0 > theSeconds)
            return;
        msleep(theIdlePollMs);
    }
}

QMap<RVBackgroundJobPriority, int> RVBackgroundJobManager::queueLengths() const
{
    std::unique_lock<std::recursive_mutex> lock(classMutex());
    QMap<RVBackgroundJobPriority, int> lengths;
    for (int level = 0; level < theLevels; ++level) {
        if (myWaitingByPriority[level] > 0)
            lengths.insert(RVBackgroundJobPriority(level), myWaitingByPriority[level]);
    }
    return lengths;
}

void RVBackgroundJobManager::suspendQueue()
{
    classMutex().lock();
    ++theSuspensions;
    myQueueSuspended = true;
}

void RVBackgroundJobManager::resumeQueue()
{
    if (theSuspensions == 0) {
        qWarning() << "RVBackgroundJobManager::resumeQueue --"
                   << "the queue was not suspended by this thread";
        return;
    }
    if (--theSuspensions == 0)
        myQueueSuspended = false;
    classMutex().unlock();
}

void RVBackgroundJobManager::msleep(unsigned int theMilliseconds) const
{
    RVPlatformIndependent::instance()->msleep(theMilliseconds);
}
