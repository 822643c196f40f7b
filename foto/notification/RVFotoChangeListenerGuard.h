#pragma once

#include "rvfoto_export.h"

#include <atomic>
#include <mutex>

class RVFotoChangeListener;
class RVFotoEvent;

/*
 * What the dispatcher keeps of a listener instead of the bare pointer. A worker may
 * dispatch while the listener's own thread destroys it: the dispatch holds the guard
 * around the call, and the listener's destructor takes the guard and clears it before it
 * goes. Recursive, so a handler that deletes its own listener does not lock itself out.
 */
class RVFOTO_EXPORT RVFotoChangeListenerGuard
{
public:
    explicit RVFotoChangeListenerGuard(RVFotoChangeListener *theListener);

    RVFotoChangeListenerGuard(const RVFotoChangeListenerGuard &) = delete;
    RVFotoChangeListenerGuard &operator=(const RVFotoChangeListenerGuard &) = delete;

    /// Hands the event to the listener when it still exists.
    void deliver(RVFotoEvent *theEvent);
    /// Called by the listener's destructor: no delivery reaches it after this returns.
    void retire();
    bool isAlive() const;

private:
    std::recursive_mutex myMutex;
    // Read without the mutex when the dispatcher matches dead entries.
    std::atomic<RVFotoChangeListener *> myListener;
};
