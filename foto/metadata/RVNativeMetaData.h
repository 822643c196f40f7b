#pragma once

#include "geolocation/position/RVGeoPosition.h"
#include "imageloader/drawables/RVDrawable.h"
#include "imageloader/metadata/RVFacePositions.h"
#include "rvfoto_export.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSize>
#include <QString>

class QBuffer;

/// Bits whose meaning belongs to the users of a photo's metadata.
typedef int RVFotoMetaDataFlags;

/*
 * The metadata of one photo in the form in which it was obtained. Copies are made with
 * clone(); the order of the virtual operations is part of the interface. Equality looks at
 * rating, capture second, preferred size, position, flash, red-eye, software, model and
 * thumbnail; flags, the film-strip mark, the ABO mark and faces take no part.
 */
class RVFOTO_EXPORT RVNativeMetaData
{
public:
    explicit RVNativeMetaData(RVFotoMetaDataFlags theFlags = 0);
    RVNativeMetaData(const RVNativeMetaData &theOther);
    virtual ~RVNativeMetaData();

    virtual RVNativeMetaData *clone() const = 0;
    virtual bool operator==(const RVNativeMetaData &theOther) const;
    /// Writes nothing here: false.
    virtual bool store(const QFileInfo &theFileInfo);
    virtual bool store(QBuffer *theBuffer);
    /// A capture time, and a preferred size without a negative side.
    virtual bool isValid() const;
    virtual void setAdobeRating(int theRating) = 0;
    virtual int adobeRating() const = 0;
    virtual bool hasAdobeRating() const;
    virtual void setPictureTaken(const QDateTime &theDateTime) = 0;
    virtual QDateTime pictureTaken() const = 0;
    virtual uint epochPictureTaken() const;
    virtual RVGeoPosition geoPosition() const = 0;
    virtual void setGeoPosition(const RVGeoPosition &thePosition) = 0;
    virtual void setPreferredSize(const QSize &theSize) = 0;
    virtual QSize preferredSize() const = 0;
    virtual QString usedPhotoSoftware() const = 0;
    virtual void setUsedPhotoSoftware(const QString &theSoftware) = 0;
    virtual bool flashUsed() const = 0;
    virtual void setFlashUsed(bool theUsed) = 0;
    virtual bool redEyeCorrectionUsed() const = 0;
    virtual void setRedEyeCorrectionUsed(bool theUsed) = 0;
    virtual bool aboProhibited() const = 0;
    virtual void setABOProhibited(bool theProhibited) = 0;
    virtual QString model() const = 0;
    virtual void setModel(const QString &theModel) = 0;
    virtual RVDrawable thumbnail() const = 0;
    virtual void setThumbnail(const RVDrawable &theThumbnail) = 0;
    virtual RVFotoMetaDataFlags flags() const;
    virtual bool hasFlag(RVFotoMetaDataFlags theFlag) const;
    virtual void setFlags(RVFotoMetaDataFlags theFlags);
    virtual void setFlag(RVFotoMetaDataFlags theFlag, bool theOn);
    virtual RVFacePositions facePositions() const = 0;
    virtual void setFacePositions(const RVFacePositions &thePositions) = 0;
    virtual void addFacePositions(const RVFacePositions &thePositions);
    virtual void setIsFilmStrip(bool theFilmStrip);
    virtual bool isFilmStrip() const;

    /// The longest side of a thumbnail kept in metadata.
    static constexpr int THUMBNAIL_SIDE = 160;

private:
    RVFotoMetaDataFlags myFlags;
    bool myIsFilmStrip;
};
