#pragma once

#include "rvfoto_export.h"

/*
 * The kind of an album as flag bits; an album has one kind, a query may name several by
 * their sum. A lower kind is more important.
 */
class RVFOTO_EXPORT RVExternalAlbumType
{
public:
    enum Kind : int {
        None = 0,
        Regular = 1,
        Person = 2,
        Month = 4,
        Year = 8,
        Library = 16,
        Event = 32,
        Untyped = 128,
        Friend = 512,
        Folder = 1024,
        All = 2047
    };

    constexpr RVExternalAlbumType(int theValue = None)
        : myValue(theValue)
    {
    }

    constexpr operator int() const { return myValue; }

private:
    int myValue;
};
