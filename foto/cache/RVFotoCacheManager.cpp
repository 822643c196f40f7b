/*
 * Puts one process-wide front before three caches: metadata, retrievers and drawables. It takes no
 * lock itself, so a call that touches several caches is not one atomic step. Loads come back
 * through this object: the metadata cache asks it for a retriever, and the loading jobs call its
 * loadAndInsert methods. Dropping a photo reaches all three caches and the status registry.
 */
#include "foto/cache/RVFotoCacheManager.h"

#include "foto/cache/RVFotoMetaDataCache.h"
#include "foto/cache/RVFotoRetrieverCache.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "foto/status/RVFotoStatusRegistry.h"

namespace {
const int RETRIEVER_CACHE_ENTRIES = 1000;
// In kilobytes: 524288 / 1024 = 512 MB.
const int DRAWABLE_CACHE_KB = 524288;
} // namespace

// Runs inside the static initialisation of instance(), so neither this constructor nor those of
// the caches may call instance(); that would enter the initialisation again.
RVFotoCacheManager::RVFotoCacheManager()
    : myMetaDataCache(new RVFotoMetaDataCache)
    , myRetrieverCache(new RVFotoRetrieverCache(RETRIEVER_CACHE_ENTRIES))
    , myDrawableCache(new RVFotoCacheDrawable)
{
    setMaximumCacheSize(DRAWABLE_CACHE_KB);
    // Registered by name so that queued signals between threads can carry these types.
    qRegisterMetaType<RVFoto>("RVFoto");
    qRegisterMetaType<RVFotoList>("RVFotoList");
}

RVFotoCacheManager::~RVFotoCacheManager()
{
    delete myRetrieverCache;
    delete myMetaDataCache;
    delete myDrawableCache;
}

RVFotoCacheManager *RVFotoCacheManager::instance()
{
    // Never deleted: pool threads may still load while the process ends.
    static RVFotoCacheManager *theInstance = new RVFotoCacheManager;
    return theInstance;
}

// Climbs the chain of identical copies until a photo counts as manifestated, testing the given one
// first. If C copies B, B copies A and only A is manifestated, C yields A. When the chain ends
// without one, the given photo comes back, so a valid argument never turns into an invalid result.
RVFoto RVFotoCacheManager::dataProvidingFoto(const RVFoto &theFoto)
{
    const RVFotoStatusRegistry *status = RVFotoStatusRegistry::instance();
    const RVFotoParentChildRelationshipRegistry *relationships = RVFotoParentChildRelationshipRegistry::instance();
    RVFoto current = theFoto;
    while (current.isValid() && !status->isManifestated(current))
        current = relationships->parent(current, RELATIONSHIP_ONE_TO_ONE_COPY);
    return current.isValid() ? current : theFoto;
}

RVDrawable RVFotoCacheManager::drawable(const RVFoto &theFoto, const QSize &theSize,
                                        RVBackgroundJobPriority thePriority, RVFotoCacheResultHint *theHint)
{
    return myDrawableCache->drawable(theFoto, theSize, thePriority, theHint);
}

QSize RVFotoCacheManager::normalizeSize(const QSize &theSize) const
{
    return myDrawableCache->normalizeSize(theSize);
}

RVDrawable RVFotoCacheManager::loadAndInsertDrawable(const RVFoto &theFoto, const QSize &theSize,
                                                     const RVFotoCacheKey &theKey)
{
    return myDrawableCache->loadAndInsertDrawable(theFoto, theSize, theKey);
}

void RVFotoCacheManager::storeDrawable(const RVFoto &theFoto, const RVDrawable &theDrawable,
                                       RVBackgroundJobPriority thePriority)
{
    myDrawableCache->storeDrawable(theFoto, theDrawable, thePriority);
}

void RVFotoCacheManager::setMaximumCacheSize(int theMaximum)
{
    myDrawableCache->setMaximumCacheSize(theMaximum);
}

qint64 RVFotoCacheManager::maximumFotoCacheSize() const
{
    return myDrawableCache->maximumCacheSize();
}

qint64 RVFotoCacheManager::currentFotoCacheSize() const
{
    return myDrawableCache->currentCacheSize();
}

RVFotoMetaData RVFotoCacheManager::metaData(const RVFoto &theFoto)
{
    return myMetaDataCache->metaData(theFoto);
}

bool RVFotoCacheManager::containsMetaData(const RVFoto &theFoto) const
{
    return myMetaDataCache->contains(theFoto);
}

void RVFotoCacheManager::loadAndInsertMetaData(const RVFoto &theFoto)
{
    myMetaDataCache->loadAndInsertMetaData(theFoto);
}

void RVFotoCacheManager::storeMetaData(const RVFoto &theFoto, const RVFotoMetaData &theMetaData,
                                       RVBackgroundJobPriority thePriority)
{
    myMetaDataCache->storeMetaData(theFoto, theMetaData, thePriority);
}

// Counts entries, unlike the drawable maximum, which is in kilobytes.
void RVFotoCacheManager::setMetaDataCacheSize(int theMaximum)
{
    myMetaDataCache->setMaximumCacheSize(theMaximum);
}

RVFotoRetriever RVFotoCacheManager::retriever(const RVFoto &theFoto)
{
    return myRetrieverCache->retriever(theFoto);
}

void RVFotoCacheManager::setRetrieverCacheSize(int theMaximum)
{
    myRetrieverCache->setMaximumCacheSize(theMaximum);
}

RVFotoCacheDrawable *RVFotoCacheManager::fotoCacheDrawableMonitor() const
{
    return myDrawableCache;
}

RVCacheMonitoringInterface *RVFotoCacheManager::fotoMetaDataCacheMonitor() const
{
    return myMetaDataCache;
}

RVCacheMonitoringInterface *RVFotoCacheManager::retrieverCacheMonitor() const
{
    return myRetrieverCache;
}

// The caches are emptied in turn, so another thread can refill an earlier one before the last is
// done. Broken marks are not touched here; dropCached() clears them.
void RVFotoCacheManager::clearCache()
{
    myMetaDataCache->clearCache();
    myDrawableCache->clearCache();
    myRetrieverCache->clearCache();
}

// May load the metadata in the calling thread, since it goes through metaData().
RVFacePositions RVFotoCacheManager::facePositions(const RVFoto &theFoto)
{
    return metaData(theFoto).facePositions();
}

// Once the relationship is changed, dataProvidingFoto() no longer climbs from the copies to this
// photo, so they are not served its new data.
void RVFotoCacheManager::invalidate(const RVFoto &theFoto)
{
    dropCached(theFoto);
    RVFotoParentChildRelationshipRegistry::instance()->changeRelationship(theFoto, RELATIONSHIP_ONE_TO_ONE_COPY,
                                                                          RELATIONSHIP_MODIFIED_COPY);
}

void RVFotoCacheManager::invalidate(const RVFotoList &theFotos)
{
    for (const RVFoto &foto : theFotos)
        dropCached(foto);
}

void RVFotoCacheManager::remove(const RVFoto &theFoto)
{
    dropCached(theFoto);
}

// Works on exactly this photo: metadata that an unwritten copy borrows are filed under its
// provider and stay there.
void RVFotoCacheManager::dropCached(const RVFoto &theFoto)
{
    myMetaDataCache->remove(theFoto);
    myDrawableCache->remove(theFoto);
    myRetrieverCache->remove(theFoto);
    // A failed read may have been passing (a file still being written).
    RVFotoStatusRegistry::instance()->setBitmapDataBroken(theFoto, false);
}
