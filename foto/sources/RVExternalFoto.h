#pragma once

#include "geolocation/position/RVGeoPosition.h"
#include "imageloader/formats/RVMediaFormat.h"
#include "imageloader/metadata/RVFacePositions.h"
#include "rvfoto_export.h"

#include <QDateTime>
#include <QSize>

/// What a photo source tells of one of its photos; invalid when the source does not know it.
class RVFOTO_EXPORT RVExternalFoto
{
public:
    RVExternalFoto();
    RVExternalFoto(const RVMediaFormat &theFileFormat, const QDateTime &thePictureTaken,
                   const RVGeoPosition &theGeoPosition, const RVFacePositions &theFacePositions, const QSize &theSize);

    RVMediaFormat fileFormat() const { return myFileFormat; }
    QDateTime pictureTaken() const { return myPictureTaken; }
    RVGeoPosition geoPosition() const { return myGeoPosition; }
    RVFacePositions facePositions() const { return myFacePositions; }
    /// The full-size photo's size as the source gave it.
    QSize size() const { return mySize; }
    bool isValid() const { return myValid; }

private:
    RVMediaFormat myFileFormat;
    QDateTime myPictureTaken;
    RVGeoPosition myGeoPosition;
    RVFacePositions myFacePositions;
    QSize mySize;
    bool myValid;
};
