#include "imageloader/color/RVColorLookupTables.h"

#include <algorithm>
#include <cstdlib>
#include <new>

RVColorLookupTables::Table::Table(const Key &theKey)
    : myKey(theKey)
    , myBlocks(new std::atomic<std::atomic<quint32> *>[BLOCKS])
{
    for (int block = 0; block < BLOCKS; ++block)
        myBlocks[block].store(nullptr, std::memory_order_relaxed);
}

RVColorLookupTables::Table::~Table()
{
    for (int block = 0; block < BLOCKS; ++block)
        std::free(myBlocks[block].load(std::memory_order_relaxed));
}

std::atomic<quint32> *RVColorLookupTables::Table::allocate(quint32 theBlock)
{
    // Zero bytes are atomics holding 0, the mark of an entry not computed.
    auto *entries = static_cast<std::atomic<quint32> *>(std::calloc(BLOCK_ENTRIES, sizeof(std::atomic<quint32>)));
    if (!entries)
        return nullptr;
    std::atomic<quint32> *expected = nullptr;
    // A conversion beside this one may have given the block first: its entries stay.
    if (!myBlocks[theBlock].compare_exchange_strong(expected, entries, std::memory_order_acq_rel)) {
        std::free(entries);
        return expected;
    }
    return entries;
}

std::shared_ptr<RVColorLookupTables::Table> RVColorLookupTables::find(const Key &theKey)
{
    const auto found = tableOf(theKey);
    if (found == myTables.end())
        return nullptr;
    std::rotate(myTables.begin(), found, found + 1);
    return myTables.front();
}

std::shared_ptr<RVColorLookupTables::Table> RVColorLookupTables::add(const Key &theKey)
{
    const auto found = tableOf(theKey);
    if (found != myTables.end())
        myTables.erase(found);
    // The least recently used goes first, so that its blocks are given back before new
    // ones are asked for.
    if (int(myTables.size()) >= ourMaximumTables)
        myTables.pop_back();
    std::shared_ptr<Table> table(new (std::nothrow) Table(theKey));
    if (!table)
        return nullptr;
    myTables.insert(myTables.begin(), std::move(table));
    return myTables.front();
}

void RVColorLookupTables::clear()
{
    myTables.clear();
}

std::vector<std::shared_ptr<RVColorLookupTables::Table>>::iterator RVColorLookupTables::tableOf(const Key &theKey)
{
    return std::find_if(myTables.begin(), myTables.end(),
                        [&theKey](const std::shared_ptr<Table> &theTable) { return theTable->key() == theKey; });
}
