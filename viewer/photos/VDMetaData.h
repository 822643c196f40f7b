#pragma once

#include "enums/RVImageOrientation.h"
#include "geolocation/position/RVGeoPosition.h"
#include "imageloader/metadata/RVMetaData.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class VDPixelMap;

/*
 * The editable metadata of one photo: texts under seventeen fixed keys, plus the EXIF
 * orientation. The values are read from the source pixel map's file the first time one is
 * asked for, and written back through toRVMetaData(). Of the file's whole metadata only the
 * values and the pixel size are kept: a grid of thousands of photos reads every one, and
 * few are ever written. toRVMetaData() and copies take the whole metadata from the file
 * read (through the loader's cache) and hold it from then on.
 *
 * Value forms: date-times in ISO 8601 form (a zone suffix only for times not in local time,
 * empty when invalid), the rating as a decimal number, flags as "1" or "0", keywords as one
 * text in which every keyword is followed by ";". A fresh object maps each key to its bare
 * name ("Title" for "dc:Title"). GUI thread only.
 */
class VDMetaData : public QObject
{
    Q_OBJECT

public:
    static const QString DATE_TIME;
    static const QString IMAGE_DESCRIPTION;
    static const QString MAKE;
    static const QString MODEL;
    static const QString SOFTWARE;
    static const QString ARTIST;
    static const QString COPYRIGHT;
    static const QString USER_COMMENT;
    static const QString DATE_TIME_ORIGINAL;
    static const QString DATE_TIME_DIGITIZED;
    static const QString GPS_LATITUDE;
    static const QString GPS_LONGITUDE;
    static const QString RATING;
    static const QString ABO_PROHIBITED;
    static const QString RED_EYE_CORRECTION_USED;
    static const QString TITLE;
    static const QString SUBJECT;

    VDMetaData();
    /// Copies the values, the flags, the orientation, the source and the held metadata value
    /// (taken from the file read when the other holds none); not the signal connections.
    VDMetaData(const VDMetaData &theOther);
    VDMetaData &operator=(const VDMetaData &theOther);
    ~VDMetaData() override;

    /// The pixel map whose file the values are read from; nothing is loaded here.
    void setVDPixelmapSource(VDPixelMap *theSource);
    bool hasBeenInitialized() const { return myInitialized; }
    /// True prevents any later loading; false lets the next access load again.
    void setHasBeenInitialized(bool theInitialized) { myInitialized = theInitialized; }

    QFileInfo fileInfo() const;
    QString fileName() const;
    QString absoluteFilePath() const;
    /// The pixel size recorded with the loaded metadata; loads nothing.
    QSize imageSize() const;
    RVImageOrientation orientation() const { return myOrientation; }
    void setOrientation(RVImageOrientation theOrientation);

    /// Loads the values from the source's file once; false without a source.
    bool initData();
    /// Reads every value from theFile's metadata (through the loader's cache); emits nothing.
    bool setData(const QFileInfo &theFile);
    /// The key map, loaded first. Change values only through setData(key, value).
    const QMap<QString, QString> &data();
    /// Stores theValue under theKey (adding the key when unknown) and reports the change.
    bool setData(const QString &theKey, const QString &theValue);
    /// Loads, then empties every value; emits nothing.
    void setDataToEmptyData();

    QString title();
    QString description();
    QString comment();
    QString copyright();
    QString software();
    QString photographer();
    QString make();
    QString cameraModel();
    QString keywords();
    QStringList keywordList();
    QDateTime dateTimeOriginal();
    QDateTime dateTimeModified();
    QDateTime dateTimeDigitized();
    int adobePhotoRating();
    bool aboProhibited();
    bool redEyeCorrectionUsed();
    /// From the two angle texts; an empty or unreadable text gives the invalid angle.
    RVGeoPosition geoPosition() const;

    void setTitle(const QString &theText);
    void setDescription(const QString &theText);
    void setComment(const QString &theText);
    void setCopyright(const QString &theText);
    void setSoftware(const QString &theText);
    void setPhotographer(const QString &theText);
    void setMake(const QString &theText);
    void setCameraModel(const QString &theText);
    void setKeywords(const QString &theKeywords);
    /// Sorted case-insensitively, each non-empty entry trimmed and followed by ";".
    void setKeywords(const QStringList &theKeywords);
    /// Nothing when theKeyword is present in any case.
    void addKeyword(const QString &theKeyword);
    /// Appends the entries not present in any case; stores the list even when none was new.
    void addKeywords(const QStringList &theKeywords);
    /// Removes whole keywords equal to an entry in any case; nothing when none matched.
    void removeKeywords(const QStringList &theKeywords);
    void setDateTimeOriginal(const QDateTime &theDateTime);
    void setDateTimeModified(const QDateTime &theDateTime);
    void setDateTimeDigitized(const QDateTime &theDateTime);
    /// Nothing when the loaded rating already is theRating.
    void setAdobePhotoRating(int theRating);
    void setABOProhibited(bool theProhibited);
    void setRedEyeCorrection(bool theUsed);
    /// Latitude, then longitude: two changes.
    void setGeoPosition(const RVGeoPosition &thePosition);
    /// Photographer, copyright, then one more change report.
    void setCopyrightInformation(const QString &theCopyright, const QString &thePhotographer);
    /**
     * Shifts the capture time as a wall-clock value: the clock reading moves by exactly the
     * amount asked, whatever daylight-saving change lies between, and is stored in the same
     * zone-less form. An invalid capture time stays invalid.
     */
    void adjustDateTime(int theYears, int theMonths, int theDays, qint64 theSeconds);

    /// Writes the values changed since they were read or last written into the held
    /// metadata value (the read file's, taken first when none is held yet) and returns a
    /// copy of it; an unchanged value is not written again, so
    /// that a save adds no tag the file lacked. The modify and digitise times go out in UTC,
    /// the capture time unconverted.
    RVMetaData toRVMetaData();

signals:
    void dataChanged();

private:
    QString value(const QString &theKey);
    void setText(const QString &theKey, const QString &theText);
    void setFlag(const QString &theKey, bool theFlag);
    void setDateTime(const QString &theKey, const QDateTime &theDateTime);
    QDateTime dateTime(const QString &theKey);
    bool flag(const QString &theKey);
    void copyFrom(const VDMetaData &theOther);
    /// The held metadata value, else that of the file the values were read from; empty
    /// metadata when none was read.
    RVMetaData fileMetaData() const;

    QStringList myKeys;
    QMap<QString, QString> myKeyMap;
    /// The values the held metadata value already carries (read from the file or written by
    /// toRVMetaData); empty until the values are read.
    QMap<QString, QString> myHeldKeyMap;
    bool myInitialized = false;
    VDPixelMap *mySource = nullptr;
    RVImageOrientation myOrientation = IMAGE_ORIENTATION_NONE;
    /// Null until toRVMetaData() or a copy needs it.
    std::unique_ptr<RVMetaData> myMetaData;
    /// The file the values were last read from.
    QFileInfo myReadFile;
    QSize myImageSize {-1, -1};
    bool myNotify = true;
};

/// Whether theFirst's file name sorts before theSecond's (case-sensitive).
bool compareFileNames(VDMetaData &theFirst, VDMetaData &theSecond);
/// Whether theFirst was taken before theSecond.
bool compareDateTimeOriginal(VDMetaData &theFirst, VDMetaData &theSecond);
/// Case-insensitive order of keywords: apple before Banana, ABC and abc equal.
bool lessThanQString(const QString &theFirst, const QString &theSecond);
