#pragma once

#include "foto/metadata/RVNativeMetaData.h"
#include "rvfoto_export.h"

#include <QSharedDataPointer>

class RVFotoMetaDataImpl;

/*
 * The metadata of one photo as it is passed around: capture time, rating, size, position,
 * camera, marks, faces, thumbnail, flags. Implicitly shared; every setter and store makes
 * the written copy its own, so copies may live in different threads. Valid means a capture
 * time and a preferred size without a negative side: the caches build an invalid one anew.
 */
class RVFOTO_EXPORT RVFotoMetaData
{
public:
    /// Default generic metadata: not valid.
    RVFotoMetaData();
    explicit RVFotoMetaData(const RVNativeMetaData &theNative);
    RVFotoMetaData(const RVFotoMetaData &theOther);
    /// Makes theValue's data its own first and then shares it; null gives a default value.
    explicit RVFotoMetaData(RVFotoMetaData *theValue);
    RVFotoMetaData &operator=(const RVFotoMetaData &theOther);
    virtual ~RVFotoMetaData();

    int adobeRating() const;
    bool hasAdobeRating() const;
    QDateTime pictureTaken() const;
    uint epochPictureTaken() const;
    QSize preferredSize() const;
    RVGeoPosition geoPosition() const;
    QString usedPhotoSoftware() const;
    QString model() const;
    bool flashUsed() const;
    bool redEyeCorrectionUsed() const;
    bool aboProhibited() const;
    RVDrawable thumbnail() const;
    RVFotoMetaDataFlags flags() const;
    bool hasFlag(RVFotoMetaDataFlags theFlag) const;
    RVFacePositions facePositions() const;
    bool isFilmStrip() const;
    bool isValid() const;

    void setAdobeRating(int theRating);
    void setPictureTaken(const QDateTime &theDateTime);
    void setPreferredSize(const QSize &theSize);
    void setGeoPosition(const RVGeoPosition &thePosition);
    void setUsedPhotoSoftware(const QString &theSoftware);
    void setModel(const QString &theModel);
    void setFlashUsed(bool theUsed);
    void setRedEyeCorrectionUsed(bool theUsed);
    void setABOProhibited(bool theProhibited);
    void setThumbnail(const RVDrawable &theThumbnail);
    void setFlags(RVFotoMetaDataFlags theFlags);
    void setFlag(RVFotoMetaDataFlags theFlag, bool theOn);
    void setFacePositions(const RVFacePositions &thePositions);
    void addFacePositions(const RVFacePositions &thePositions);
    void setIsFilmStrip(bool theFilmStrip);

    /// Only metadata read from an image file writes anything; the others give false.
    bool store(const QFileInfo &theFileInfo);
    bool store(QBuffer *theBuffer);

    /// Sharing one data, or equal native metadata.
    bool operator==(const RVFotoMetaData &theOther) const;
    bool operator!=(const RVFotoMetaData &theOther) const;

private:
    QSharedDataPointer<RVFotoMetaDataImpl> d;
};
