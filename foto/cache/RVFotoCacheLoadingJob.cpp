/*
 * Carries a photo, size and key to a job run, where the cache manager loads the drawable and files
 * it.
 */
#include "foto/cache/RVFotoCacheLoadingJob.h"

#include "foto/cache/RVFotoCacheManager.h"

RVFotoCacheLoadingJob::RVFotoCacheLoadingJob(const RVFoto &theFoto, const QSize &theSize, const RVFotoCacheKey &theKey,
                                             RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
    , myFoto(theFoto)
    , mySize(theSize)
    , myKey(theKey)
{
}

RVResourceIDSet RVFotoCacheLoadingJob::resources() const
{
    return myFoto.resources();
}

void RVFotoCacheLoadingJob::doStuff()
{
    // Kept so that loaded() can hand it out after the run.
    myLoaded = RVFotoCacheManager::instance()->loadAndInsertDrawable(myFoto, mySize, myKey);
}
