#include "imageloader/color/RVColorLookupTables.h"

#include <algorithm>
#include <cstdlib>

void RVColorLookupTables::Free::operator()(quint32 *theTable) const
{
    std::free(theTable);
}

quint32 *RVColorLookupTables::find(const Key &theKey)
{
    const auto found = tableOf(theKey);
    if (found == myTables.end())
        return nullptr;
    std::rotate(myTables.begin(), found, found + 1);
    return myTables.front().entries.get();
}

quint32 *RVColorLookupTables::add(const Key &theKey)
{
    const auto found = tableOf(theKey);
    if (found != myTables.end())
        myTables.erase(found);
    // The least recently used goes first, so that its pages are given back before new
    // ones are asked for.
    if (int(myTables.size()) >= ourMaximumTables)
        myTables.pop_back();
    // calloc hands a block this large over as untouched zero pages.
    std::unique_ptr<quint32, Free> entries(static_cast<quint32 *>(std::calloc(ourEntries, sizeof(quint32))));
    if (!entries)
        return nullptr;
    myTables.insert(myTables.begin(), Table {theKey, std::move(entries)});
    return myTables.front().entries.get();
}

void RVColorLookupTables::clear()
{
    myTables.clear();
}

std::vector<RVColorLookupTables::Table>::iterator RVColorLookupTables::tableOf(const Key &theKey)
{
    return std::find_if(myTables.begin(), myTables.end(),
                        [&theKey](const Table &theTable) { return theTable.key == theKey; });
}
