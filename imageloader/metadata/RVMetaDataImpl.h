#pragma once

#include "core/config/RVCachedValue.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/metadata/RVFileStamp.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QSharedData>
#include <QSize>
#include <QStringList>

#include <mutex>

/// The data of RVMetaData: the metadata holder and the few fields kept beside it.
class RVMetaDataImpl : public QSharedData
{
public:
    RVMetaDataImpl();
    RVMetaDataImpl(const RVMetaDataImpl &theOther);
    RVMetaDataImpl &operator=(const RVMetaDataImpl &) = delete;
    ~RVMetaDataImpl();

    QByteArray thumbnailData() const { return myThumbnailData; }
    /// Replaces the kept bytes only.
    void setThumbnailData(const QByteArray &theData) { myThumbnailData = theData; }
    /// Hands the kept bytes to the holder, under theGlobalMutex.
    void writeThumbnail();

    /// Notes the file the value is read from, as it is now.
    void setOrigin(const QFileInfo &theFileInfo);
    /// Whether theFileInfo is the file the value was read from but has changed since.
    bool originChanged(const QFileInfo &theFileInfo) const;
    /// After a write of the whole value into the file it was read from: the file as it is now.
    void originWritten(const QFileInfo &theFileInfo) const;

    /// The capture date, found once and kept.
    QDateTime pictureTaken() const;
    void setPictureTaken(const QDateTime &theDateTime);

    // Serialises every metadata write into a file or buffer in the process. Recursive: a
    // caller that saves several values in one step may already hold it.
    static std::recursive_mutex theGlobalMutex;

    QSize mySize;
    RVExiv2Wrapper myHolder;
    QByteArray myThumbnailData;
    RVCachedValue<bool> myAlphaChannel;

private:
    // Guards the origin, which a save through any copy of shared data renews.
    mutable std::mutex myOriginMutex;
    QString myOriginPath;
    mutable RVFileStamp myOrigin;
    // Guards the kept capture date, which the first reader of shared data fills.
    mutable std::mutex myPictureTakenMutex;
    mutable QDateTime myPictureTaken;
};
