#pragma once

#include "geolocation/position/RVGeoArc.h"
#include "imageloader/metadata/RVFacePositions.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSharedData>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <exiv2/error.hpp>
#include <exiv2/exif.hpp>
#include <exiv2/image.hpp>
#include <exiv2/iptc.hpp>
#include <exiv2/xmp_exiv2.hpp>
#include <memory>
#include <mutex>
#include <set>
#include <string>

class QBuffer;
class QFile;

/*
 * The data of RVExiv2Wrapper: copies of the three metadata blocks and the profile, and
 * which kinds were read completely and which were changed since. Split by concern:
 * opening and reading here, faces in _faces, setters and writing in _write.
 */
class RVExiv2WrapperImpl : public QSharedData
{
public:
    /// The kinds of metadata, as flags.
    enum Kind { KindExif = 1, KindIptc = 2, KindXmp = 4, KindIcc = 8, AllKinds = 15 };

    RVExiv2WrapperImpl();
    explicit RVExiv2WrapperImpl(const QString &theFilename, const char *theContext, const QString &theType);
    explicit RVExiv2WrapperImpl(const QByteArray &theData);
    RVExiv2WrapperImpl(const RVExiv2WrapperImpl &theOther);
    RVExiv2WrapperImpl &operator=(const RVExiv2WrapperImpl &) = delete;
    virtual ~RVExiv2WrapperImpl();

    QString exifString(const char *theKey) const;
    QString xmpString(const char *theKey) const;
    int exifInt(const char *theKey) const;
    int xmpInt(const char *theKey) const;
    QList<int> exifIntList(const char *theKey) const;
    QList<int> xmpIntList(const char *theKey) const;
    QPoint exifRational(const char *theKey) const;
    QDateTime exifDateTime(const char *theKey) const;
    QDateTime xmpDateTime(const char *theKey) const;
    QDateTime iptcDateTime(const char *theDateKey, const char *theTimeKey) const;
    QString xmpStringWithLocale(const char *theKey) const;
    QString iptcStringWithLocale(const char *theKey) const;
    bool hasXMPKey(const QString &theKey) const;
    RVGeoArc getGPSArc(const char *theValueKey, const char *theReferenceKey) const;
    QSize size() const { return mySize; }
    int exifRotation() const;
    RVFacePositions facePositions() const;
    QImage thumbnail() const;
    bool extractThumbnailData(QByteArray &theData) const;
    QByteArray iccData() const;
    QStringList debugOutput() const;

    void setExifString(const char *theKey, const QString &theValue);
    void setIptcString(const char *theKey, const QString &theValue);
    void setXmpString(const char *theKey, const QString &theValue);
    void setXmpStringList(const char *theKey, const QStringList &theValues);
    void setXmpIntList(const char *theKey, const QList<int> &theValues);
    void setExifIntList(const char *theKey, const QList<int> &theValues);
    void setXmpStringWithLocale(const char *theKey, const QString &theValue);
    void setIptcStringWithLocale(const char *theKey, const QString &theValue);
    void setIccData(const QByteArray &theData);
    void eraseThumbnail();
    void writeThumbnail(const QByteArray &theJpeg);

    /// theChangesOnly: the file is not the one the blocks were read from any more; only the
    /// entries changed since the read go onto its own metadata.
    bool writeIntoFile(const QString &theFilename, bool theChangesOnly = false) const;
    bool writeIntoBuffer(QBuffer *theBuffer) const;

    /// Opens theIo for exiv2 when it holds a still image of a type the loader reads; other
    /// content (exiv2 would hand videos to its video readers) gives null and one warning
    /// naming theName. Content of no known type throws as exiv2's open does.
    static Exiv2::Image::AutoPtr openStill(Exiv2::BasicIo::AutoPtr theIo, const QString &theName);
    /// The photo file opened for reading: only a regular file of at most
    /// RVExiv2Wrapper::ourMaximumFileBytes, opened without blocking; null (logged once,
    /// naming theContext) for anything else.
    static std::unique_ptr<QFile> openPhotoFile(const QString &theFilename, const char *theContext);
    /// The whole file into theBytes, for exiv2 to rewrite in memory: the file as
    /// openPhotoFile() opens it; false (logged once) for anything else or a failed read.
    static bool readPhotoFile(const QString &theFilename, const char *theContext, QByteArray *theBytes);
    /// Decodes thumbnail bytes, refusing a header beyond the decoders' pixel budget.
    static QImage decodeThumbnail(const QByteArray &theData);
    /// Logs an exiv2 error with theContext; an unknown image type (code 11) is not logged.
    static void describeError(const char *theContext, const Exiv2::AnyError &theError);

    static std::atomic<void (*)()> ourBeforeWriteSeam;

private:
    /// Lets exiv2 read the image's metadata under the XMP lock; returns the kinds exiv2
    /// dropped on the way (it logs a block it cannot decode and goes on without it).
    static int readMetadataReportingLosses(Exiv2::Image &theImage);
    /// Opens the image file that theIo reads (theName in warnings) and reads its blocks; an
    /// exiv2 error is logged with theContext.
    void readFromIo(Exiv2::BasicIo::AutoPtr theIo, const QString &theName, const char *theContext);
    void readFromExiv2(Exiv2::Image &theImage);
    void hackJpsAndMpo(const QString &theType);
    RVFacePositions facesVkh() const;
    RVFacePositions facesFujifilm() const;
    RVFacePositions facesCanon() const;

    /// theRead of the first entry of theData with the key, under the mutex; theAbsent when
    /// there is none or exiv2 rejects the key (logged with theContext).
    template <typename Key, typename Data, typename Result, typename Read>
    Result readFirst(const Data &theData, const char *theKey, const char *theContext, Result theAbsent,
                     Read theRead) const;

    /// Runs theChange on the blocks under the mutex; an exiv2 error is logged with
    /// theContext and leaves the blocks as they were. Marks theKind changed on success.
    template <typename Change>
    void change(const char *theContext, int theKind, Change theChange);

    /// The common write into an opened image; theTarget names it in log lines.
    bool writeIntoImage(Exiv2::Image &theImage, const QString &theTarget, bool theChangesOnly) const;
    bool keepsUnreadKinds(Exiv2::Image &theImage, int *theKept) const;
    /// Reads the target's own metadata to put the changed entries onto; false (logged) when
    /// a kind with changes cannot be read completely.
    bool readsTargetForChanges(Exiv2::Image &theImage) const;
    /// Drops the wrapper's own EXIF entries without a value, which exiv2 cannot encode.
    void dropEmptyExifEntries() const;
    Exiv2::ExifData makeSureExifDataIsLessThan64k(const Exiv2::ExifData &theData) const;
    Exiv2::XmpData makeSureXmpDataIsLessThan64k(const Exiv2::XmpData &theData) const;
    static long exifDataSize(const Exiv2::ExifData &theData);
    static long xmpDataSize(const Exiv2::XmpData &theData);
    static bool exiv2Supports(const Exiv2::Image &theImage, Exiv2::MetadataId theKind, Exiv2::AccessMode theMode);

    // The cap drops empty EXIF entries from the wrapper's own block, through a const write.
    mutable Exiv2::ExifData myExifData;
    Exiv2::IptcData myIptcData;
    Exiv2::XmpData myXmpData;
    QByteArray myIccProfile;
    QSize mySize;
    /// The kinds copied out of a read that exiv2 finished without dropping any of them.
    int myCompleteKinds;
    /// The kinds a setter changed since.
    int myChangedKinds;
    /// The keys whose entries a setter changed since.
    std::set<std::string> myChangedKeys;
    // Recursive: readers and setters call one another (getGPSArc calls exifString).
    mutable std::recursive_mutex myMutex;
};
