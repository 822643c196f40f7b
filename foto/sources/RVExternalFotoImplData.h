#pragma once

#include "foto/sources/RVExternalFaceList.h"
#include "foto/sources/RVExternalId.h"
#include "geolocation/position/RVGeoPosition.h"
#include "imageloader/formats/RVMediaFormat.h"
#include "imageloader/metadata/RVFacePositions.h"
#include "rvfoto_export.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QUrl>

/*
 * What a photo source knows of one photo, the base of its variants (by where the pixels
 * come from). Equality looks at id, name, position, size and date only.
 */
class RVFOTO_EXPORT RVExternalFotoImplData
{
public:
    RVExternalFotoImplData(const RVExternalId &theId, const QString &theName, const QSize &theSize,
                           const RVGeoPosition &thePosition, const QDateTime &thePictureTaken,
                           const RVExternalFaceList &theFaces);
    RVExternalFotoImplData(const RVExternalFotoImplData &theOther) = default;
    virtual ~RVExternalFotoImplData();

    /// A new copy of the same variant, the caller's.
    virtual RVExternalFotoImplData *clone() const = 0;
    virtual bool operator==(const RVExternalFotoImplData &theOther) const;
    virtual uint hash() const;
    virtual RVFacePositions createFacePositions(bool theRotate) const = 0;
    /// Where the pixels of that size come from; width or height -1: the full size.
    virtual QUrl dataUrl(const QSize &theSize) const = 0;
    virtual RVMediaFormat fileFormat() const = 0;

    RVExternalId id() const { return myId; }
    QString name() const { return myName; }
    /// -1 x -1 when the source does not tell it.
    QSize size() const { return mySize; }
    RVGeoPosition geoPosition() const { return myPosition; }
    QDateTime pictureTaken() const { return myPictureTaken; }
    bool isValid() const { return myId.isValid(); }
    RVFacePositions facePositions() const { return myFaces.createFacePositions(); }
    RVExternalIdList allPersonsOnThisFoto() const { return myFaces.persons(); }
    bool containsFaceId(const RVExternalId &thePersonId) const { return myFaces.containsFaceId(thePersonId); }

protected:
    RVExternalFaceList faces() const { return myFaces; }

private:
    RVExternalId myId;
    QString myName;
    QSize mySize;
    RVGeoPosition myPosition;
    QDateTime myPictureTaken;
    RVExternalFaceList myFaces;
};
