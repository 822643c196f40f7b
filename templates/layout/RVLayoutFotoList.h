#pragma once

#include "foto/model/RVFotoList.h"
#include "rvtemplates_export.h"

#include <vector>

/*
 * The photos of one automatic layout run, each with what the layout reads of it: whether it
 * is portrait (higher than wide; a square photo counts as landscape) and its star rating.
 * Both come from one metadata read per photo when the list is built, so a run over more
 * photos than the metadata cache holds loads each photo once, not once per question asked
 * of it. Pages taken with mid() share those values; a list built later reads the photos'
 * current metadata.
 */
class RVTEMPLATES_EXPORT RVLayoutFotoList
{
public:
    struct Entry
    {
        RVFoto myFoto;
        int myRating;
        bool myPortrait;
    };

    RVLayoutFotoList() = default;
    explicit RVLayoutFotoList(const RVFotoList &theFotos);

    /// theLength entries from thePosition (all to the end when negative), read no further.
    RVLayoutFotoList mid(int thePosition, int theLength = -1) const;
    int size() const { return int(myEntries.size()); }
    bool isEmpty() const { return myEntries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return myEntries.begin(); }
    std::vector<Entry>::const_iterator end() const { return myEntries.end(); }
    RVFotoList fotos() const;

private:
    std::vector<Entry> myEntries;
};
