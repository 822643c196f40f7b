#pragma once

#include "rvcore_export.h"

#include <QObject>

/// What a cache tells about its size, in whatever cost unit it counts, and how it is emptied.
class RVCORE_EXPORT RVCacheMonitoringInterface : public QObject
{
    Q_OBJECT

public:
    RVCacheMonitoringInterface();
    ~RVCacheMonitoringInterface() override;

    virtual qint64 maximumCacheSize() const = 0;
    virtual qint64 currentCacheSize() const = 0;
    virtual void clearCache() = 0;
};
