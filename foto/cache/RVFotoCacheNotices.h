#pragma once

#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

#include <QSize>

/*
 * The change events of the photo caches, sent only while the calling thread holds no
 * cache's lock: an event filed under a lock waits in the thread until the last cache lock
 * goes (RVFotoCacheLocker sends it then). So a listener runs without a cache's lock and may
 * ask any cache, and a worker announcing a result never holds a cache's lock while it waits
 * for a listener's guard that a handler in another thread holds while it asks that cache.
 */
class RVFOTO_EXPORT RVFotoCacheNotices
{
public:
    static void newAvailableBitmap(const RVFoto &theFoto, const QSize &theSize);
    static void metadataAvailable(const RVFoto &theFoto);
    /// Sends what the thread holds back, unless it still holds a cache's lock.
    static void send();
};
