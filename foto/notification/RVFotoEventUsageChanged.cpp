/*
 * Adds the direction of the change; the dispatcher passes the root photo as foto().
 */
#include "foto/notification/RVFotoEventUsageChanged.h"

RVFotoEventUsageChanged::RVFotoEventUsageChanged(const RVFoto &theFoto, bool theWasAdded)
    : RVFotoEvent(USAGE_CHANGED, theFoto)
    , myWasAdded(theWasAdded)
{
}

bool RVFotoEventUsageChanged::wasAdded() const
{
    return myWasAdded;
}
