#pragma once

#include "core/config/RVXMLLoader.h"
#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVExternalAlbum.h"
#include "foto/sources/RVExternalAlbumPool.h"
#include "foto/sources/RVExternalFace.h"
#include "foto/sources/RVExternalFoto.h"
#include "foto/sources/RVExternalFotoPool.h"
#include "rvfoto_export.h"

#include <QDomElement>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <functional>

/*
 * Reads the property list that iPhoto ("AlbumData.xml") and Aperture ("ApertureData.xml")
 * keep beside their library: the still images with their files, capture times and faces,
 * the albums of a known type and one album per named person. The file is outside input:
 * it is streamed through the bounded XML loader, one record at a time, since a whole
 * library's DOM takes many times the file's size; every fault gives fewer records, and a
 * malformed or refused file none. One thread at a time.
 */
class RVFOTO_EXPORT RVIPhotoDatabaseParser : public RVExternalAccess
{
public:
    /// Takes the elements of one list of the file, one at a time.
    using EntryVisit = std::function<void(const QDomElement &)>;

    explicit RVIPhotoDatabaseParser(const RVExternalService &theService);
    ~RVIPhotoDatabaseParser() override;

    /// Adds the photos, albums and persons of the file to the pools.
    void parse(const QFileInfo &theFile);

    RVExternalAlbumPool albums() const { return myAlbums; }
    RVExternalFotoPool fotos() const { return myFotos; }
    RVExternalAlbumPool persons() const { return myPersons; }

    /// 1 January 2001, 00:00 local time: the file counts capture times from there.
    static QDateTime iPhotoEpoch();
    /// The capture time of a "DateAsTimerInterval" text; invalid when it does not fit.
    static QDateTime pictureTaken(const QString &theSeconds);

private:
    void readTopDictionary(RVXMLLoader::Stream &theStream);
    /// How the entries of the list under theKey are read; none for a key that is not read.
    EntryVisit entryReader(const QString &theKey);
    RVExternalAlbum parseAlbum(const QDomElement &theDict) const;
    RVExternalAlbumType albumType(const QString &theType) const;
    RVExternalFoto buildFoto(const RVExternalId &theId, const QDomElement &theDict) const;
    RVExternalFace buildFace(const QDomElement &theDict) const;
    RVExternalAlbum buildPerson(const RVExternalId &theId, const QDomElement &theDict) const;
    void assignFacesToPersons();
    /// The id of the photo or of the person theKey names, shared where one was made before.
    RVExternalId fotoIdOf(const QString &theKey) const;
    RVExternalId personId(const QString &theKey) const;

    RVExternalAlbumPool myAlbums;
    RVExternalFotoPool myFotos;
    RVExternalAlbumPool myPersons;
    const QRegularExpression myRectanglePattern;
    QHash<QString, RVExternalAlbumType> myAlbumKinds;
    /// The persons' ids made in this reading, by their keys.
    mutable QHash<QString, RVExternalId> myPersonIds;
};
