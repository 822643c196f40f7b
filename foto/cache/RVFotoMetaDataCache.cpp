/*
 * Keeps recently used metadata in a QCache behind a recursive mutex. A request first finds the
 * photo that provides the data, then reads the cache and, on a miss, loads through the manager's
 * retriever and files the result. Methods lock again inside one another, which the recursive mutex
 * allows. Each filed value is announced through RVFotoCacheNotices, whose events wait until the
 * thread holds no cache lock.
 */
#include "foto/cache/RVFotoMetaDataCache.h"

#include "core/jobs/RVBackgroundJobDisposal.h"
#include "foto/cache/RVBackgroundJobStoreMetaData.h"
#include "foto/cache/RVFotoCacheLocker.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/cache/RVFotoMetaDataLoadingJob.h"
#include "foto/retrievers/RVFotoRetriever.h"
#include "foto/retrievers/RVFotoRetrieverMetaData.h"
#include "imageloader/metadata/RVExiv2Toolkit.h"

#include <memory>

namespace {
// Counts photos, as insert() gives each entry a cost of 1.
const int MAXIMUM_ENTRIES = 1000;
}

RVFotoMetaDataCache::RVFotoMetaDataCache()
    : myCache(MAXIMUM_ENTRIES)
{
    // Registers the system's XMP namespace once for the whole process.
    RVExiv2Toolkit::initialize();
}

RVFotoMetaDataCache::~RVFotoMetaDataCache() = default;

qint64 RVFotoMetaDataCache::maximumCacheSize() const
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_METADATA_CACHE);
    return myCache.maxCost();
}

qint64 RVFotoMetaDataCache::currentCacheSize() const
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_METADATA_CACHE);
    return myCache.totalCost();
}

void RVFotoMetaDataCache::clearCache()
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_METADATA_CACHE);
    myCache.clear();
}

// The lock is kept across miss, load and second read, so another thread asking here for the same
// photo waits and then finds the entry instead of loading it again.
RVFotoMetaData RVFotoMetaDataCache::metaData(const RVFoto &theFoto)
{
    if (!theFoto.isValid())
        return RVFotoMetaData();
    // Resolved before the lock is taken, so this method does not ask the registries under it.
    const RVFoto provider = dataProvidingFoto(theFoto);
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_METADATA_CACHE);
    RVFotoMetaData result = readMetaDataFromCache(provider);
    if (!result.isValid()) {
        loadAndInsertMetaData(provider);
        // Read back because loadAndInsertMetaData() returns nothing; after a failed load the
        // result stays invalid.
        result = readMetaDataFromCache(provider);
    }
    return result;
}

bool RVFotoMetaDataCache::contains(const RVFoto &theFoto) const
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_METADATA_CACHE);
    return myCache.contains(theFoto);
}

RVFotoMetaData RVFotoMetaDataCache::readMetaDataFromCache(const RVFoto &theFoto) const
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_METADATA_CACHE);
    // The cache owns the object and may delete it once the lock is released, so the caller gets a
    // copy.
    const RVFotoMetaData *cached = myCache.object(theFoto);
    return cached ? *cached : RVFotoMetaData();
}

RVFotoMetaData RVFotoMetaDataCache::loadMetaData(const RVFoto &theFoto)
{
    // The retriever cache takes its own lock here, inside this cache's lock when metaData() is the
    // caller; that order must not be reversed elsewhere.
    RVFotoRetriever retriever = RVFotoCacheManager::instance()->retriever(theFoto);
    const std::unique_ptr<RVFotoRetrieverMetaData> source(retriever.retrieveMetaData());
    return source ? source->metaData() : RVFotoMetaData();
}

void RVFotoMetaDataCache::loadAndInsertMetaData(const RVFoto &theFoto)
{
    const RVFotoMetaData loaded = loadMetaData(theFoto);
    // Not filed when unreadable, so the next request reads again.
    if (loaded.isValid())
        insert(theFoto, loaded);
}

void RVFotoMetaDataCache::storeMetaData(const RVFoto &theFoto, const RVFotoMetaData &theMetaData,
                                        RVBackgroundJobPriority thePriority)
{
    // Filed first, so that readers see the new value before the job has written it.
    insert(theFoto, theMetaData);
    RVBackgroundJobDisposal::scheduleAndDelete(new RVBackgroundJobStoreMetaData(theFoto, theMetaData, thePriority));
}

void RVFotoMetaDataCache::scheduleLoadingJob(const RVFoto &theFoto) const
{
    RVFotoMetaDataLoadingJob job(theFoto, RVBackgroundJobPriorityImmediate);
    // An immediate job is finished when schedule() returns.
    job.schedule();
    // The job is a local object, so nothing may still use it when this function returns.
    job.waitUntilReleased();
}

void RVFotoMetaDataCache::invalidate(const RVFoto &theFoto)
{
    remove(theFoto);
}

void RVFotoMetaDataCache::remove(const RVFoto &theFoto)
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_METADATA_CACHE);
    myCache.remove(theFoto);
}

void RVFotoMetaDataCache::setMaximumCacheSize(int theMaximum)
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_METADATA_CACHE);
    myCache.setMaxCost(theMaximum);
}

RVFoto RVFotoMetaDataCache::dataProvidingFoto(const RVFoto &theFoto) const
{
    return RVFotoCacheManager::dataProvidingFoto(theFoto);
}

void RVFotoMetaDataCache::insert(const RVFoto &theFoto, const RVFotoMetaData &theMetaData)
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_METADATA_CACHE);
    // The cache takes ownership and deletes an earlier entry of the same photo.
    myCache.insert(theFoto, new RVFotoMetaData(theMetaData), 1);
    // Only queued while the lock is held; the locker sends it after unlocking.
    RVFotoCacheNotices::metadataAvailable(theFoto);
}
