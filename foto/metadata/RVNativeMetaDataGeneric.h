#pragma once

#include "foto/metadata/RVNativeMetaData.h"
#include "rvfoto_export.h"

/*
 * Metadata held as plain values in memory: the default contents of a photo's metadata and
 * the form of photos without a metadata block of their own (videos, maps, remote photos).
 * It never writes into a file.
 */
class RVFOTO_EXPORT RVNativeMetaDataGeneric : public RVNativeMetaData
{
public:
    RVNativeMetaDataGeneric();
    RVNativeMetaDataGeneric(const RVNativeMetaDataGeneric &theOther);
    ~RVNativeMetaDataGeneric() override;

    RVNativeMetaData *clone() const override;
    void setAdobeRating(int theRating) override;
    int adobeRating() const override;
    void setPictureTaken(const QDateTime &theDateTime) override;
    QDateTime pictureTaken() const override;
    RVGeoPosition geoPosition() const override;
    void setGeoPosition(const RVGeoPosition &thePosition) override;
    void setPreferredSize(const QSize &theSize) override;
    QSize preferredSize() const override;
    QString usedPhotoSoftware() const override;
    void setUsedPhotoSoftware(const QString &theSoftware) override;
    bool flashUsed() const override;
    void setFlashUsed(bool theUsed) override;
    bool redEyeCorrectionUsed() const override;
    void setRedEyeCorrectionUsed(bool theUsed) override;
    bool aboProhibited() const override;
    void setABOProhibited(bool theProhibited) override;
    QString model() const override;
    void setModel(const QString &theModel) override;
    RVDrawable thumbnail() const override;
    /// Keeps the drawable fitted into THUMBNAIL_SIDE x THUMBNAIL_SIDE.
    void setThumbnail(const RVDrawable &theThumbnail) override;
    RVFacePositions facePositions() const override;
    void setFacePositions(const RVFacePositions &thePositions) override;

private:
    int myRating;
    QDateTime myPictureTaken;
    QSize myPreferredSize;
    RVGeoPosition myGeoPosition;
    bool myFlashUsed;
    bool myRedEyeCorrectionUsed;
    bool myABOProhibited;
    QString myUsedPhotoSoftware;
    QString myModel;
    RVDrawable myThumbnail;
    RVFacePositions myFacePositions;
};
