#pragma once

#include "enums/RVImageOrientation.h"
#include "geolocation/position/RVGeoArc.h"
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
class RVExiv2WrapperImpl;

/*
 * The EXIF, IPTC and XMP metadata, the embedded ICC profile and the pixel size of one
 * photo, copied out of exiv2 when the wrapper is made; all metadata reading and writing of
 * the system goes through it. Keys are exiv2's key texts ("Exif.Image.Orientation",
 * "Xmp.dc.title"). Implicitly shared and copy-on-write; no exiv2 error leaves it: readers
 * answer their defaults, setters keep the old data, writes return false.
 *
 * A write replaces every kind of metadata the wrapper read completely by its own block.
 * A kind it did not read completely (a failed or partial read, or no read at all) keeps
 * the target's own block; a write that would have to change such a block fails. The
 * target's JPEG comment, which the wrapper does not hold, stays. A target without EXIF of
 * its own (new pixels) gets no maker note: laid out anew it may point at bytes of the old
 * file. Only still images of the types the loader reads are opened; other content (videos
 * under a photo's name) gives an empty wrapper and one warning. Files are rewritten in
 * memory and replaced in one step, so a failed write leaves them as they were.
 *
 * exiv2 reads a file through RVExiv2FileIo: what it parses, a window at a time, never the
 * whole file (a TIFF, whose directories may lie anywhere, within a budget of all reads).
 * exiv2's process-wide XMP lock is let go while the drive is read, so a photo on a stalling
 * drive delays its own read only. Only a regular file of at most ourMaximumFileBytes is
 * read, opened without blocking; anything else (a pipe at a photo's path, a folder, a
 * larger file) gives an empty wrapper, one warning, and a write that refuses to touch it. A
 * write reads the file whole, to rewrite it in memory.
 *
 * One wrapper's data may be read and changed from several threads; a wrapper object
 * itself that two threads change needs outside locking.
 */
class RVIMAGELOADER_EXPORT RVExiv2Wrapper
{
public:
    /// 1 GiB: more than a 150-megapixel photo of 16-bit channels, the decoders' budget.
    static constexpr qint64 ourMaximumFileBytes = qint64(1) << 30;

    /// Empty blocks, no profile, size (-1, -1).
    RVExiv2Wrapper();
    /// Reads the file; a JPS reports half its width, a JPS or MPO has no EXIF thumbnail
    /// (by the file name's suffix).
    explicit RVExiv2Wrapper(QString theFilename);
    explicit RVExiv2Wrapper(const QFileInfo &theFileInfo);
    /// Reads a whole image file held in memory, without the JPS and MPO rules.
    explicit RVExiv2Wrapper(const QByteArray &theData);
    RVExiv2Wrapper(const RVExiv2Wrapper &theOther);
    RVExiv2Wrapper &operator=(const RVExiv2Wrapper &theOther);
    virtual ~RVExiv2Wrapper();

    // Reading: the first entry with the key; absent keys give the defaults named.

    /// The value's text; null when absent.
    QString exifString(const char *theKey) const;
    QString xmpString(const char *theKey) const;
    /// The first component as an integer; 0 when absent or (EXIF) empty.
    int exifInt(const char *theKey) const;
    int xmpInt(const char *theKey) const;
    /// Every component read as a decimal integer (0 when it is none).
    QList<int> exifIntList(const char *theKey) const;
    QList<int> xmpIntList(const char *theKey) const;
    /// x the numerator, y the denominator; (0, 1) when absent.
    QPoint exifRational(const char *theKey) const;
    /// Local time; a trailing "Z" is cut off.
    QDateTime exifDateTime(const char *theKey) const;
    /// ISO 8601: "Z" gives UTC, an offset an offset time, no suffix local time.
    QDateTime xmpDateTime(const char *theKey) const;
    /// The date of one key with the time of the other, local; invalid without the date.
    QDateTime iptcDateTime(const char *theDateKey, const char *theTimeKey) const;
    /// The default-language ("x-default") text of a language alternative.
    QString xmpStringWithLocale(const char *theKey) const;
    QString iptcStringWithLocale(const char *theKey) const;
    bool hasXMPKey(const QString &theKey) const;
    /// A GPS angle from its three rationals and its reference ("S" and "W" negative);
    /// the invalid angle when either is missing or malformed.
    RVGeoArc getGPSArc(const char *theValueKey, const char *theReferenceKey) const;
    QSize size() const;
    RVImageOrientation exifRotation() const;
    /// Orientation 5 to 8: width and height are swapped.
    bool imageIsTiltedByMetadata() const;
    bool isFilmStrip() const;
    /// The system's own faces when surveyed, else Fujifilm's, else Canon's maker-note faces.
    RVFacePositions facePositions() const;
    QImage thumbnail() const;
    /// The EXIF thumbnail's bytes; false (and empty) without one.
    bool extractThumbnailData(QByteArray &theData) const;
    QByteArray iccData() const;
    /// One line per EXIF entry, the EXIF total, one per XMP entry, the XMP total.
    QStringList debugOutput() const;

    // Changing: the first entry with the key, added when there is none.

    void setExifString(const char *theKey, const QString &theValue);
    void setIptcString(const char *theKey, const QString &theValue);
    void setXmpString(const char *theKey, const QString &theValue);
    void setExifInt(const char *theKey, int theValue);
    void setIptcInt(const char *theKey, int theValue);
    void setXmpInt(const char *theKey, int theValue);
    void setExifRotation(RVImageOrientation theOrientation);
    void setExifRational(const char *theKey, const QPoint &theValue);
    /// "yyyy:MM:dd hh:mm:ss" of the date-time as given.
    void setExifDateTime(const char *theKey, const QDateTime &theValue);
    /// ISO 8601 in UTC, ending in "Z".
    void setXmpDateTime(const char *theKey, const QDateTime &theValue);
    void setIptcDateTime(const char *theDateKey, const char *theTimeKey, const QDateTime &theValue);
    /// Replaces every item of the key by the simplified elements, in order.
    void setXmpStringList(const char *theKey, const QStringList &theValues);
    void setXmpIntList(const char *theKey, QList<int> theValues);
    void setExifIntList(const char *theKey, QList<int> theValues);
    void setXmpStringWithLocale(const char *theKey, const QString &theValue);
    void setIptcStringWithLocale(const char *theKey, const QString &theValue);
    /// "lang=" and the system language's English name, a blank, the text.
    void setExifStringWithLocale(const char *theKey, const QString &theValue);
    void setIsFilmStrip(bool theFilmStrip);
    void setFacePositions(const RVFacePositions &thePositions);
    /// Empty bytes: the next write stores no profile.
    void setIccData(const QByteArray &theData);
    void eraseThumbnail();
    /// JPEG bytes at 72 dpi; empty bytes erase the thumbnail.
    void writeThumbnail(const QByteArray &theJpeg);

    // Writing. The EXIF block of a JPEG is cut to 65534 bytes and its XMP packet to 65504
    // (its segment holds a 29-byte header too, and exiv2 refuses a larger packet), largest
    // entries first (for EXIF the profile entries before all others). False: nothing was
    // written.

    bool writeIntoExiv2(const QFileInfo &theFileInfo) const;
    bool writeIntoExiv2(QString theFilename) const;
    /// For a file that is no longer the one the metadata was read from: only the entries
    /// set since the read go onto the file's own metadata, the rest of it stays.
    bool writeChangesIntoExiv2(const QFileInfo &theFileInfo) const;
    /// The buffer, holding an image file, receives the rewritten file and is left closed.
    bool writeIntoExiv2(QBuffer *theBuffer) const;

protected:
    /// Seam for tests: theSeam runs right before exiv2 writes (null: none), so that a test
    /// can throw what exiv2 might.
    static void setBeforeWriteSeam(void (*theSeam)());

private:
    QSharedDataPointer<RVExiv2WrapperImpl> d;
};
