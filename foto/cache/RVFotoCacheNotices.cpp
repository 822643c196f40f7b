#include "foto/cache/RVFotoCacheNotices.h"

#include "core/jobs/RVLockOrder.h"
#include "foto/notification/RVFotoChangeDispatcher.h"

#include <QList>

namespace {

struct Notice
{
    RVFoto foto;
    // Invalid for metadata.
    QSize bitmapSize;
    bool isBitmap;
};

thread_local QList<Notice> ourWaiting;

// The drawable cache's level is the lowest of the caches, and no lock after them is taken
// before one: a thread below it holds no cache's lock.
bool holdsCacheLock()
{
    return RVLockOrder::heldLevel() >= RVLockOrder::FOTO_DRAWABLE_CACHE;
}

} // namespace

void RVFotoCacheNotices::newAvailableBitmap(const RVFoto &theFoto, const QSize &theSize)
{
    ourWaiting.append({theFoto, theSize, true});
    send();
}

void RVFotoCacheNotices::metadataAvailable(const RVFoto &theFoto)
{
    ourWaiting.append({theFoto, QSize(), false});
    send();
}

void RVFotoCacheNotices::send()
{
    // A handler may file and send again: each round takes what waits at its start.
    while (!ourWaiting.isEmpty() && !holdsCacheLock()) {
        const Notice notice = ourWaiting.takeFirst();
        if (notice.isBitmap)
            RVFotoChangeDispatcher::instance()->dispatchNewAvailableBitmap(notice.foto, notice.bitmapSize);
        else
            RVFotoChangeDispatcher::instance()->dispatchMetadataAvailable(notice.foto);
    }
}
