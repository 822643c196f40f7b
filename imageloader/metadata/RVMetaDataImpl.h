#pragma once

#include "core/config/RVCachedValue.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"

#include <QByteArray>
#include <QDateTime>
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
    // Guards the kept capture date, which the first reader of shared data fills.
    mutable std::mutex myPictureTakenMutex;
    mutable QDateTime myPictureTaken;
};
