#pragma once

#include "foto/sources/RVExternalAlbumType.h"
#include "foto/sources/RVExternalId.h"
#include "rvfoto_export.h"

#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QUrl>

class RVExternalAlbumImpl;

/*
 * One album of a photo source: id, name, kind, parent and one list that holds the ids of
 * both its photos and its kid albums, in insertion order. Implicitly shared.
 */
class RVFOTO_EXPORT RVExternalAlbum
{
public:
    RVExternalAlbum();
    RVExternalAlbum(const RVExternalId &theId, const QString &theName, const RVExternalIdList &theFotos,
                    const RVExternalAlbumType &theKind);
    RVExternalAlbum(const RVExternalAlbum &theOther);
    RVExternalAlbum &operator=(const RVExternalAlbum &theOther);
    virtual ~RVExternalAlbum();

    RVExternalId id() const;
    QString name() const;
    RVExternalIdList kids() const;
    RVExternalId parentAlbum() const;
    int albumType() const;
    QUrl url() const;

    /// A common bit with theKind.
    bool hasType(const RVExternalAlbumType &theKind) const;
    /// A kind, a valid id and a name.
    bool isValid() const;
    /// The entries of the list, kid ids and repeats included.
    int countFotos() const;
    bool containsFoto(const RVExternalId &theId) const;
    /// The distinct ids of theIds that the list holds.
    int countFoundFotos(const RVExternalIdList &theIds) const;
    double shareOfFotosInThisAlbum(const RVExternalIdList &theIds) const;
    /// The month key or year of month and year albums, the name of every other.
    QString sortValue() const;
    bool isMoreImportantThan(const RVExternalAlbum &theOther) const;

    bool operator==(const RVExternalAlbum &theOther) const;
    bool operator!=(const RVExternalAlbum &theOther) const { return !(*this == theOther); }

    /// Appends the id unless the list holds it.
    void addKid(const RVExternalId &theId);
    /// Appends each id, in order, that the list does not hold yet, as addKid does one by one.
    void addKids(const RVExternalIdList &theIds);
    void addKids(const QList<RVExternalAlbum> &theAlbums);
    void setFotos(const RVExternalIdList &theIds);
    void setParentAlbum(const RVExternalId &theId);

private:
    QSharedDataPointer<RVExternalAlbumImpl> d;
};
