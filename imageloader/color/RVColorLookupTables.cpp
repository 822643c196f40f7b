#include "imageloader/color/RVColorLookupTables.h"

#include <algorithm>
#include <cstdlib>
#include <new>

void RVColorLookupTables::Table::Free::operator()(quint32 *theBlock) const
{
    std::free(theBlock);
}

RVColorLookupTables::Table::Table(const Key &theKey)
    : myKey(theKey)
    , myBlocks(new std::unique_ptr<quint32, Free>[BLOCKS])
{
}

quint32 *RVColorLookupTables::Table::allocate(quint32 theBlock)
{
    myBlocks[theBlock].reset(static_cast<quint32 *>(std::calloc(BLOCK_ENTRIES, sizeof(quint32))));
    return myBlocks[theBlock].get();
}

RVColorLookupTables::Table *RVColorLookupTables::find(const Key &theKey)
{
    const auto found = tableOf(theKey);
    if (found == myTables.end())
        return nullptr;
    std::rotate(myTables.begin(), found, found + 1);
    return myTables.front().get();
}

RVColorLookupTables::Table *RVColorLookupTables::add(const Key &theKey)
{
    const auto found = tableOf(theKey);
    if (found != myTables.end())
        myTables.erase(found);
    // The least recently used goes first, so that its blocks are given back before new
    // ones are asked for.
    if (int(myTables.size()) >= ourMaximumTables)
        myTables.pop_back();
    std::unique_ptr<Table> table(new (std::nothrow) Table(theKey));
    if (!table)
        return nullptr;
    myTables.insert(myTables.begin(), std::move(table));
    return myTables.front().get();
}

void RVColorLookupTables::clear()
{
    myTables.clear();
}

std::vector<std::unique_ptr<RVColorLookupTables::Table>>::iterator RVColorLookupTables::tableOf(const Key &theKey)
{
    return std::find_if(myTables.begin(), myTables.end(),
                        [&theKey](const std::unique_ptr<Table> &theTable) { return theTable->key() == theKey; });
}
