#include "RVResourceSlotTable_p.h"

namespace {
const int theIdleLimit = 1024;
}

RVResourceSlotTable::RVResourceSlotTable(std::pmr::memory_resource *theMemory)
    : myMemory(theMemory)
    , mySlots(theMemory)
{
}

RVResourceSlotTable::~RVResourceSlotTable()
{
    for (const auto &item : mySlots)
        forget(item.second);
}

RVResourceSlot *RVResourceSlotTable::find(const RVResourceKey &theKey) const
{
    const auto found = mySlots.find(theKey);
    return found == mySlots.end() ? nullptr : found->second;
}

RVResourceSlot *RVResourceSlotTable::acquire(const RVResourceKey &theKey)
{
    if (RVResourceSlot *slot = find(theKey)) {
        if (slot->idle)
            unlinkIdle(slot);
        return slot;
    }
    auto *slot = new (myMemory->allocate(sizeof(RVResourceSlot), alignof(RVResourceSlot))) RVResourceSlot(theKey);
    // The table's key points into the slot, which outlives it.
    mySlots.emplace(slot->key(), slot);
    return slot;
}

void RVResourceSlotTable::release(RVResourceSlot *theSlot)
{
    if (theSlot->idle || !theSlot->isUnused())
        return;
    theSlot->idle = true;
    theSlot->olderIdle = myNewestIdle;
    (myNewestIdle ? myNewestIdle->newerIdle : myOldestIdle) = theSlot;
    myNewestIdle = theSlot;
    if (++myIdleCount > theIdleLimit) {
        RVResourceSlot *oldest = myOldestIdle;
        unlinkIdle(oldest);
        mySlots.erase(oldest->key());
        forget(oldest);
    }
}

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
    myMemory->deallocate(theSlot, sizeof(RVResourceSlot), alignof(RVResourceSlot));
}
