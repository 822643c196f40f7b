#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "foto/cache/RVFotoCacheDrawable.h"
#include "foto/metadata/RVFotoMetaData.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "foto/retrievers/RVFotoRetriever.h"
#include "rvfoto_export.h"

#include <QObject>

class RVCacheMonitoringInterface;
class RVFotoCacheKey;
class RVFotoMetaDataCache;
class RVFotoRetrieverCache;

/// Owns the photo model's caches; reached through RVFotoAccess.
class RVFOTO_EXPORT RVFotoCacheManager : public QObject
{
    Q_OBJECT

public:
    ~RVFotoCacheManager() override;

    static RVFotoCacheManager *instance();

    /// The photo whose data stand for the given one: an identical copy not yet written is
    /// served from the nearest written photo it copies.
    static RVFoto dataProvidingFoto(const RVFoto &theFoto);

    RVDrawable drawable(const RVFoto &theFoto, const QSize &theSize, RVBackgroundJobPriority thePriority,
                        RVFotoCacheResultHint *theHint = nullptr);
    QSize normalizeSize(const QSize &theSize) const;
    RVDrawable loadAndInsertDrawable(const RVFoto &theFoto, const QSize &theSize, const RVFotoCacheKey &theKey);
    void storeDrawable(const RVFoto &theFoto, const RVDrawable &theDrawable, RVBackgroundJobPriority thePriority);
    /// Kilobytes.
    void setMaximumCacheSize(int theMaximum);
    qint64 maximumFotoCacheSize() const;
    qint64 currentFotoCacheSize() const;

    RVFotoMetaData metaData(const RVFoto &theFoto);
    bool containsMetaData(const RVFoto &theFoto) const;
    void loadAndInsertMetaData(const RVFoto &theFoto);
    void storeMetaData(const RVFoto &theFoto, const RVFotoMetaData &theMetaData, RVBackgroundJobPriority thePriority);
    void setMetaDataCacheSize(int theMaximum);

    RVFotoRetriever retriever(const RVFoto &theFoto);
    void setRetrieverCacheSize(int theMaximum);

    RVFotoCacheDrawable *fotoCacheDrawableMonitor() const;
    RVCacheMonitoringInterface *fotoMetaDataCacheMonitor() const;
    RVCacheMonitoringInterface *retrieverCacheMonitor() const;

    void clearCache();
    RVFacePositions facePositions(const RVFoto &theFoto);
    /// Drops the photo's cached data and its broken mark, so a changed file is read again;
    /// its identical copies become modified copies.
    void invalidate(const RVFoto &theFoto);
    /// The cache part of invalidate for each photo; relationships stay.
    void invalidate(const RVFotoList &theFotos);
    void remove(const RVFoto &theFoto);

private:
    RVFotoCacheManager();
    void dropCached(const RVFoto &theFoto);

    RVFotoMetaDataCache *myMetaDataCache;
    RVFotoRetrieverCache *myRetrieverCache;
    RVFotoCacheDrawable *myDrawableCache;
};
