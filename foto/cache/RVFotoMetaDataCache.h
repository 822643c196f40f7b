#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "core/jobs/RVCacheMonitoringInterface.h"
#include "foto/metadata/RVFotoMetaData.h"
#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

#include <QCache>

#include <mutex>

/*
 * The metadata of up to 1000 photos, loaded in the caller's thread on first request. An
 * identical copy not yet written is served from (and filed under) the photo it copies.
 */
class RVFOTO_EXPORT RVFotoMetaDataCache : public RVCacheMonitoringInterface
{
    Q_OBJECT

public:
    RVFotoMetaDataCache();
    ~RVFotoMetaDataCache() override;

    qint64 maximumCacheSize() const override;
    qint64 currentCacheSize() const override;
    void clearCache() override;

    /// Loaded at once when not cached; invalid for an invalid photo.
    RVFotoMetaData metaData(const RVFoto &theFoto);
    /// Whether exactly this photo has an entry; the order of use stays.
    bool contains(const RVFoto &theFoto) const;
    /// The cached value of exactly this photo, moved to the front; invalid when absent.
    RVFotoMetaData readMetaDataFromCache(const RVFoto &theFoto) const;
    /// Reads through the photo's retriever; the cache stays as it is.
    RVFotoMetaData loadMetaData(const RVFoto &theFoto);
    void loadAndInsertMetaData(const RVFoto &theFoto);
    /// Files and announces the value, then a store job writes it back through the photo's
    /// retriever.
    void storeMetaData(const RVFoto &theFoto, const RVFotoMetaData &theMetaData, RVBackgroundJobPriority thePriority);
    /// Runs a loading job of priority 4 and deletes it.
    void scheduleLoadingJob(const RVFoto &theFoto) const;
    void invalidate(const RVFoto &theFoto);
    void remove(const RVFoto &theFoto);
    void setMaximumCacheSize(int theMaximum);
    RVFoto dataProvidingFoto(const RVFoto &theFoto) const;

private:
    void insert(const RVFoto &theFoto, const RVFotoMetaData &theMetaData);

    mutable std::recursive_mutex myMutex;
    // object() reorders, so reads that are const to callers change it.
    mutable QCache<RVFoto, RVFotoMetaData> myCache;
};
