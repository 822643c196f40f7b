/*
 * Hands a photo's bitmap to the photo's retriever, which is fetched from the cache manager only
 * when the job runs, and reports the photo's resources as the job's own.
 */
#include "foto/cache/RVBackgroundJobStoreDrawable.h"

#include "foto/cache/RVFotoCacheManager.h"

RVBackgroundJobStoreDrawable::RVBackgroundJobStoreDrawable(const RVFoto &theFoto, const RVDrawable &theDrawable,
                                                           RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
    , myFoto(theFoto)
    , myDrawable(theDrawable)
{
}

RVResourceIDSet RVBackgroundJobStoreDrawable::resources() const
{
    return myFoto.resources();
}

void RVBackgroundJobStoreDrawable::doStuff()
{
    RVFotoRetriever retriever = RVFotoCacheManager::instance()->retriever(myFoto);
    retriever.storeDrawable(myDrawable);
    // The pixels go with the work done, not with the job's deletion.
    myDrawable = RVDrawable();
}
