#pragma once

#include "foto/sources/RVExternalFoto.h"
#include "foto/sources/RVExternalId.h"
#include "imageloader/formats/RVMediaFormatList.h"
#include "rvfoto_export.h"

#include <QObject>
#include <QSize>
#include <QString>

class RVFoto;
class RVFotoList;
class RVFotoRetrieverInterface;

/// Kinds of albums as flags: 1 regular albums, 2 the source's own collections.
using RVExternalAlbumType = int;

/*
 * The base of every photo source (a local photo-application library, an online service).
 * Each source is a process-wide object that lives until the process ends; photo keys keep
 * a plain pointer to it. The per-photo operations are asked from any thread.
 */
class RVFOTO_EXPORT RVExternalDatabase : public QObject
{
    Q_OBJECT

public:
    /// theInternalName is the URL scheme of the source's ids.
    explicit RVExternalDatabase(const QString &theInternalName, QObject *theParent = nullptr);
    ~RVExternalDatabase() override;

    QString internalName() const { return myInternalName; }
    /// Whether theScheme is this source's internal name.
    bool canHandle(const QString &theScheme) const;

    /// The photo of an id of this source.
    virtual RVFoto createFoto(const RVExternalId &theId) const;

    virtual RVMediaFormat mediaFormat(const RVExternalId &theId) const = 0;
    virtual RVMediaFormatList convertableFileFormats(const RVExternalId &theId) const = 0;
    /// A base name for files made from the photo; an invalid size asks for no size.
    virtual QString filenameHint(const RVExternalId &theId, const QSize &theSize) const = 0;
    virtual RVExternalFoto findExternalFoto(const RVExternalId &theId) const = 0;
    /// A new interface, owned by the caller.
    virtual RVFotoRetrieverInterface *createRetrieverInterface(const RVExternalId &theId) const = 0;

    // Albums; a source without any (or without a login) keeps these answers: none.
    virtual RVFotoList fotosInAlbum(const RVExternalId &theAlbum) const;
    virtual QString albumName(const RVExternalId &theAlbum) const;
    /// The biggest regular album holding the photo; an empty id when none does.
    virtual RVExternalId findBiggestRegularAlbumWithFoto(const RVExternalId &theFoto) const;
    /// The album of a kind sharing a flag with theTypes that holds most of the photos (ties:
    /// the larger share of its photos among them); their number goes to theCount.
    virtual RVExternalId findMostImportantPlaceFor(const RVExternalIdList &theFotos,
                                                   const RVExternalAlbumType &theTypes, int *theCount) const;

private:
    const QString myInternalName;
};
