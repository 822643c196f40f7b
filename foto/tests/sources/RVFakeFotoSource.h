#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "foto/sources/RVExternalDatabase.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"

#include <QMap>

#include <algorithm>
#include <mutex>

/*
 * An in-process photo source under the scheme "fakesvc": every id is a JPEG photo it
 * knows, named after a file-name hint the test sets; regular albums ("fakesvc:album#<id>")
 * are the fixtures a test sets. Like every source it lives as long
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
    /// An album of the photos with theFotoIds; an empty list removes it.
    void setAlbum(const QString &theId, const QString &theName, const QStringList &theFotoIds)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        if (theFotoIds.isEmpty()) {
            myAlbums.remove(theId);
            return;
        }
        myAlbums.insert(theId, {theName, theFotoIds});
    }

    RVFotoList fotosInAlbum(const RVExternalId &theAlbum) const override
    {
        RVFotoList fotos;
        for (const QString &id : album(theAlbum).fotos)
            fotos.append(foto(id));
        return fotos;
    }
    QString albumName(const RVExternalId &theAlbum) const override { return album(theAlbum).name; }
    RVExternalId findBiggestRegularAlbumWithFoto(const RVExternalId &theFoto) const override
    {
        int count = 0;
        return findMostImportantPlaceFor({theFoto}, 1, &count);
    }
    RVExternalId findMostImportantPlaceFor(const RVExternalIdList &theFotos, const RVExternalAlbumType &,
                                           int *theCount) const override
    {
        std::lock_guard<std::mutex> lock(myMutex);
        QString best;
        int bestCount = 0;
        for (auto it = myAlbums.cbegin(); it != myAlbums.cend(); ++it) {
            const int count = int(std::count_if(theFotos.begin(), theFotos.end(), [&](const RVExternalId &theId) {
                return it.value().fotos.contains(theId.toUrl().fragment());
            }));
            if (count > bestCount) {
                best = it.key();
                bestCount = count;
            }
        }
        *theCount = bestCount;
        return bestCount > 0 ? albumId(best) : RVExternalId();
    }

private:
    RVFakeFotoSource()
        : RVExternalDatabase(QStringLiteral("fakesvc"))
    {
    }

    struct Album
    {
        QString name;
        QStringList fotos;
    };

    Album album(const RVExternalId &theAlbum) const
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return myAlbums.value(theAlbum.toUrl().fragment());
    }

    mutable std::mutex myMutex;
    QString myHint;
    QMap<QString, Album> myAlbums;
};
