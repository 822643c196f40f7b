#pragma once

#include "core/jobs/RVLockOrder.h"

#include <mutex>
#include <optional>

/*
 * Locks a recursive mutex with its lock-order level: the first entry on a thread is
 * checked against RVLockOrder, a recursive re-entry (the thread's deepest level is this
 * one already) is not.
 */
class RVOrderedLocker
{
public:
    RVOrderedLocker(std::recursive_mutex &theMutex, RVLockOrder::Level theLevel)
        : myMutex(theMutex)
    {
        if (RVLockOrder::heldLevel() != theLevel)
            myScope.emplace(theLevel);
        myMutex.lock();
    }

    ~RVOrderedLocker() { myMutex.unlock(); }

    RVOrderedLocker(const RVOrderedLocker &) = delete;
    RVOrderedLocker &operator=(const RVOrderedLocker &) = delete;

private:
    std::recursive_mutex &myMutex;
    // Declared after the mutex reference; destroyed after the unlock in the destructor's body.
    std::optional<RVLockOrder::Scope> myScope;
};
