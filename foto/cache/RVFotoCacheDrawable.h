#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "core/jobs/RVCacheMonitoringInterface.h"
#include "foto/cache/RVFotoCacheKey.h"
#include "foto/model/RVFoto.h"
#include "imageloader/drawables/RVDrawable.h"
#include "rvfoto_export.h"

#include <QCache>
#include <QList>
#include <QSet>
#include <QSize>

#include <mutex>

/// What RVFotoAccess::drawable handed back.
enum RVFotoCacheResultHint : int {
    FOTO_CACHE_RESULT_BUCKET = 1,      ///< the requested bucket
    FOTO_CACHE_RESULT_NOTHING = 2,     ///< a null drawable
    FOTO_CACHE_RESULT_PLACEHOLDER = 4, ///< the hour-glass; the bucket is being loaded
    FOTO_CACHE_RESULT_OTHER_SIZE = 8   ///< another bucket; the requested one is being loaded
};

/*
 * Photo pixels by size bucket within a memory budget in kilobytes. A request answers at once
 * with the best at hand and loads the rest in a job; one job per key is pending at a time.
 */
class RVFOTO_EXPORT RVFotoCacheDrawable : public RVCacheMonitoringInterface
{
    Q_OBJECT

public:
    static const QList<QSize> ourImportantCacheSizes;
    /// Exact size, cache not consulted, loaded at once: never reaches the job manager.
    static constexpr RVBackgroundJobPriority ourExactSizePriority = RVBackgroundJobPriority(5);

    RVFotoCacheDrawable();
    ~RVFotoCacheDrawable() override;

    qint64 maximumCacheSize() const override;
    qint64 currentCacheSize() const override;
    void clearCache() override;

    RVDrawable drawable(const RVFoto &theFoto, const QSize &theSize, RVBackgroundJobPriority thePriority,
                        RVFotoCacheResultHint *theHint = nullptr);
    QSize normalizeSize(const QSize &theSize) const;
    /// Loads and files the drawable; returns what was filed, null when nothing was.
    RVDrawable loadAndInsertDrawable(const RVFoto &theFoto, const QSize &theSize, const RVFotoCacheKey &theKey);
    /// Files the scaled important buckets and announces them; the photo's micro thumbnail is
    /// made again from them, and a store job writes the bitmap back through the photo's retriever.
    void storeDrawable(const RVFoto &theFoto, const RVDrawable &theDrawable, RVBackgroundJobPriority thePriority);
    /// Drops every bucket of the photo and its micro thumbnail, and announces each bucket.
    void remove(const RVFoto &theFoto);
    void invalidate(const RVFoto &theFoto);
    void setMaximumCacheSize(int theMaximum);

    static RVDrawable placeHolder();
    static RVDrawable createPlaceHolder();
    RVDrawable brokenPlaceholder(const QString &theText) const;
    RVDrawable loadFoto(const RVFoto &theFoto, const QSize &theSize);
    RVFoto dataProvidingFoto(const RVFoto &theFoto) const;
    int calculateCost(const RVDrawable &theDrawable) const;
    RVDrawable getObject(const RVFotoCacheKey &theKey);
    QList<QSize> createAlternativeSizes(const QSize &theSize) const;
    RVDrawable getAlternativeDrawable(const RVFoto &theFoto, const QSize &theSize) const;
    /// Keys whose loading job has not filed its result yet.
    int pendingLoads() const;

private:
    /// Where a request of theFoto finds its bucket: under theProvider, or under theFoto itself
    /// when something was filed for it alone (its failed load's placeholder, a stored bitmap).
    RVFotoCacheKey lookupKey(const RVFoto &theFoto, const RVFoto &theProvider, const QSize &theBucket) const;
    void insert(const RVFotoCacheKey &theKey, const RVDrawable &theDrawable);

    mutable std::recursive_mutex myMutex;
    // object() reorders, so lookups that are const to callers change it.
    mutable QCache<RVFotoCacheKey, RVDrawable> myCache;
    QSet<RVFotoCacheKey> myPending;
};
