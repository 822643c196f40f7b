/*
 * Loops over the manager's jobs, one at a time, until the finished flag is set. The flag is read
 * only between jobs, so a running job ends first. resources() and blocks() read the job stack
 * under the manager's class mutex, which the caller must not hold already.
 */
#include "core/jobs/RVBackgroundJobThread.h"

#include "core/jobs/RVBackgroundJobEntry_p.h"
#include "core/jobs/RVBackgroundJobManager.h"

RVBackgroundJobThread::RVBackgroundJobThread(RVBackgroundJobManager *theManager)
    : myManager(theManager)
    , myFinished(0)
    , myStopped(0)
{
    setObjectName(QStringLiteral("Background Job Thread"));
}

RVBackgroundJobThread::~RVBackgroundJobThread() = default;

void RVBackgroundJobThread::run()
{
    myManager->enterPoolThread(this);
    while (!finished())
        doOneThing();
    // The thread's last write: its release pairs with the acquire in waitUntilStopped(), so
    // whoever sees it also sees everything written before.
    myStopped.storeRelease(1);
}

void RVBackgroundJobThread::waitUntilStopped()
{
    wait();
    // QThread::wait() synchronises inside Qt, where ThreadSanitizer does not look.
    while (!myStopped.loadAcquire())
        yieldCurrentThread();
}

bool RVBackgroundJobThread::doOneThing()
{
    return myManager->doOneThing();
}

RVResourceIDSet RVBackgroundJobThread::resources() const
{
    std::lock_guard<std::mutex> lock(RVBackgroundJobManager::classMutex());
    RVResourceIDSet held;
    for (const RVBackgroundJobEntry *entry : myJobStack) {
        for (const RVResourceLink &link : entry->links)
            held.insert(link.slot->id);
    }
    return held;
}

bool RVBackgroundJobThread::blocks(const RVResourceIDSet &theResources) const
{
    std::lock_guard<std::mutex> lock(RVBackgroundJobManager::classMutex());
    // The ids may be spread over the stack: for {a, b}, an outer job holding a and an inner one
    // holding b together leave rest empty.
    RVResourceIDSet rest = theResources;
    for (const RVBackgroundJobEntry *entry : myJobStack) {
        for (const RVResourceLink &link : entry->links)
            rest.remove(link.slot->id);
        // Checked only after an entry, so an empty theResources gives true with a job on the stack
        // and false with none.
        if (rest.isEmpty())
            return true;
    }
    return false;
}
