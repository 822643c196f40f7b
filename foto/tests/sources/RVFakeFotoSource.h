#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "foto/sources/RVExternalDatabase.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"

#include <mutex>

/*
 * An in-process photo source under the scheme "fakesvc": every id is a JPEG photo it
 * knows, named after a file-name hint the test sets; regular albums ("fakesvc:album#<id>")
 * are the fixtures a test sets, kept in the source's pools. Like every source it lives as long
 * as the process: interned keys keep pointing to it.
 */
class RVFakeFotoSource : public RVExternalDatabase
{
public:
    static RVFakeFotoSource &instance()
    {
        static auto *theSource = new RVFakeFotoSource;
        return *theSource;
    }

    void setFilenameHint(const QString &theHint)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myHint = theHint;
    }

    RVFoto foto(const QString &theId) const
    {
        return createFoto(RVExternalId(QUrl(QStringLiteral("fakesvc:foto#") + theId)));
    }

    RVMediaFormat mediaFormat(const RVExternalId &) const override { return RVMediaFormat(MEDIA_FORMAT_JPG); }
    RVMediaFormatList convertableFileFormats(const RVExternalId &) const override
    {
        return RVMediaFormatList(QList<RVMediaFormat> {RVMediaFormat(MEDIA_FORMAT_JPG)});
    }
    QString filenameHint(const RVExternalId &, const QSize &) const override
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return myHint;
    }
    RVExternalFoto findExternalFoto(const RVExternalId &theId) const override
    {
        return theId.isValid()
            ? RVExternalFoto(RVExternalFotoImplDataWebService(theId, QString(), RVMediaFormat(MEDIA_FORMAT_JPG),
                                                              QDateTime(), QSize(640, 480), RVGeoPosition(), QUrl(),
                                                              {}))
            : RVExternalFoto();
    }
    RVFotoRetrieverInterface *createRetrieverInterface(const RVExternalId &) const override { return nullptr; }

    static RVExternalId albumId(const QString &theId)
    {
        return RVExternalId(QUrl(QStringLiteral("fakesvc:album#") + theId));
    }
    /// A regular album of the photos with theFotoIds, which the photo pool then holds; an
    /// empty list removes it.
    void setAlbum(const QString &theId, const QString &theName, const QStringList &theFotoIds)
    {
        RVExternalAlbumPool albums;
        for (const RVExternalAlbum &album : albumPool().albums(false)) {
            if (album.id() != albumId(theId))
                albums.add(album);
        }
        RVExternalFotoPool fotos = fotoPool();
        if (!theFotoIds.isEmpty()) {
            RVExternalIdList ids;
            for (const QString &id : theFotoIds) {
                ids.append(RVExternalId(QUrl(QStringLiteral("fakesvc:foto#") + id)));
                fotos.add(findExternalFoto(ids.last()));
            }
            albums.add(RVExternalAlbum(albumId(theId), theName, ids, RVExternalAlbumType::Regular));
        }
        setAlbums(albums);
        setFotos(fotos);
    }

private:
    RVFakeFotoSource()
        : RVExternalDatabase(RVExternalService(QStringLiteral("fakesvc"), QStringLiteral("fakesvc"), QString(), QUrl(),
                                               QUrl(), QIcon(), QImage()))
    {
    }

    mutable std::mutex myMutex;
    QString myHint;
};
