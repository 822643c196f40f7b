/*
 * Keeps parsed documents in a least-recently-used cache behind one mutex. A request looks the item
 * up by address, has the item read its document on a miss, and returns a clone, so the cached tree
 * never leaves the lock.
 */
#include "xml/svg/RVDocumentCache.h"

#include "core/jobs/RVLockOrder.h"
#include "xml/log/RVXMLLog.h"
#include "xml/svg/RVDocumentCacheItem.h"

#include <QDebug>

namespace {
const int MAXIMUM_CACHE_SIZE = 100;
}

RVDocumentCache::RVDocumentCache()
    : myCache(MAXIMUM_CACHE_SIZE)
{
}

RVDocumentCache *RVDocumentCache::instance()
{
    // Never deleted, so items destroyed late in the program can still call remove().
    static RVDocumentCache *theInstance = new RVDocumentCache;
    return theInstance;
}

QDomDocument RVDocumentCache::document(RVDocumentCacheItem *theItem)
{
    if (!theItem) {
        qCWarning(rvXmlLog) << "RVDocumentCache::document has theSVG==NULL";
        return QDomDocument();
    }
    const RVLockOrder::Scope order(RVLockOrder::DOCUMENT_CACHE);
    std::lock_guard<std::mutex> lock(myMutex);
    QDomDocument *cached = myCache.object(theItem);
    if (!cached) {
        // The item reads its document while the mutex is held, so its document() must not call
        // back into this cache.
        cached = new QDomDocument(theItem->document());
        // Each document costs 1, so inserting a 101st drops the least recently used.
        myCache.insert(theItem, cached, 1);
    }
    // Cloned before the lock is released, since another thread's insert or remove could delete the
    // cached object.
    return cached->cloneNode(true).toDocument();
}

void RVDocumentCache::remove(const RVDocumentCacheItem *theItem)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myCache.remove(theItem);
}

qint64 RVDocumentCache::maximumCacheSize() const
{
    return MAXIMUM_CACHE_SIZE;
}

qint64 RVDocumentCache::currentCacheSize() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myCache.totalCost();
}

void RVDocumentCache::clearCache()
{
    std::lock_guard<std::mutex> lock(myMutex);
    myCache.clear();
}
