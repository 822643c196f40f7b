/*
 * Keeps each metadata field in a member of its own, with setters that replace the value and
 * getters that return it. Nothing is checked on the way in, and only the thumbnail is altered.
 * Flags and the film-strip mark live in the base class, whose store() functions are not overridden
 * here.
 */
#include "foto/metadata/RVNativeMetaDataGeneric.h"

// The plain types need explicit start values. With no capture time and a negative preferred size,
// a new object is not valid until both are set.
RVNativeMetaDataGeneric::RVNativeMetaDataGeneric()
    : myRating(0)
    , myPreferredSize(-1, -1)
    , myFlashUsed(false)
    , myRedEyeCorrectionUsed(false)
    , myABOProhibited(false)
{
}

RVNativeMetaDataGeneric::RVNativeMetaDataGeneric(const RVNativeMetaDataGeneric &) = default;

RVNativeMetaDataGeneric::~RVNativeMetaDataGeneric() = default;

// The caller owns the result. A derived class must override this again, or its clones would lose
// their class.
RVNativeMetaData *RVNativeMetaDataGeneric::clone() const
{
    return new RVNativeMetaDataGeneric(*this);
}

// Any number is kept and returned as it is, whereas the EXIF-backed class gives 0 for ratings
// outside 0 to 5.
void RVNativeMetaDataGeneric::setAdobeRating(int theRating)
{
    myRating = theRating;
}

int RVNativeMetaDataGeneric::adobeRating() const
{
    return myRating;
}

// An invalid time is accepted too and clears the earlier one.
void RVNativeMetaDataGeneric::setPictureTaken(const QDateTime &theDateTime)
{
    myPictureTaken = theDateTime;
}

QDateTime RVNativeMetaDataGeneric::pictureTaken() const
{
    return myPictureTaken;
}

RVGeoPosition RVNativeMetaDataGeneric::geoPosition() const
{
    return myGeoPosition;
}

void RVNativeMetaDataGeneric::setGeoPosition(const RVGeoPosition &thePosition)
{
    myGeoPosition = thePosition;
}

void RVNativeMetaDataGeneric::setPreferredSize(const QSize &theSize)
{
    myPreferredSize = theSize;
}

QSize RVNativeMetaDataGeneric::preferredSize() const
{
    return myPreferredSize;
}

QString RVNativeMetaDataGeneric::usedPhotoSoftware() const
{
    return myUsedPhotoSoftware;
}

void RVNativeMetaDataGeneric::setUsedPhotoSoftware(const QString &theSoftware)
{
    myUsedPhotoSoftware = theSoftware;
}

bool RVNativeMetaDataGeneric::flashUsed() const
{
    return myFlashUsed;
}

void RVNativeMetaDataGeneric::setFlashUsed(bool theUsed)
{
    myFlashUsed = theUsed;
}

bool RVNativeMetaDataGeneric::redEyeCorrectionUsed() const
{
    return myRedEyeCorrectionUsed;
}

void RVNativeMetaDataGeneric::setRedEyeCorrectionUsed(bool theUsed)
{
    myRedEyeCorrectionUsed = theUsed;
}

bool RVNativeMetaDataGeneric::aboProhibited() const
{
    return myABOProhibited;
}

void RVNativeMetaDataGeneric::setABOProhibited(bool theProhibited)
{
    myABOProhibited = theProhibited;
}

QString RVNativeMetaDataGeneric::model() const
{
    return myModel;
}

void RVNativeMetaDataGeneric::setModel(const QString &theModel)
{
    myModel = theModel;
}

RVDrawable RVNativeMetaDataGeneric::thumbnail() const
{
    return myThumbnail;
}

void RVNativeMetaDataGeneric::setThumbnail(const RVDrawable &theThumbnail)
{
    // The reduced drawable is kept, not the one passed in, so thumbnail() may differ from what the
    // caller set.
    myThumbnail = theThumbnail.scaled(QSize(THUMBNAIL_SIDE, THUMBNAIL_SIDE));
}

RVFacePositions RVNativeMetaDataGeneric::facePositions() const
{
    return myFacePositions;
}

void RVNativeMetaDataGeneric::setFacePositions(const RVFacePositions &thePositions)
{
    myFacePositions = thePositions;
}
