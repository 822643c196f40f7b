/*
 * Scales thumbnails to tiny squares and keeps the last result per photo. A request checks the
 * store under the lock, loads and scales without it, then locks again to store.
 */
#include "foto/cache/RVMicroThumbnailCache.h"

#include "core/jobs/RVLockOrder.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"

RVMicroThumbnailCache *RVMicroThumbnailCache::instance()
{
    // Never deleted: pool threads may still ask while the process ends.
    static RVMicroThumbnailCache *theInstance = new RVMicroThumbnailCache;
    return theInstance;
}

QImage RVMicroThumbnailCache::microThumb(const RVFoto &theFoto, int n)
{
    {
        // Declared before the lock, so it is left only after the mutex is released.
        RVLockOrder::Scope scope(RVLockOrder::FOTO_MICRO_THUMBNAIL_CACHE);
        std::lock_guard<std::mutex> lock(myMutex);
        const QImage stored = myImages.value(theFoto);
        // Images are square, so the width alone decides. A null image has width 0 and, for a
        // positive n, is scaled anew on each request.
        if (stored.width() == n)
            return stored;
    }
    // Two threads may scale one thumbnail once each; the last one stored wins.
    const QImage scaled = RVFotoAccess::drawable(theFoto, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityImmediate)
                              .image()
                              .scaled(n, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    RVLockOrder::Scope scope(RVLockOrder::FOTO_MICRO_THUMBNAIL_CACHE);
    std::lock_guard<std::mutex> lock(myMutex);
    myImages.insert(theFoto, scaled);
    return scaled;
}

void RVMicroThumbnailCache::remove(const RVFoto &theFoto)
{
    RVLockOrder::Scope scope(RVLockOrder::FOTO_MICRO_THUMBNAIL_CACHE);
    std::lock_guard<std::mutex> lock(myMutex);
    myImages.remove(theFoto);
}
