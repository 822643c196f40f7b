#pragma once

#include "core/jobs/RVCacheMonitoringInterface.h"
#include "foto/model/RVFoto.h"
#include "foto/retrievers/RVFotoRetriever.h"
#include "rvfoto_export.h"

#include <QCache>

#include <mutex>

/// The retriever of up to a maximum of photos, so each photo's reader is made once.
class RVFOTO_EXPORT RVFotoRetrieverCache : public RVCacheMonitoringInterface
{
    Q_OBJECT

public:
    explicit RVFotoRetrieverCache(int theMaximum);
    ~RVFotoRetrieverCache() override;

    qint64 maximumCacheSize() const override;
    qint64 currentCacheSize() const override;
    void clearCache() override;
    virtual void remove(const RVFoto &theFoto);

    /// A copy of the photo's retriever, made and filed when absent.
    RVFotoRetriever retriever(const RVFoto &theFoto);
    void invalidate(const RVFoto &theFoto);
    void setMaximumCacheSize(int theMaximum);

private:
    mutable std::recursive_mutex myMutex;
    QCache<RVFoto, RVFotoRetriever> myCache;
};
