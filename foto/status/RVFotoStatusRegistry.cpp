#include "foto/status/RVFotoStatusRegistry.h"

#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"

RVFotoStatusRegistry *RVFotoStatusRegistry::instance()
{
    // Never deleted: its handles must end before the photo registry's, which never ends.
    static RVFotoStatusRegistry *theRegistry = new RVFotoStatusRegistry;
    return theRegistry;
}

RVFotoStatus &RVFotoStatusRegistry::entryLocked(const RVFoto &theFoto) const
{
    auto found = myStatuses.find(theFoto);
    if (found == myStatuses.end())
        found = myStatuses.insert(theFoto, RVFotoStatus());
    return found.value();
}

RVFotoStatus RVFotoStatusRegistry::status(const RVFoto &theFoto) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return entryLocked(theFoto);
}

RVFotoManifestationStatus RVFotoStatusRegistry::manifestationStatus(const RVFoto &theFoto) const
{
    if (!theFoto.isValid())
        return MANIFESTATION_NONE;
    std::lock_guard<std::mutex> lock(myMutex);
    return entryLocked(theFoto).manifestationStatus();
}

void RVFotoStatusRegistry::setManifestationStatus(const RVFoto &theFoto, RVFotoManifestationStatus theStatus)
{
    if (!theFoto.isValid())
        return;
    std::lock_guard<std::mutex> lock(myMutex);
    entryLocked(theFoto).setManifestationStatus(theStatus);
}

bool RVFotoStatusRegistry::isManifestated(const RVFoto &theFoto) const
{
    if (!theFoto.isValid())
        return false;
    std::lock_guard<std::mutex> lock(myMutex);
    return entryLocked(theFoto).isManifestated();
}

bool RVFotoStatusRegistry::isWaitingForManifestation(const RVFoto &theFoto) const
{
    if (!theFoto.isValid())
        return false;
    std::lock_guard<std::mutex> lock(myMutex);
    return entryLocked(theFoto).isWaitingForManifestation();
}

bool RVFotoStatusRegistry::bitmapDataBroken(const RVFoto &theFoto) const
{
    if (!theFoto.isValid())
        return true;
    std::lock_guard<std::mutex> lock(myMutex);
    return entryLocked(theFoto).bitmapDataBroken();
}

void RVFotoStatusRegistry::setBitmapDataBroken(const RVFoto &theFoto, bool theBroken)
{
    if (!theFoto.isValid())
        return;
    std::lock_guard<std::mutex> lock(myMutex);
    entryLocked(theFoto).setBitmapDataBroken(theBroken);
}

RVFoto RVFotoStatusRegistry::unmodifiedSource(const RVFoto &theFoto) const
{
    return RVFotoParentChildRelationshipRegistry::instance()->source(theFoto, RELATIONSHIP_ONE_TO_ONE_COPY);
}

void RVFotoStatusRegistry::setPreferUseABK(const RVFoto &theFoto, const RVDecision &theDecision)
{
    // The source is found before the lock: the relationship registry is never taken under it.
    const RVFoto source = unmodifiedSource(theFoto);
    std::lock_guard<std::mutex> lock(myMutex);
    entryLocked(source).setPreferUseABK(theDecision);
}

RVDecision RVFotoStatusRegistry::preferUseABK(const RVFoto &theFoto) const
{
    const RVFoto source = unmodifiedSource(theFoto);
    std::lock_guard<std::mutex> lock(myMutex);
    return entryLocked(source).preferUseABK();
}
