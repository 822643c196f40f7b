#pragma once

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

/*
 * Reads the property list that iPhoto ("AlbumData.xml") and Aperture ("ApertureData.xml")
 * keep beside their library: the still images with their files, capture times and faces,
 * the albums of a known type and one album per named person. The file is outside input:
 * it is read through the bounded XML loader and every fault gives fewer records.
 * One thread at a time.
 */
class RVFOTO_EXPORT RVIPhotoDatabaseParser : public RVExternalAccess
{
public:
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
    QDomElement readXMLFile(const QFileInfo &theFile) const;
    void parseAlbums(const QDomElement &theArray);
    RVExternalAlbum parseAlbum(const QDomElement &theDict) const;
    RVExternalAlbumType albumType(const QString &theType) const;
    void parseFotos(const QDomElement &theDict);
    RVExternalFoto buildFoto(const RVExternalId &theId, const QDomElement &theDict) const;
    RVExternalFace buildFace(const QDomElement &theDict) const;
    void parsePersons(const QDomElement &theDict);
    RVExternalAlbum buildPerson(const RVExternalId &theId, const QDomElement &theDict) const;
    void assignFacesToPersons();

    RVExternalAlbumPool myAlbums;
    RVExternalFotoPool myFotos;
    RVExternalAlbumPool myPersons;
    const QRegularExpression myRectanglePattern;
    QHash<QString, RVExternalAlbumType> myAlbumKinds;
};
