/*
 * Gives a plain album list, which converts to it implicitly, a way to hand out its ids.
 */
#pragma once

#include "foto/sources/RVExternalAlbum.h"
#include "rvfoto_export.h"

#include <QList>

/// Albums in order.
class RVFOTO_EXPORT RVExternalAlbumList : public QList<RVExternalAlbum>
{
public:
    RVExternalAlbumList() = default;
    RVExternalAlbumList(const QList<RVExternalAlbum> &theAlbums);
    virtual ~RVExternalAlbumList();

    RVExternalIdList idList() const;
};
