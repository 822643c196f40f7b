#pragma once

#include "core/jobs/RVOrderedLocker.h"
#include "foto/cache/RVFotoCacheNotices.h"

#include <mutex>
#include <optional>

/*
 * Locks a photo cache's recursive mutex with its level (RVOrderedLocker) and, once it is
 * released, sends the change events that waited for the thread's last cache lock.
 */
class RVFotoCacheLocker
{
public:
    RVFotoCacheLocker(std::recursive_mutex &theMutex, RVLockOrder::Level theLevel)
    {
        myLocker.emplace(theMutex, theLevel);
    }

    ~RVFotoCacheLocker()
    {
        myLocker.reset();
        RVFotoCacheNotices::send();
    }

    RVFotoCacheLocker(const RVFotoCacheLocker &) = delete;
    RVFotoCacheLocker &operator=(const RVFotoCacheLocker &) = delete;

private:
    std::optional<RVOrderedLocker> myLocker;
};
