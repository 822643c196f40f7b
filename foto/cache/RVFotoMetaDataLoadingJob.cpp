/*
 * Runs the metadata load of one photo as a background job and leaves the result in the cache
 * manager's metadata cache.
 */
#include "foto/cache/RVFotoMetaDataLoadingJob.h"

#include "foto/cache/RVFotoCacheManager.h"

namespace {
const RVResourceID::RVResourceIDBlockState BLOCKING_STATE = 1;
}

RVFotoMetaDataLoadingJob::RVFotoMetaDataLoadingJob(const RVFoto &theFoto, RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
    , myFoto(theFoto)
{
}

RVResourceIDSet RVFotoMetaDataLoadingJob::resources() const
{
    RVResourceIDSet result;
    // Of two ids A and B, where A has the blocking state, only B is claimed.
    for (const RVResourceID &id : myFoto.resources())
        if (!id.hasBlockingState(BLOCKING_STATE))
            result.insert(id);
    return result;
}

void RVFotoMetaDataLoadingJob::doStuff()
{
    RVFotoCacheManager::instance()->loadAndInsertMetaData(myFoto);
}
