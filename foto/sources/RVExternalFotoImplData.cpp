/*
 * Stores the fields common to the variants, and compares and hashes them. The hash rests on the id
 * alone, so equal records hash alike, while two records of one id may still differ.
 */
#include "foto/sources/RVExternalFotoImplData.h"

RVExternalFotoImplData::RVExternalFotoImplData(const RVExternalId &theId, const QString &theName, const QSize &theSize,
                                               const RVGeoPosition &thePosition, const QDateTime &thePictureTaken,
                                               const RVExternalFaceList &theFaces)
    : myId(theId)
    , myName(theName)
    , mySize(theSize)
    , myPosition(thePosition)
    , myPictureTaken(thePictureTaken)
    , myFaces(theFaces)
{
}

RVExternalFotoImplData::~RVExternalFotoImplData() = default;

bool RVExternalFotoImplData::operator==(const RVExternalFotoImplData &theOther) const
{
    // Fields that a variant adds, such as files or addresses, take no part, so records of
    // different variants can be equal.
    return myId == theOther.myId && myName == theOther.myName && myPosition == theOther.myPosition &&
        mySize.width() == theOther.mySize.width() && mySize.height() == theOther.mySize.height() &&
        myPictureTaken == theOther.myPictureTaken;
}

uint RVExternalFotoImplData::hash() const
{
    return myId.hash();
}
