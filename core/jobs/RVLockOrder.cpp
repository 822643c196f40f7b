/*
 * Keeps the calling thread's deepest lock level in a thread-local. Each Scope raises it and
 * restores the previous one at its end, so Scopes must end in reverse order.
 */
#include "core/jobs/RVLockOrder.h"

#include <QtGlobal>

namespace {
thread_local RVLockOrder::Level ourHeld = RVLockOrder::NONE;
}

RVLockOrder::Scope::Scope(Level theLevel)
    : myPrevious(ourHeld)
{
    Q_ASSERT_X(mayTake(theLevel), "RVLockOrder::Scope", "locks taken against their order");
    ourHeld = theLevel;
}

RVLockOrder::Scope::~Scope()
{
    ourHeld = myPrevious;
}

RVLockOrder::Level RVLockOrder::heldLevel()
{
    return ourHeld;
}

bool RVLockOrder::mayTake(Level theLevel)
{
    // With level 3 held, 4 may be taken but another 3 may not.
    return theLevel > ourHeld;
}
