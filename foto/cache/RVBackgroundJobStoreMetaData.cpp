/*
 * Keeps the metadata as a member until the job runs, then passes the photo's retriever a pointer
 * to it, which is valid only as long as the job lives.
 */
#include "foto/cache/RVBackgroundJobStoreMetaData.h"

#include "foto/cache/RVFotoCacheManager.h"

RVBackgroundJobStoreMetaData::RVBackgroundJobStoreMetaData(const RVFoto &theFoto, const RVFotoMetaData &theMetaData,
                                                           RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
    , myFoto(theFoto)
    , myMetaData(theMetaData)
{
}

RVResourceIDSet RVBackgroundJobStoreMetaData::resources() const
{
    return myFoto.resources();
}

void RVBackgroundJobStoreMetaData::doStuff()
{
    RVFotoRetriever retriever = RVFotoCacheManager::instance()->retriever(myFoto);
    retriever.storeMetaData(&myMetaData);
}
