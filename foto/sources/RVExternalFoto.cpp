#include "foto/sources/RVExternalFoto.h"

RVExternalFoto::RVExternalFoto()
    : myValid(false)
{
}

RVExternalFoto::RVExternalFoto(const RVMediaFormat &theFileFormat, const QDateTime &thePictureTaken,
                               const RVGeoPosition &theGeoPosition, const RVFacePositions &theFacePositions,
                               const QSize &theSize)
    : myFileFormat(theFileFormat)
    , myPictureTaken(thePictureTaken)
    , myGeoPosition(theGeoPosition)
    , myFacePositions(theFacePositions)
    , mySize(theSize)
    , myValid(true)
{
}
