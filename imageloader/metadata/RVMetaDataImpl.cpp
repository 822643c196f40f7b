/*
 * Keeps a photo's metadata holder together with the state of the file it came from and a capture
 * date searched for on first use. setOrigin() records path and stamp, originChanged() compares
 * them with the disk, and originWritten() renews the stamp after a save. Copies take over the
 * guarded values but have mutexes of their own.
 */
#include "imageloader/metadata/RVMetaDataImpl.h"

std::recursive_mutex RVMetaDataImpl::theGlobalMutex;

RVMetaDataImpl::RVMetaDataImpl()
    : mySize(-1, -1)
{
}

RVMetaDataImpl::RVMetaDataImpl(const RVMetaDataImpl &theOther)
    : QSharedData(theOther)
    , mySize(theOther.mySize)
    , myHolder(theOther.myHolder)
    , myThumbnailData(theOther.myThumbnailData)
    , myAlphaChannel(theOther.myAlphaChannel)
{
    {
        // originWritten() is const and may renew the stamp of theOther meanwhile, so path and
        // stamp are copied under its lock.
        std::lock_guard<std::mutex> lock(theOther.myOriginMutex);
        myOriginPath = theOther.myOriginPath;
        myOrigin = theOther.myOrigin;
    }
    std::lock_guard<std::mutex> lock(theOther.myPictureTakenMutex);
    myPictureTaken = theOther.myPictureTaken;
}

void RVMetaDataImpl::setOrigin(const QFileInfo &theFileInfo)
{
    const QString path = theFileInfo.absoluteFilePath();
    const RVFileStamp stamp = RVFileStamp::of(path);
    std::lock_guard<std::mutex> lock(myOriginMutex);
    myOriginPath = path;
    myOrigin = stamp;
}

bool RVMetaDataImpl::originChanged(const QFileInfo &theFileInfo) const
{
    const QString path = theFileInfo.absoluteFilePath();
    std::lock_guard<std::mutex> lock(myOriginMutex);
    return !myOriginPath.isEmpty() && path == myOriginPath && RVFileStamp::of(path) != myOrigin;
}

void RVMetaDataImpl::originWritten(const QFileInfo &theFileInfo) const
{
    const QString path = theFileInfo.absoluteFilePath();
    std::lock_guard<std::mutex> lock(myOriginMutex);
    // Otherwise the value's own save would pass for an outside change at the next originChanged().
    if (path == myOriginPath)
        myOrigin = RVFileStamp::of(path);
}

RVMetaDataImpl::~RVMetaDataImpl() = default;

void RVMetaDataImpl::writeThumbnail()
{
    std::lock_guard<std::recursive_mutex> lock(theGlobalMutex);
    myHolder.writeThumbnail(myThumbnailData);
}

QDateTime RVMetaDataImpl::pictureTaken() const
{
    std::lock_guard<std::mutex> lock(myPictureTakenMutex);
    if (myPictureTaken.isValid())
        return myPictureTaken;
    myPictureTaken = myHolder.exifDateTime("Exif.Photo.DateTimeOriginal");
    // The XMP date is in UTC: 12:00Z becomes 13:00 at UTC+1. When none of the three sources gives
    // a valid date, the next call searches again.
    if (!myPictureTaken.isValid())
        myPictureTaken = myHolder.xmpDateTime("Xmp.exif.DateTimeOriginal").toLocalTime();
    if (!myPictureTaken.isValid())
        myPictureTaken = myHolder.iptcDateTime("Iptc.Application2.DateCreated", "Iptc.Application2.TimeCreated");
    return myPictureTaken;
}

// Leaves the holder unwritten; an invalid date makes pictureTaken() search the holder again.
void RVMetaDataImpl::setPictureTaken(const QDateTime &theDateTime)
{
    std::lock_guard<std::mutex> lock(myPictureTakenMutex);
    myPictureTaken = theDateTime;
}
