#include "foto/metadata/RVFotoMetaData.h"

#include "foto/metadata/RVFotoMetaDataImpl.h"
#include "foto/metadata/RVNativeMetaDataGeneric.h"

RVFotoMetaData::RVFotoMetaData()
    : d(new RVFotoMetaDataImpl(RVNativeMetaDataGeneric()))
{
}

RVFotoMetaData::RVFotoMetaData(const RVNativeMetaData &theNative)
    : d(new RVFotoMetaDataImpl(theNative))
{
}

RVFotoMetaData::RVFotoMetaData(const RVFotoMetaData &) = default;

RVFotoMetaData::RVFotoMetaData(RVFotoMetaData *theValue)
{
    if (!theValue) {
        d = new RVFotoMetaDataImpl(RVNativeMetaDataGeneric());
        return;
    }
    theValue->d.detach();
    d = theValue->d;
}

RVFotoMetaData &RVFotoMetaData::operator=(const RVFotoMetaData &) = default;

RVFotoMetaData::~RVFotoMetaData() = default;

int RVFotoMetaData::adobeRating() const
{
    return d->native().adobeRating();
}

bool RVFotoMetaData::hasAdobeRating() const
{
    return d->native().hasAdobeRating();
}

QDateTime RVFotoMetaData::pictureTaken() const
{
    return d->native().pictureTaken();
}

uint RVFotoMetaData::epochPictureTaken() const
{
    return d->native().epochPictureTaken();
}

QSize RVFotoMetaData::preferredSize() const
{
    return d->native().preferredSize();
}

RVGeoPosition RVFotoMetaData::geoPosition() const
{
    return d->native().geoPosition();
}

QString RVFotoMetaData::usedPhotoSoftware() const
{
    return d->native().usedPhotoSoftware();
}

QString RVFotoMetaData::model() const
{
    return d->native().model();
}

bool RVFotoMetaData::flashUsed() const
{
    return d->native().flashUsed();
}

bool RVFotoMetaData::redEyeCorrectionUsed() const
{
    return d->native().redEyeCorrectionUsed();
}

bool RVFotoMetaData::aboProhibited() const
{
    return d->native().aboProhibited();
}

RVDrawable RVFotoMetaData::thumbnail() const
{
    return d->native().thumbnail();
}

RVFotoMetaDataFlags RVFotoMetaData::flags() const
{
    return d->native().flags();
}

RVFacePositions RVFotoMetaData::facePositions() const
{
    return d->native().facePositions();
}

bool RVFotoMetaData::isFilmStrip() const
{
    return d->native().isFilmStrip();
}

bool RVFotoMetaData::isValid() const
{
    return d->native().isValid();
}

bool RVFotoMetaData::hasFlag(RVFotoMetaDataFlags theFlag) const
{
    return d->native().hasFlag(theFlag);
}

void RVFotoMetaData::setAdobeRating(int theRating)
{
    d->native().setAdobeRating(theRating);
}

void RVFotoMetaData::setPictureTaken(const QDateTime &theDateTime)
{
    d->native().setPictureTaken(theDateTime);
}

void RVFotoMetaData::setPreferredSize(const QSize &theSize)
{
    d->native().setPreferredSize(theSize);
}

void RVFotoMetaData::setGeoPosition(const RVGeoPosition &thePosition)
{
    d->native().setGeoPosition(thePosition);
}

void RVFotoMetaData::setUsedPhotoSoftware(const QString &theSoftware)
{
    d->native().setUsedPhotoSoftware(theSoftware);
}

void RVFotoMetaData::setModel(const QString &theModel)
{
    d->native().setModel(theModel);
}

void RVFotoMetaData::setFlashUsed(bool theUsed)
{
    d->native().setFlashUsed(theUsed);
}

void RVFotoMetaData::setRedEyeCorrectionUsed(bool theUsed)
{
    d->native().setRedEyeCorrectionUsed(theUsed);
}

void RVFotoMetaData::setABOProhibited(bool theProhibited)
{
    d->native().setABOProhibited(theProhibited);
}

void RVFotoMetaData::setThumbnail(const RVDrawable &theThumbnail)
{
    d->native().setThumbnail(theThumbnail);
}

void RVFotoMetaData::setFlags(RVFotoMetaDataFlags theFlags)
{
    d->native().setFlags(theFlags);
}

void RVFotoMetaData::setFacePositions(const RVFacePositions &thePositions)
{
    d->native().setFacePositions(thePositions);
}

void RVFotoMetaData::addFacePositions(const RVFacePositions &thePositions)
{
    d->native().addFacePositions(thePositions);
}

void RVFotoMetaData::setIsFilmStrip(bool theFilmStrip)
{
    d->native().setIsFilmStrip(theFilmStrip);
}

void RVFotoMetaData::setFlag(RVFotoMetaDataFlags theFlag, bool theOn)
{
    d->native().setFlag(theFlag, theOn);
}

bool RVFotoMetaData::store(const QFileInfo &theFileInfo)
{
    return d->native().store(theFileInfo);
}

bool RVFotoMetaData::store(QBuffer *theBuffer)
{
    return d->native().store(theBuffer);
}

bool RVFotoMetaData::operator==(const RVFotoMetaData &theOther) const
{
    return d.constData() == theOther.d.constData() || *d == *theOther.d;
}

bool RVFotoMetaData::operator!=(const RVFotoMetaData &theOther) const
{
    return !(*this == theOther);
}
