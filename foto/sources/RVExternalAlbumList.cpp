/*
 * Wraps a list of albums and walks it once to collect their ids, in order and with repeats kept.
 */
#include "foto/sources/RVExternalAlbumList.h"

RVExternalAlbumList::RVExternalAlbumList(const QList<RVExternalAlbum> &theAlbums)
    : QList<RVExternalAlbum>(theAlbums)
{
}

RVExternalAlbumList::~RVExternalAlbumList() = default;

RVExternalIdList RVExternalAlbumList::idList() const
{
    RVExternalIdList ids;
    for (const RVExternalAlbum &album : *this)
        ids.append(album.id());
    return ids;
}
