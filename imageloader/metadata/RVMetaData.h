#pragma once

#include "enums/RVImageOrientation.h"
#include "geolocation/position/RVGeoPosition.h"
#include "imageloader/metadata/RVFacePositions.h"
#include "rvimageloader_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSharedDataPointer>
#include <QSize>
#include <QString>
#include <QStringList>

class QBuffer;
class RVMetaDataImpl;

/*
 * The metadata of one photo as an implicitly shared value: dates, camera and exposure,
 * GPS position, keywords and texts, ratings, the system's own marks (Xmp.RUMA.*), faces,
 * the ICC profile, the EXIF thumbnail, the pixel size and the alpha flag. Each field is a
 * fixed EXIF, IPTC or XMP key of the photo: a getter reads it from the held metadata, a
 * setter writes it there at once (detaching from other copies), and save() writes the
 * whole metadata into a file or an encoded image in a buffer. The key names are an
 * external interface: other programs read them.
 *
 * Dates: EXIF "yyyy:MM:dd hh:mm:ss" in local time, XMP ISO 8601 in UTC ending in "Z",
 * IPTC a date key and a time key. Copies may live in different threads; every metadata
 * write of the process runs under one lock.
 */
class RVIMAGELOADER_EXPORT RVMetaData
{
public:
    /// No file: empty metadata, size (-1, -1), captured 2000-01-02 00:00 (local time).
    RVMetaData();
    explicit RVMetaData(const QFileInfo &theFileInfo);
    /// From the file's bytes; the file information gives name and extension.
    RVMetaData(const QFileInfo &theFileInfo, const QByteArray &theData);
    RVMetaData(const RVMetaData &theOther);
    RVMetaData &operator=(const RVMetaData &theOther);
    ~RVMetaData();

    /// Writes the held metadata into the file; false when nothing usable was written. A
    /// file that changed since the value was read from it keeps its own metadata but for
    /// what was set since.
    bool save(const QFileInfo &theFileInfo) const;
    /// The same into a buffer holding an encoded image; the buffer is left closed.
    bool save(QBuffer *theBuffer) const;

    /// EXIF original date, else the XMP one in local time, else the IPTC pair; kept once found.
    QDateTime pictureTaken() const;
    void setPictureTaken(const QDateTime &theDateTime);
    QDateTime dateTimeModified() const;
    void setDateTimeModified(const QDateTime &theDateTime);
    QDateTime dateTimeDigitized() const;
    void setDateTimeDigitized(const QDateTime &theDateTime);

    /// The subject items and the keywords text, split at "," and ";" (parts not trimmed).
    QStringList keywords() const;
    void setKeywords(const QStringList &theKeywords);
    void setKeywords(const QString &theKeywords);
    QString title() const;
    void setTitle(const QString &theTitle);
    QString description() const;
    void setDescription(const QString &theDescription);
    QString exifUserComment() const;
    void setExifUserComment(const QString &theComment);
    QString copyright() const;
    void setCopyright(const QString &theCopyright);
    QString artist() const;
    void setArtist(const QString &theArtist);
    QString usedPhotoSoftware() const;
    void setManipulationSoftware(const QString &theSoftware);
    QString model() const;
    void setModel(const QString &theModel);
    QString cameraMake() const;
    void setCameraMake(const QString &theMake);
    QString relatedSoundFile() const;
    void setRelatedSoundFile(const QString &theFile);

    /// The star rating, 0 to 5; anything else reads 0.
    int adobeRating() const;
    void setAdobeRating(int theRating);
    int orderRating() const;
    void setOrderRating(int theRating);
    int viewingCount() const;
    void setViewingCount(int theCount);
    int viewingDuration() const;
    void setViewingDuration(int theDuration);
    bool aboProhibited() const;
    void setABOProhibited(bool theProhibited);
    bool redEyeCorrectionUsed() const;
    void setRedEyeCorrectionUsed(bool theUsed);
    /// True when the stored stereo layout changed.
    bool setJPSLayout(bool theLayout);
    void swapJPS();

    RVImageOrientation exifRotation() const;
    void setExifRotation(RVImageOrientation theOrientation);
    /// Turns by 90 degrees (true: clockwise) through the orientation tag, EXIF and XMP.
    void rotate(bool theClockwise);

    RVGeoPosition geoPosition();
    /// Only a valid position is written.
    void setGeoPosition(const RVGeoPosition &thePosition);
    RVFacePositions facePositions() const;
    void setFacePositions(const RVFacePositions &thePositions);
    QByteArray iccData() const;
    bool hasIccData() const;
    /// Empty: the next save stores no profile.
    void setIccData(const QByteArray &theData);
    /// The EXIF thumbnail; cut out of black borders when only they make its aspect differ
    /// from the photo's, null when even that does not match.
    QImage thumbnail() const;
    void setThumbnail(const QImage &theThumbnail);

    int imageUniqueID() const;
    void setImageUniqueID(unsigned long theID);
    int sceneCaptureType() const;
    void setSceneCaptureType(int theType);
    int focalLengthIn35mmFilm() const;
    void setFocalLengthIn35mmFiml(int theLength);
    QPoint focalLength() const;
    void setFocalLength(int theLength);
    int whiteBalance() const;
    void setWhiteBalance(int theBalance);
    int exposureMode() const;
    void setExposureMode(int theMode);
    QPoint exposureIndex() const;
    void setExposureIndex(const QPoint &theIndex);
    QPoint exposureTime();
    void setExposureTime(const QPoint &theTime);
    QPoint subjectDistance() const;
    void setSubjectDistance(const QPoint &theDistance);
    QList<int> subjectLocation() const;
    void setSubjectLocation(QList<int> theLocation);
    bool flashUsed() const;
    void setFlashUsed(bool theUsed);
    int meteringMode() const;
    int exposureProgram() const;
    QPoint apertureValue() const;
    QPoint shutterSpeedValue() const;
    QList<int> isoSpeedRating() const;
    QPoint digitalZoomRatio() const;
    void setDigitalZoomRatio(const QPoint &theRatio);
    QPoint brightnessValue() const;

    /// The stored pixel size, not turned by the orientation.
    QSize size() const;
    void forceSetSize(const QSize &theSize);
    bool hasAlphaChannel() const;
    bool alphaChannelCached() const;
    void setHasAlphaChannel(bool theAlpha);
    /// Written by the system's image CDs as their software.
    bool isRUMAImageCD() const;

private:
    QSharedDataPointer<RVMetaDataImpl> d;
};
