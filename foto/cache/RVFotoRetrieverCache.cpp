/*
 * Keeps one retriever per recently used photo in a QCache, each access under the mutex. No change
 * events are filed here, so the plain ordered locker is enough.
 */
#include "foto/cache/RVFotoRetrieverCache.h"

#include "core/jobs/RVOrderedLocker.h"

RVFotoRetrieverCache::RVFotoRetrieverCache(int theMaximum)
    : myCache(theMaximum)
{
}

RVFotoRetrieverCache::~RVFotoRetrieverCache() = default;

qint64 RVFotoRetrieverCache::maximumCacheSize() const
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RETRIEVER_CACHE);
    return myCache.maxCost();
}

qint64 RVFotoRetrieverCache::currentCacheSize() const
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RETRIEVER_CACHE);
    return myCache.totalCost();
}

void RVFotoRetrieverCache::clearCache()
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RETRIEVER_CACHE);
    myCache.clear();
}

void RVFotoRetrieverCache::remove(const RVFoto &theFoto)
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RETRIEVER_CACHE);
    myCache.remove(theFoto);
}

RVFotoRetriever RVFotoRetrieverCache::retriever(const RVFoto &theFoto)
{
    // Held while the retriever is made, so two threads asking for one photo do not both make it.
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RETRIEVER_CACHE);
    // A hit also marks the entry as recently used.
    if (const RVFotoRetriever *cached = myCache.object(theFoto))
        return *cached;
    auto *made = new RVFotoRetriever(theFoto.createRetriever());
    // Copied before filing: with a maximum of 0 the cache deletes it at once.
    const RVFotoRetriever result = *made;
    myCache.insert(theFoto, made, 1);
    return result;
}

void RVFotoRetrieverCache::invalidate(const RVFoto &theFoto)
{
    remove(theFoto);
}

void RVFotoRetrieverCache::setMaximumCacheSize(int theMaximum)
{
    RVOrderedLocker locker(myMutex, RVLockOrder::FOTO_RETRIEVER_CACHE);
    // A lower maximum evicts the least recently used entries at once: with 1000 filed, a maximum
    // of 400 leaves the latest 400.
    myCache.setMaxCost(theMaximum);
}
