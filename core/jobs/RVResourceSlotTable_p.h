#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "core/jobs/RVResourceID.h"
#include "rvcore_export.h"

#include <memory_resource>
#include <vector>

struct RVBackgroundJobEntry;
struct RVResourceSlot;

// An id with the hash of its whole text.
struct RVResourceKey
{
    RVResourceKey() = default;
    explicit RVResourceKey(const RVResourceID &theId)
        : id(&theId)
        , hash(theId.fullTextHash())
    {
    }

    const RVResourceID *id = nullptr;
    uint hash = 0;
};

// One resource of a scheduled job; while the job waits, also its place in the queue of the
// jobs waiting on that resource.
struct RVResourceLink
{
    RVBackgroundJobEntry *entry = nullptr;
    RVResourceSlot *slot = nullptr;
    RVResourceLink *previous = nullptr;
    RVResourceLink *next = nullptr;
};

// Everything the manager knows about one resource.
struct RVResourceSlot
{
    explicit RVResourceSlot(const RVResourceKey &theKey)
        : id(*theKey.id)
        , hash(theKey.hash)
    {
    }

    RVResourceID id;
    uint hash;
    RVResourceLink *first = nullptr; // the jobs waiting on it, in queue order
    RVResourceLink *last = nullptr;
    int priorityCounts[RVBackgroundJobPriorityImmediate + 1] = {}; // of scheduled jobs not yet finished
    int holders = 0;                                               // running jobs, nested ones included
    // While unused, the slot is kept a while in case the resource comes back.
    bool idle = false;
    RVResourceSlot *olderIdle = nullptr;
    RVResourceSlot *newerIdle = nullptr;

    int highestPriority() const
    {
        for (int level = RVBackgroundJobPriorityImmediate; level >= 0; --level) {
            if (priorityCounts[level] > 0)
                return level;
        }
        return -1;
    }
    bool isUnused() const { return !first && holders == 0 && highestPriority() < 0; }

    void append(RVResourceLink *theLink)
    {
        theLink->previous = last;
        theLink->next = nullptr;
        (last ? last->next : first) = theLink;
        last = theLink;
    }
    void unlink(RVResourceLink *theLink)
    {
        (theLink->previous ? theLink->previous->next : first) = theLink->next;
        (theLink->next ? theLink->next->previous : last) = theLink->previous;
        theLink->previous = theLink->next = nullptr;
    }
};

/*
 * The manager's resources by id, hashed over their whole texts into one array probed in
 * line, so that finding a resource reads one cache line before the slot itself. A resource
 * no job uses any more stays a while, so that a file that comes back in the next jobs (a
 * thumbnail, then its metadata) costs neither an insertion nor a removal; the oldest go
 * beyond a limit. Guarded by the manager's class mutex; its memory comes from the
 * manager's pool. Exported for the library's tests only.
 */
class RVCORE_EXPORT RVResourceSlotTable
{
public:
    explicit RVResourceSlotTable(std::pmr::memory_resource *theMemory);
    ~RVResourceSlotTable();
    RVResourceSlotTable(const RVResourceSlotTable &) = delete;
    RVResourceSlotTable &operator=(const RVResourceSlotTable &) = delete;

    RVResourceSlot *find(const RVResourceKey &theKey) const;
    /// The slot of theKey, made when there is none.
    RVResourceSlot *acquire(const RVResourceKey &theKey);
    /// To be called when theSlot may have become unused.
    void release(RVResourceSlot *theSlot);

    template <typename Visit>
    void forEach(Visit theVisit) const
    {
        for (const Bucket &bucket : myBuckets) {
            if (bucket.slot)
                theVisit(bucket.slot);
        }
    }

private:
    struct Bucket
    {
        uint hash = 0;
        RVResourceSlot *slot = nullptr;
    };

    std::size_t home(uint theHash) const { return (theHash * 0x9e3779b1u) >> myShift; }
    void insert(RVResourceSlot *theSlot);
    void erase(const RVResourceSlot *theSlot);
    void grow();
    void forget(RVResourceSlot *theSlot);
    void unlinkIdle(RVResourceSlot *theSlot);

    std::pmr::memory_resource *myMemory;
    // A power of two long and at most half full, so that probes stay short.
    std::pmr::vector<Bucket> myBuckets;
    int myShift;
    int myCount = 0;
    RVResourceSlot *myOldestIdle = nullptr;
    RVResourceSlot *myNewestIdle = nullptr;
    int myIdleCount = 0;
};
