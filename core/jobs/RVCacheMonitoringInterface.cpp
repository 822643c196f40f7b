#include "RVCacheMonitoringInterface.h"

RVCacheMonitoringInterface::RVCacheMonitoringInterface()
    : QObject(nullptr)
{
}

RVCacheMonitoringInterface::~RVCacheMonitoringInterface() = default;
