#pragma once

#include "foto/metadata/RVNativeMetaData.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "rvfoto_export.h"

class RVFotoMetaData;

/*
 * The EXIF, IPTC and XMP blocks of an image file, read and written through the metadata
 * wrapper. The keys it uses are a file format other programs read: the rating in
 * "Xmp.xmp.Rating" and "Exif.Image.Rating", the capture time in "Exif.Photo.DateTimeOriginal"
 * (read also from "Xmp.exif.DateTimeOriginal" and the IPTC date and time), GPS with its
 * N/S/E/W references, the system's marks "Xmp.RUMA.RedEyeCorrectionUsed" and
 * "Xmp.RUMA.ABOProhibited". The preferred size lives only in this object.
 */
class RVFOTO_EXPORT RVNativeMetaDataExiv2 : public RVNativeMetaData
{
public:
    /// Empty blocks, preferred size (-1, -1).
    RVNativeMetaDataExiv2();
    /// Reads the file; without a capture time in it the loader's recording date is taken
    /// (into the blocks in memory only).
    explicit RVNativeMetaDataExiv2(const QFileInfo &theFileInfo);
    /// The fields of a photo's metadata value on empty blocks, for writing.
    explicit RVNativeMetaDataExiv2(const RVFotoMetaData &theValue);
    RVNativeMetaDataExiv2(const RVNativeMetaDataExiv2 &theOther);
    ~RVNativeMetaDataExiv2() override;

    RVNativeMetaData *clone() const override;
    /// Into an existing file whose pixels stay as they are: the file keeps its own
    /// orientation (1 when it has none), whatever the blocks in memory say.
    bool store(const QFileInfo &theFileInfo) override;
    /// Into a freshly encoded image in the buffer: its pixels are upright, so orientation 1.
    bool store(QBuffer *theBuffer) override;
    void setAdobeRating(int theRating) override;
    /// 0 to 5; anything else is reported and gives 0.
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
    /// Replaces the EXIF thumbnail by a JPEG fitted into THUMBNAIL_SIDE x THUMBNAIL_SIDE.
    void setThumbnail(const RVDrawable &theThumbnail) override;
    RVFacePositions facePositions() const override;
    void setFacePositions(const RVFacePositions &thePositions) override;
    void setIsFilmStrip(bool theFilmStrip) override;
    bool isFilmStrip() const override;
    /// The pixel size read with the file.
    QSize size() const;
    /// EXIF orientation 5 to 8.
    bool imageIsTiltedByMetadata() const;

    /// Puts the fields theValue carries onto the blocks held, the ABO and film-strip marks
    /// among them. Fields it lacks (no capture time, no position, empty texts, no
    /// thumbnail) and fields it holds unchanged are left alone, so the rest of a file's
    /// metadata survives a store.
    void takeFieldsOf(const RVFotoMetaData &theValue);

private:
    /// Writes the blocks with theOrientation and puts the one held back afterwards.
    template <typename Target>
    bool storeWithOrientation(Target theTarget, RVImageOrientation theOrientation);

    RVExiv2Wrapper myWrapper;
    QSize myPreferredSize;
};
