#pragma once

#include "core/jobs/RVCacheMonitoringInterface.h"
#include "rvxml_export.h"

#include <QCache>
#include <QDomDocument>

#include <mutex>

class RVDocumentCacheItem;

/*
 * The parsed documents of the most recently used 100 items, handed out as deep copies so
 * that callers (the SVG compiler changes its DOM) never change the cached one.
 *
 * Any thread may call. The lock sits at RVLockOrder::DOCUMENT_CACHE: after the renderer
 * cache's and the instruction factory's, never around the CSS locks.
 */
class RVXML_EXPORT RVDocumentCache : public RVCacheMonitoringInterface
{
    Q_OBJECT

public:
    static RVDocumentCache *instance();

    /// A deep copy of the item's document, read through the item on a miss; an empty
    /// document for a null item.
    QDomDocument document(RVDocumentCacheItem *theItem);
    /// Forgets the item's document (called by the item's destructor).
    void remove(const RVDocumentCacheItem *theItem);

    qint64 maximumCacheSize() const override;
    qint64 currentCacheSize() const override;
    void clearCache() override;

private:
    RVDocumentCache();

    // A standard mutex: its hand-overs stay visible to the thread sanitizer.
    mutable std::mutex myMutex;
    QCache<const RVDocumentCacheItem *, QDomDocument> myCache;
};
