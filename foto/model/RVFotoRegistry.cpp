/*
 * Gives equal photo keys one shared impl and counts its handles. Two hashes point to the same
 * items, one by key, one by impl address; itemLocked() fills both and cleanUnusedItems() empties
 * both, so they stay in step.
 */
#include "foto/model/RVFotoRegistry.h"

namespace {

const int RESERVED_ENTRIES = 10000;

} // namespace

RVFotoRegistry::RVFotoRegistry()
{
    myItems.reserve(RESERVED_ENTRIES);
    myItemsByImpl.reserve(RESERVED_ENTRIES);
}

RVFotoRegistry::~RVFotoRegistry() = default;

RVFotoRegistry *RVFotoRegistry::instance()
{
    // Never deleted: handles held by other statics end after main.
    static RVFotoRegistry *theRegistry = new RVFotoRegistry;
    return theRegistry;
}

// The caller must hold myMutex, which is not recursive. For a new key operator[] inserts a null
// pointer, filled in through the reference. The item gets its own copy of theImpl, so a probe on
// the stack will do.
RVFotoRegistryItem *RVFotoRegistry::itemLocked(const RVFotoImpl &theImpl)
{
    RVFotoRegistryItem *&item = myItems[theImpl];
    if (!item) {
        item = new RVFotoRegistryItem(QExplicitlySharedDataPointer<RVFotoImpl>(new RVFotoImpl(theImpl)));
        myItemsByImpl.insert(item->impl().data(), item);
    }
    return item;
}

RVFoto RVFotoRegistry::registerImpl(const RVFotoKey &theKey)
{
    const RVFotoImpl probe(theKey);
    std::lock_guard<std::mutex> lock(myMutex);
    RVFotoRegistryItem *item = itemLocked(probe);
    // Counted before the lock goes, so that a concurrent cleanUnusedItems() cannot delete the
    // entry in between.
    item->increaseReferences();
    return RVFoto(item->impl());
}

void RVFotoRegistry::registerImpl(const RVFotoImpl *theImpl)
{
    std::lock_guard<std::mutex> lock(myMutex);
    RVFotoRegistryItem *item = myItemsByImpl.value(theImpl);
    // An impl that is not the interned one is missing from the address index; its key then finds
    // the entry.
    if (!item)
        item = itemLocked(*theImpl);
    item->increaseReferences();
}

void RVFotoRegistry::unregisterImpl(const RVFotoImpl *theImpl)
{
    std::lock_guard<std::mutex> lock(myMutex);
    RVFotoRegistryItem *item = myItemsByImpl.value(theImpl);
    if (!item)
        item = itemLocked(*theImpl);
    item->decreaseReferences();
}

qint32 RVFotoRegistry::countReferences(const RVFotoImpl &theImpl) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    const RVFotoRegistryItem *item = myItems.value(theImpl);
    return item ? item->countReferences() : 0;
}

int RVFotoRegistry::cleanUnusedItems()
{
    std::lock_guard<std::mutex> lock(myMutex);
    for (auto it = myItems.begin(); it != myItems.end();) {
        RVFotoRegistryItem *item = it.value();
        if (item->countReferences() == 0) {
            // Must come before the delete, as the address is read from the item.
            myItemsByImpl.remove(item->impl().data());
            delete item;
            it = myItems.erase(it);
        } else {
            ++it;
        }
    }
    return myItems.size();
}

int RVFotoRegistry::size() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myItems.size();
}
