/*
 * Keeps a table from photos to listener guards and sends events through it. The specific dispatch
 * methods build an event on the stack and pass it to dispatchEvent(), which copies the photo's
 * guards under the mutex and delivers after releasing it. Wherever the mutex is taken, the lock
 * order scope is opened first.
 */
#include "foto/notification/RVFotoChangeDispatcher.h"

#include "core/jobs/RVLockOrder.h"
#include "foto/notification/RVFotoChangeListener.h"
#include "foto/notification/RVFotoChangeListenerGuard.h"
#include "foto/notification/RVFotoEvent.h"
#include "foto/notification/RVFotoEventNewBitmap.h"
#include "foto/notification/RVFotoEventReplaceFoto.h"
#include "foto/notification/RVFotoEventUsageChanged.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"

namespace {
const int RESERVED_ENTRIES = 10000;
}

RVFotoChangeDispatcher::RVFotoChangeDispatcher()
{
    myListeners.reserve(RESERVED_ENTRIES);
}

RVFotoChangeDispatcher::~RVFotoChangeDispatcher() = default;

RVFotoChangeDispatcher *RVFotoChangeDispatcher::instance()
{
    // Never deleted: pool threads may still dispatch while the process ends.
    static RVFotoChangeDispatcher *theInstance = new RVFotoChangeDispatcher;
    return theInstance;
}

void RVFotoChangeDispatcher::add(const RVFoto &theFoto, const QPointer<RVFotoChangeListener> &theListener)
{
    if (!theListener)
        return;
    RVLockOrder::Scope scope(RVLockOrder::FOTO_CHANGE_DISPATCHER);
    std::lock_guard<std::mutex> lock(myMutex);
    // A listener added twice for one photo gets each of its events twice, until one remove() takes
    // out both entries.
    myListeners.insert(theFoto, theListener->guard());
}

void RVFotoChangeDispatcher::remove(const RVFoto &theFoto, const QPointer<RVFotoChangeListener> &theListener)
{
    // An empty guard switches the loop below to its other mode, in which it drops the entries
    // whose guard has been retired.
    const Guard wanted = theListener ? theListener->guard() : Guard();
    RVLockOrder::Scope scope(RVLockOrder::FOTO_CHANGE_DISPATCHER);
    std::lock_guard<std::mutex> lock(myMutex);
    auto it = myListeners.find(theFoto);
    // Entries with equal keys are adjacent in a QMultiHash, so the walk may stop at the first
    // other key.
    while (it != myListeners.end() && it.key() == theFoto) {
        const bool matches = wanted ? it.value() == wanted : !it.value()->isAlive();
        it = matches ? myListeners.erase(it) : std::next(it);
    }
}

void RVFotoChangeDispatcher::remove(const QPointer<RVFotoChangeListener> &theListener)
{
    if (!theListener)
        return;
    const Guard wanted = theListener->guard();
    RVLockOrder::Scope scope(RVLockOrder::FOTO_CHANGE_DISPATCHER);
    std::lock_guard<std::mutex> lock(myMutex);
    // The table has no index by listener, so this visits the entries of all photos.
    for (auto it = myListeners.begin(); it != myListeners.end();)
        it = it.value() == wanted ? myListeners.erase(it) : std::next(it);
}

void RVFotoChangeDispatcher::dispatchEvent(RVFotoEvent *theEvent) const
{
    QList<Guard> receivers;
    {
        RVLockOrder::Scope scope(RVLockOrder::FOTO_CHANGE_DISPATCHER);
        std::lock_guard<std::mutex> lock(myMutex);
        // The copied shared pointers keep the guards alive without the lock. A listener removed
        // after this point may still get the event; one destroyed by then does not, as its guard
        // is retired.
        receivers = myListeners.values(theEvent->foto());
    }
    for (const Guard &guard : qAsConst(receivers))
        guard->deliver(theEvent);
}

void RVFotoChangeDispatcher::dispatchNewAvailableBitmap(const RVFoto &theFoto, const QSize &theSize) const
{
    RVFotoEventNewBitmap event(theFoto, theSize);
    dispatchEvent(&event);
}

void RVFotoChangeDispatcher::dispatchMetadataAvailable(const RVFoto &theFoto) const
{
    RVFotoEvent event(RVFotoEvent::METADATA_AVAILABLE, theFoto);
    dispatchEvent(&event);
}

void RVFotoChangeDispatcher::dispatchFotoReplacement(const RVFoto &theFoto, const RVFoto &theChild) const
{
    RVFotoEventReplaceFoto event(theFoto, theChild);
    dispatchEvent(&event);
}

void RVFotoChangeDispatcher::dispatchFotoUsageChanged(const RVFoto &theFoto, bool theWasAdded) const
{
    // With A the parent of B and B the parent of C, a change of C is announced on A, and listeners
    // of C alone hear nothing. A photo without a parent is its own root.
    const RVFoto root = RVFotoParentChildRelationshipRegistry::instance()->source(theFoto, RELATIONSHIP_ANY);
    RVFotoEventUsageChanged event(root, theWasAdded);
    dispatchEvent(&event);
}

int RVFotoChangeDispatcher::countListeners(const RVFoto &theFoto) const
{
    RVLockOrder::Scope scope(RVLockOrder::FOTO_CHANGE_DISPATCHER);
    std::lock_guard<std::mutex> lock(myMutex);
    return myListeners.count(theFoto);
}
