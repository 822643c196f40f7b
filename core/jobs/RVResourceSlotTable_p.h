#pragma once

#include "RVBackgroundJob.h"
#include "RVResourceID.h"

#include <memory_resource>
#include <unordered_map>

struct RVBackgroundJobEntry;
struct RVResourceSlot;

// An id with the hash of its whole text, computed before the manager's lock is taken.
struct RVResourceKey
{
    RVResourceKey() = default;
    explicit RVResourceKey(const RVResourceID &theId)
        : RVResourceKey(theId, theId.fullTextHash())
    {
    }
    RVResourceKey(const RVResourceID &theId, uint theHash)
        : id(&theId)
        , hash(theHash)
    {
    }

    const RVResourceID *id = nullptr;
    uint hash = 0;

    bool operator==(const RVResourceKey &theOther) const { return hash == theOther.hash && *id == *theOther.id; }
};

struct RVResourceKeyHash
{
    size_t operator()(const RVResourceKey &theKey) const noexcept { return theKey.hash; }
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

    RVResourceKey key() const { return RVResourceKey(id, hash); }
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
 * The manager's resources by id, hashed over their whole texts. A resource no job uses any
 * more stays a while, so that a file that comes back in the next jobs (a thumbnail, then
 * its metadata) costs neither an insertion nor a removal; the oldest go beyond a limit.
 * Guarded by the manager's class mutex; its memory comes from the manager's pool.
 */
class RVResourceSlotTable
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
        for (const auto &item : mySlots)
            theVisit(item.second);
    }

private:
    void forget(RVResourceSlot *theSlot);
    void unlinkIdle(RVResourceSlot *theSlot);

    std::pmr::memory_resource *myMemory;
    std::pmr::unordered_map<RVResourceKey, RVResourceSlot *, RVResourceKeyHash> mySlots;
    RVResourceSlot *myOldestIdle = nullptr;
    RVResourceSlot *myNewestIdle = nullptr;
    int myIdleCount = 0;
};
