/*
 * Keeps one slot per resource key in an open-addressed table with linear probing. acquire() finds
 * or creates a slot; release() puts an unused one on an idle list, from which it can be taken up
 * again until newer idle slots push it out. The buckets hold pointers, so a slot keeps its address
 * when the table grows. The table is at most half full, so a probe always meets an empty bucket.
 */
#include "core/jobs/RVResourceSlotTable_p.h"

namespace {
const int IDLE_LIMIT = 1024;
const int INITIAL_BITS = 10;
} // namespace

// myShift is 32 less the bits of the bucket count: 22 for the first 1024 buckets, 21 after one
// grow().
RVResourceSlotTable::RVResourceSlotTable(std::pmr::memory_resource *theMemory)
    : myMemory(theMemory)
    , myBuckets(std::size_t(1) << INITIAL_BITS, Bucket(), theMemory)
    , myShift(32 - INITIAL_BITS)
{
}

RVResourceSlotTable::~RVResourceSlotTable()
{
    forEach([this](RVResourceSlot *theSlot) { forget(theSlot); });
}

RVResourceSlot *RVResourceSlotTable::find(const RVResourceKey &theKey) const
{
    const std::size_t mask = myBuckets.size() - 1;
    for (std::size_t i = home(theKey.hash);; i = (i + 1) & mask) {
        const Bucket &bucket = myBuckets[i];
        if (!bucket.slot)
            return nullptr;
        if (bucket.hash == theKey.hash && bucket.slot->id == *theKey.id)
            return bucket.slot;
    }
}

RVResourceSlot *RVResourceSlotTable::acquire(const RVResourceKey &theKey)
{
    if (RVResourceSlot *slot = find(theKey)) {
        // A slot in use must not stay on the idle list, or release() could drop it as the oldest.
        if (slot->idle)
            unlinkIdle(slot);
        return slot;
    }
    auto *slot = new (myMemory->allocate(sizeof(RVResourceSlot), alignof(RVResourceSlot))) RVResourceSlot(theKey);
    // With 1024 buckets, the 513th slot makes the table double, as 2 * 513 exceeds 1024.
    if (2 * (myCount + 1) > int(myBuckets.size()))
        grow();
    insert(slot);
    return slot;
}

// Does not look for duplicates: acquire() calls it after a failed find(), and grow() moves slots
// that are already distinct.
void RVResourceSlotTable::insert(RVResourceSlot *theSlot)
{
    const std::size_t mask = myBuckets.size() - 1;
    std::size_t i = home(theSlot->hash);
    while (myBuckets[i].slot)
        i = (i + 1) & mask;
    myBuckets[i] = Bucket {theSlot->hash, theSlot};
    ++myCount;
}

void RVResourceSlotTable::erase(const RVResourceSlot *theSlot)
{
    const std::size_t mask = myBuckets.size() - 1;
    std::size_t hole = home(theSlot->hash);
    // The slot must be in the table, as this search does not stop at an empty bucket.
    while (myBuckets[hole].slot != theSlot)
        hole = (hole + 1) & mask;
    // Later slots of the run move back into the hole when it lies on their way from home,
    // so that no lookup ever stops short of a slot.
    for (std::size_t next = (hole + 1) & mask; myBuckets[next].slot; next = (next + 1) & mask) {
        const std::size_t nextHome = home(myBuckets[next].hash);
        // Compares distances from home and from the hole, masked so that they hold across the
        // table's end. With the hole at 5 and a slot at 7, home 4 gives 3 >= 2 and the slot moves;
        // home 6 gives 1 < 2 and it stays, since a lookup starting at 6 would not pass 5.
        if (((next - nextHome) & mask) >= ((next - hole) & mask)) {
            myBuckets[hole] = myBuckets[next];
            hole = next;
        }
    }
    myBuckets[hole] = Bucket();
    --myCount;
}

void RVResourceSlotTable::grow()
{
    std::pmr::vector<Bucket> old(2 * myBuckets.size(), Bucket(), myMemory);
    old.swap(myBuckets);
    --myShift;
    // insert() counts each slot again as it moves over.
    myCount = 0;
    for (const Bucket &bucket : old) {
        if (bucket.slot)
            insert(bucket.slot);
    }
}

void RVResourceSlotTable::release(RVResourceSlot *theSlot)
{
    // A slot that is already idle must not be linked twice, and one still in use stays off the
    // list.
    if (theSlot->idle || !theSlot->isUnused())
        return;
    theSlot->idle = true;
    theSlot->olderIdle = myNewestIdle;
    (myNewestIdle ? myNewestIdle->newerIdle : myOldestIdle) = theSlot;
    myNewestIdle = theSlot;
    if (++myIdleCount > IDLE_LIMIT) {
        RVResourceSlot *oldest = myOldestIdle;
        // Unlinked and erased before its memory goes, because both steps read the slot.
        unlinkIdle(oldest);
        erase(oldest);
        forget(oldest);
    }
}

// Where a neighbour is missing, the slot is at that end of the list and the list's own end pointer
// moves instead.
void RVResourceSlotTable::unlinkIdle(RVResourceSlot *theSlot)
{
    (theSlot->olderIdle ? theSlot->olderIdle->newerIdle : myOldestIdle) = theSlot->newerIdle;
    (theSlot->newerIdle ? theSlot->newerIdle->olderIdle : myNewestIdle) = theSlot->olderIdle;
    theSlot->olderIdle = theSlot->newerIdle = nullptr;
    theSlot->idle = false;
    --myIdleCount;
}

void RVResourceSlotTable::forget(RVResourceSlot *theSlot)
{
    theSlot->~RVResourceSlot();
    // Size and alignment must match those acquire() allocated with.
    myMemory->deallocate(theSlot, sizeof(RVResourceSlot), alignof(RVResourceSlot));
}
