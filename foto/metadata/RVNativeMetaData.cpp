#include "foto/metadata/RVNativeMetaData.h"

#include <cstdlib>

RVNativeMetaData::RVNativeMetaData(RVFotoMetaDataFlags theFlags)
    : myFlags(theFlags)
    , myIsFilmStrip(false)
{
}

RVNativeMetaData::RVNativeMetaData(const RVNativeMetaData &) = default;

RVNativeMetaData::~RVNativeMetaData() = default;

bool RVNativeMetaData::operator==(const RVNativeMetaData &theOther) const
{
    if (adobeRating() != theOther.adobeRating())
        return false;
    // Times within one second are the same capture: files hold whole seconds only.
    const QDateTime mine = pictureTaken();
    const QDateTime theirs = theOther.pictureTaken();
    if (mine.isValid() != theirs.isValid())
        return false;
    if (mine.isValid() && std::llabs(mine.msecsTo(theirs)) >= 1000)
        return false;
    return preferredSize() == theOther.preferredSize() && geoPosition() == theOther.geoPosition() &&
        flashUsed() == theOther.flashUsed() && redEyeCorrectionUsed() == theOther.redEyeCorrectionUsed() &&
        usedPhotoSoftware() == theOther.usedPhotoSoftware() && model() == theOther.model() &&
        thumbnail() == theOther.thumbnail();
}

bool RVNativeMetaData::store(const QFileInfo &)
{
    return false;
}

bool RVNativeMetaData::store(QBuffer *)
{
    return false;
}

bool RVNativeMetaData::isValid() const
{
    const QSize size = preferredSize();
    return !pictureTaken().isNull() && size.width() >= 0 && size.height() >= 0;
}

bool RVNativeMetaData::hasAdobeRating() const
{
    return adobeRating() > 0;
}

uint RVNativeMetaData::epochPictureTaken() const
{
    return pictureTaken().toTime_t();
}

RVFotoMetaDataFlags RVNativeMetaData::flags() const
{
    return myFlags;
}

bool RVNativeMetaData::hasFlag(RVFotoMetaDataFlags theFlag) const
{
    return (theFlag & flags()) != 0;
}

void RVNativeMetaData::setFlags(RVFotoMetaDataFlags theFlags)
{
    myFlags = theFlags;
}

void RVNativeMetaData::setFlag(RVFotoMetaDataFlags theFlag, bool theOn)
{
    setFlags(theOn ? (flags() | theFlag) : (flags() & ~theFlag));
}

void RVNativeMetaData::addFacePositions(const RVFacePositions &thePositions)
{
    RVFacePositions joined = facePositions();
    joined.add(thePositions);
    setFacePositions(joined);
}

void RVNativeMetaData::setIsFilmStrip(bool theFilmStrip)
{
    myIsFilmStrip = theFilmStrip;
}

bool RVNativeMetaData::isFilmStrip() const
{
    return myIsFilmStrip;
}
