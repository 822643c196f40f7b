/*
 * Reads each photo's rating and orientation once, at construction, so that slices copy these
 * values instead of fetching metadata again.
 */
#include "templates/layout/RVLayoutFotoList.h"

#include "foto/cache/RVFotoAccess.h"

#include <algorithm>

RVLayoutFotoList::RVLayoutFotoList(const RVFotoList &theFotos)
{
    myEntries.reserve(theFotos.size());
    for (const RVFoto &each : theFotos) {
        const RVFotoMetaData metaData = RVFotoAccess::metaData(each);
        const QSize size = metaData.preferredSize();
        // The comparison is strict, so a square photo is not portrait.
        myEntries.push_back({each, metaData.adobeRating(), size.height() > size.width()});
    }
}

RVLayoutFotoList RVLayoutFotoList::mid(int thePosition, int theLength) const
{
    // Of 10 entries, position 8 with length 5 gives entries 8 and 9; a negative length runs to the
    // end.
    const int first = std::clamp(thePosition, 0, size());
    const int last = theLength < 0 ? size() : std::min(size(), first + theLength);
    RVLayoutFotoList result;
    result.myEntries.assign(myEntries.begin() + first, myEntries.begin() + last);
    return result;
}

RVFotoList RVLayoutFotoList::fotos() const
{
    RVFotoList result;
    result.reserve(size());
    for (const Entry &each : myEntries)
        result.append(each.myFoto);
    return result;
}
