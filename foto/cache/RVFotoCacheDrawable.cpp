#include "foto/cache/RVFotoCacheDrawable.h"

#include "core/jobs/RVBackgroundJobDisposal.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVBackgroundJobStoreDrawable.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheLoadingJob.h"
#include "foto/cache/RVFotoCacheLocker.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/cache/RVMicroThumbnailCache.h"
#include "foto/retrievers/RVFotoRetriever.h"
#include "foto/retrievers/RVFotoRetrieverData.h"
#include "foto/status/RVFotoStatusRegistry.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

#include <QPainter>

#include <memory>

namespace {
// Costs are counted in kilobytes, so this is the budget until setMaximumCacheSize is called.
const int INITIAL_MAXIMUM_KB = 100;
const int BROKEN_SIDE = 200;
const int BROKEN_FONT_POINTS = 48;
// remove() walks this list, so it must name every bucket normalizeSize can return, or entries of a
// removed photo would survive.
const QList<QSize> ALL_BUCKETS = {FOTO_CACHE_SIZE_THUMB, FOTO_CACHE_SIZE_MIDRES, FOTO_CACHE_SIZE_HIRES,
                                  FOTO_CACHE_SIZE_FULL};
} // namespace

const QList<QSize> RVFotoCacheDrawable::ourImportantCacheSizes = {FOTO_CACHE_SIZE_THUMB, FOTO_CACHE_SIZE_MIDRES};

RVFotoCacheDrawable::RVFotoCacheDrawable()
    : myCache(INITIAL_MAXIMUM_KB)
{
}

RVFotoCacheDrawable::~RVFotoCacheDrawable() = default;

qint64 RVFotoCacheDrawable::maximumCacheSize() const
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
    return myCache.maxCost();
}

qint64 RVFotoCacheDrawable::currentCacheSize() const
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
    return myCache.totalCost();
}

void RVFotoCacheDrawable::clearCache()
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
    myCache.clear();
}

RVDrawable RVFotoCacheDrawable::drawable(const RVFoto &theFoto, const QSize &theSize,
                                         RVBackgroundJobPriority thePriority, RVFotoCacheResultHint *theHint)
{
    RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    RVDrawable result;
    if (theFoto.isValid()) {
        // A copy not yet written is looked up under its source, so both share one entry and one
        // pending load.
        const RVFoto provider = dataProvidingFoto(theFoto);
        const QSize bucket = normalizeSize(theSize);
        const RVFotoCacheKey key(provider, bucket);
        const bool exact = thePriority == ourExactSizePriority;
        const QSize loadSize = exact ? theSize : bucket;
        // The exact-size value is replaced by the immediate priority here, before any job is
        // created with it.
        const RVBackgroundJobPriority priority = exact ? RVBackgroundJobPriorityImmediate : thePriority;
        if (!exact)
            result = getObject(lookupKey(theFoto, provider, bucket));
        if (result.isNull() && priority == RVBackgroundJobPriorityImmediate) {
            // The answer is the job's own: a failed load of another photo empties the whole
            // cache, maybe between this load's filing and a look-up here.
            RVFotoCacheLoadingJob job(theFoto, loadSize, key, priority);
            // The job lives on the stack, so the wait must end before this block does, and
            // loaded() is read only after it.
            job.schedule();
            job.waitUntilReleased();
            result = job.loaded();
        } else if (result.isNull()) {
            bool schedule;
            {
                // Checked again here: a load may have filed the key since the miss above.
                RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
                // Test and mark happen under one lock; otherwise two threads could both miss and
                // each schedule a load of the same key.
                schedule = !myPending.contains(key) && !myCache.contains(lookupKey(theFoto, provider, bucket));
                if (schedule)
                    myPending.insert(key);
            }
            if (schedule)
                RVBackgroundJobDisposal::scheduleAndDelete(new RVFotoCacheLoadingJob(theFoto, loadSize, key, priority));
            result = getObject(lookupKey(theFoto, provider, bucket));
        }
        if (!result.isNull()) {
            // The placeholder of a failed load is filed like any bitmap, so it is reported as the
            // requested bucket too.
            hint = FOTO_CACHE_RESULT_BUCKET;
        } else if (priority != RVBackgroundJobPriorityImmediate) {
            // Exact requests became immediate above, so loadSize is a bucket here, as
            // createAlternativeSizes expects. An immediate request that failed skips this branch
            // and returns null with the hint for nothing.
            result = getAlternativeDrawable(provider, loadSize);
            hint = result.isNull() ? FOTO_CACHE_RESULT_PLACEHOLDER : FOTO_CACHE_RESULT_OTHER_SIZE;
            if (result.isNull())
                result = placeHolder();
        }
    }
    if (theHint)
        *theHint = hint;
    return result;
}

QSize RVFotoCacheDrawable::normalizeSize(const QSize &theSize) const
{
    // The longer side decides, and the buckets are tried from small to large so that the first one
    // wide enough wins; a side equal to the bucket's width still fits. A default QSize, -1 on both
    // sides, means full size.
    const int longer = qMax(theSize.width(), theSize.height());
    if (longer < 0)
        return FOTO_CACHE_SIZE_FULL;
    for (const QSize &bucket : {FOTO_CACHE_SIZE_THUMB, FOTO_CACHE_SIZE_MIDRES, FOTO_CACHE_SIZE_HIRES})
        if (bucket.width() >= longer)
            return bucket;
    return FOTO_CACHE_SIZE_FULL;
}

RVDrawable RVFotoCacheDrawable::loadAndInsertDrawable(const RVFoto &theFoto, const QSize &theSize,
                                                      const RVFotoCacheKey &theKey)
{
    RVFotoStatusRegistry *status = RVFotoStatusRegistry::instance();
    // Read before the load, so that a failure is judged by the state in which the load began.
    const bool waiting = status->isWaitingForManifestation(theFoto);
    const RVDrawable loaded = loadFoto(theFoto, theSize);
    // A placeholder tells about this photo only: a failed copy must not mark its intact
    // source; real pixels stand for the source only while the copy is not written.
    const bool broken = status->bitmapDataBroken(theFoto);
    // Asked after the load: if the copy has been written meanwhile, it provides its own data and
    // the pixels are filed under its own key.
    const bool servedFromSource = !broken && dataProvidingFoto(theFoto) != theFoto;
    if (broken && waiting) {
        // Its file is still to come (asked for before its copy job ran): nothing is broken
        // yet, and a later request reads it.
        status->setBitmapDataBroken(theFoto, false);
        RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
        // The mark must go on this path too, or no later background request could schedule a load
        // of this key.
        myPending.remove(theKey);
        return RVDrawable();
    }
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
    // Unmarking and filing share one lock, so the check in drawable() cannot find the key neither
    // pending nor cached and start a second load.
    myPending.remove(theKey);
    insert(servedFromSource ? theKey : RVFotoCacheKey(theFoto, normalizeSize(theSize)), loaded);
    RVFotoCacheNotices::newAvailableBitmap(theFoto, theSize);
    return loaded;
}

void RVFotoCacheDrawable::storeDrawable(const RVFoto &theFoto, const RVDrawable &theDrawable,
                                        RVBackgroundJobPriority thePriority)
{
    {
        RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
        // Dropped under this lock: a micro thumbnail made again waits for the new thumbnail.
        RVMicroThumbnailCache::instance()->remove(theFoto);
        for (const QSize &bucket : ourImportantCacheSizes) {
            // Filed under theFoto itself, even if a source still provides its data; lookupKey
            // prefers this entry to the source's.
            insert(RVFotoCacheKey(theFoto, bucket),
                   bucket == FOTO_CACHE_SIZE_FULL ? theDrawable : theDrawable.scaled(bucket));
            RVFotoCacheNotices::newAvailableBitmap(theFoto, bucket);
        }
    }
    // Outside the lock: an immediate store runs here and then, and the retriever it asks
    // may reach the caches again.
    RVBackgroundJobDisposal::scheduleAndDelete(new RVBackgroundJobStoreDrawable(theFoto, theDrawable, thePriority));
}

void RVFotoCacheDrawable::remove(const RVFoto &theFoto)
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
    RVMicroThumbnailCache::instance()->remove(theFoto);
    // All buckets are dropped before the first notice goes out, so a listener that asks again at
    // once cannot pick up another old size.
    for (const QSize &bucket : ALL_BUCKETS)
        myCache.remove(RVFotoCacheKey(theFoto, bucket));
    for (const QSize &bucket : ALL_BUCKETS)
        RVFotoCacheNotices::newAvailableBitmap(theFoto, bucket);
}

void RVFotoCacheDrawable::invalidate(const RVFoto &theFoto)
{
    remove(theFoto);
}

void RVFotoCacheDrawable::setMaximumCacheSize(int theMaximum)
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
    // QCache evicts at once when the new limit is below the current total.
    myCache.setMaxCost(theMaximum);
}

RVDrawable RVFotoCacheDrawable::placeHolder()
{
    // Created on the first call and shared from then on; initialization of a local static is
    // thread-safe.
    static const RVDrawable hourglass = createPlaceHolder();
    return hourglass;
}

RVDrawable RVFotoCacheDrawable::createPlaceHolder()
{
    return RVDrawable(RVGUIWidgetsConfig::loadImageById(QStringLiteral("ico_sandglass"), 'a'));
}

RVDrawable RVFotoCacheDrawable::brokenPlaceholder(const QString &theText) const
{
    QImage image(BROKEN_SIDE, BROKEN_SIDE, QImage::Format_ARGB32);
    const QRect all(0, 0, BROKEN_SIDE, BROKEN_SIDE);
    QPainter painter(&image);
    // A new QImage has uninitialized pixels, so the whole area must be painted.
    painter.fillRect(all, Qt::white);
    painter.setPen(Qt::red);
    painter.setFont(QFont(QStringLiteral("Arial"), BROKEN_FONT_POINTS));
    painter.drawText(all, Qt::AlignCenter, theText);
    // Painting must be finished before the image is handed on.
    painter.end();
    return RVDrawable(image);
}

RVDrawable RVFotoCacheDrawable::loadFoto(const RVFoto &theFoto, const QSize &theSize)
{
    RVFotoStatusRegistry *status = RVFotoStatusRegistry::instance();
    // A photo marked broken is not tried again until the mark is cleared.
    if (status->bitmapDataBroken(theFoto))
        return brokenPlaceholder(tr("Defekt"));
    RVFotoRetriever retriever = RVFotoCacheManager::instance()->retriever(theFoto);
    const std::unique_ptr<RVFotoRetrieverData> source(retriever.retrieve(theSize));
    RVDrawable result = source ? source->drawable(theSize) : RVDrawable();
    // Only a source that exists can be asked a second time; without one the caches are left alone.
    if (result.isNull() && source) {
        // Whatever a cache holds may be stale (a file replaced under the same name).
        RVFotoCacheManager::instance()->clearCache();
        result = source->drawable(theSize);
    }
    if (result.isNull()) {
        // loadAndInsertDrawable reads this mark to tell a placeholder from real pixels.
        status->setBitmapDataBroken(theFoto, true);
        const bool missing = theFoto.isLocalFile() && !RVFotoAccess::fotoExists(theFoto);
        result = brokenPlaceholder(missing ? tr("Fehlt") : tr("Defekt"));
    }
    return result;
}

RVFoto RVFotoCacheDrawable::dataProvidingFoto(const RVFoto &theFoto) const
{
    return RVFotoCacheManager::dataProvidingFoto(theFoto);
}

int RVFotoCacheDrawable::calculateCost(const RVDrawable &theDrawable) const
{
    // 64 bits: a drawable of 2 GiB or more counts INT_MAX bytes, which the rounding would overflow.
    const qint64 kilobytes = (qint64(theDrawable.numBytes()) + 1023) / 1024;
    // Rounded up, 2048 bytes cost 2 and 2049 cost 3. QCache discards an object that costs more
    // than the limit, so the cost is capped just below it: with a limit of 100, a drawable of 250
    // KB is entered as 99.
    return int(qMin(kilobytes, maximumCacheSize() - 1));
}

RVDrawable RVFotoCacheDrawable::getObject(const RVFotoCacheKey &theKey)
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
    const RVDrawable *cached = myCache.object(theKey);
    // Copied while the lock is held, since the cache owns the object and another thread may evict
    // it afterwards.
    return cached ? *cached : RVDrawable();
}

QList<QSize> RVFotoCacheDrawable::createAlternativeSizes(const QSize &theSize) const
{
    // The order is the preference, as the first size found in the cache is used. The requested
    // bucket is left out because it has just missed. Any size other than the three tested is
    // treated as full size.
    if (theSize == FOTO_CACHE_SIZE_THUMB)
        return {FOTO_CACHE_SIZE_MIDRES, FOTO_CACHE_SIZE_HIRES, FOTO_CACHE_SIZE_FULL};
    if (theSize == FOTO_CACHE_SIZE_MIDRES)
        return {FOTO_CACHE_SIZE_HIRES, FOTO_CACHE_SIZE_THUMB, FOTO_CACHE_SIZE_FULL};
    if (theSize == FOTO_CACHE_SIZE_HIRES)
        return {FOTO_CACHE_SIZE_MIDRES, FOTO_CACHE_SIZE_FULL, FOTO_CACHE_SIZE_THUMB};
    return {FOTO_CACHE_SIZE_HIRES, FOTO_CACHE_SIZE_MIDRES, FOTO_CACHE_SIZE_THUMB};
}

RVDrawable RVFotoCacheDrawable::getAlternativeDrawable(const RVFoto &theFoto, const QSize &theSize) const
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
    for (const QSize &alternative : createAlternativeSizes(theSize))
        if (const RVDrawable *cached = myCache.object(RVFotoCacheKey(theFoto, alternative)))
            return *cached;
    return RVDrawable();
}

int RVFotoCacheDrawable::pendingLoads() const
{
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
    // Immediate loads are not counted, as they never enter the pending set.
    return myPending.size();
}

RVFotoCacheKey RVFotoCacheDrawable::lookupKey(const RVFoto &theFoto, const RVFoto &theProvider,
                                              const QSize &theBucket) const
{
    const RVFotoCacheKey own(theFoto, theBucket);
    if (theProvider == theFoto)
        return own;
    // What was filed for a copy served from its source alone (the placeholder of its own
    // failed load, a stored bitmap) stays the copy's.
    RVFotoCacheLocker locker(myMutex, RVLockOrder::FOTO_DRAWABLE_CACHE);
    // The entry may be evicted between this answer and its use; getObject then returns null and
    // the request is handled as a miss.
    return myCache.contains(own) ? own : RVFotoCacheKey(theProvider, theBucket);
}

void RVFotoCacheDrawable::insert(const RVFotoCacheKey &theKey, const RVDrawable &theDrawable)
{
    // The cache takes ownership of the new object and may evict others to make room. The insertion
    // is not locked here, so the caller must hold myMutex, as both callers do.
    myCache.insert(theKey, new RVDrawable(theDrawable), calculateCost(theDrawable));
}
