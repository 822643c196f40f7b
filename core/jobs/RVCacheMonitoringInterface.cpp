/*
 * Constructs the interface without a parent and destroys it by default.
 */
#include "core/jobs/RVCacheMonitoringInterface.h"

RVCacheMonitoringInterface::RVCacheMonitoringInterface()
    : QObject(nullptr)
{
}

RVCacheMonitoringInterface::~RVCacheMonitoringInterface() = default;
