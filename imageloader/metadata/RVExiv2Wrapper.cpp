/*
 * Offers photo metadata as Qt types and passes the work to the implementation object d. Getters
 * mostly forward as they are, with a few adding an interpretation, such as whether the picture
 * lies on its side. Setters for numbers, fractions and dates first turn the value into text and
 * then use the string setter of the same family (Exif, IPTC or XMP), so the text formats are
 * decided here. The write calls hand the target file or buffer to d.
 */
#include "imageloader/metadata/RVExiv2Wrapper.h"

#include "imageloader/metadata/RVExiv2WrapperImpl.h"

#include <QLocale>

RVExiv2Wrapper::RVExiv2Wrapper()
    : d(new RVExiv2WrapperImpl)
{
}

// Passes on the last three characters of the name in lower case, so "photo.JPG" gives "jpg"; the
// text in the middle names this constructor.
RVExiv2Wrapper::RVExiv2Wrapper(QString theFilename)
    : d(new RVExiv2WrapperImpl(theFilename, "RVExiv2WrapperImpl::RVExiv2WrapperImpl(const QString theFilename)",
                               theFilename.right(3).toLower()))
{
}

// Takes the suffix after the last dot, so "photo.JPEG" gives "jpeg". The absolute path keeps
// pointing to the same file if the working directory changes.
RVExiv2Wrapper::RVExiv2Wrapper(const QFileInfo &theFileInfo)
    : d(new RVExiv2WrapperImpl(theFileInfo.absoluteFilePath(),
                               "RVExiv2WrapperImpl::RVExiv2WrapperImpl(const QFileInfo & theFileInfo)",
                               theFileInfo.suffix().toLower()))
{
}

RVExiv2Wrapper::RVExiv2Wrapper(const QByteArray &theData)
    : d(new RVExiv2WrapperImpl(theData))
{
}

// These are defaulted here, where the include above makes RVExiv2WrapperImpl a complete type.
RVExiv2Wrapper::RVExiv2Wrapper(const RVExiv2Wrapper &theOther) = default;
RVExiv2Wrapper &RVExiv2Wrapper::operator=(const RVExiv2Wrapper &theOther) = default;
RVExiv2Wrapper::~RVExiv2Wrapper() = default;

QString RVExiv2Wrapper::exifString(const char *theKey) const
{
    return d->exifString(theKey);
}

QString RVExiv2Wrapper::xmpString(const char *theKey) const
{
    return d->xmpString(theKey);
}

int RVExiv2Wrapper::exifInt(const char *theKey) const
{
    return d->exifInt(theKey);
}

int RVExiv2Wrapper::xmpInt(const char *theKey) const
{
    return d->xmpInt(theKey);
}

QList<int> RVExiv2Wrapper::exifIntList(const char *theKey) const
{
    return d->exifIntList(theKey);
}

QList<int> RVExiv2Wrapper::xmpIntList(const char *theKey) const
{
    return d->xmpIntList(theKey);
}

QPoint RVExiv2Wrapper::exifRational(const char *theKey) const
{
    return d->exifRational(theKey);
}

QDateTime RVExiv2Wrapper::exifDateTime(const char *theKey) const
{
    return d->exifDateTime(theKey);
}

QDateTime RVExiv2Wrapper::xmpDateTime(const char *theKey) const
{
    return d->xmpDateTime(theKey);
}

QDateTime RVExiv2Wrapper::iptcDateTime(const char *theDateKey, const char *theTimeKey) const
{
    return d->iptcDateTime(theDateKey, theTimeKey);
}

QString RVExiv2Wrapper::xmpStringWithLocale(const char *theKey) const
{
    return d->xmpStringWithLocale(theKey);
}

QString RVExiv2Wrapper::iptcStringWithLocale(const char *theKey) const
{
    return d->iptcStringWithLocale(theKey);
}

bool RVExiv2Wrapper::hasXMPKey(const QString &theKey) const
{
    return d->hasXMPKey(theKey);
}

RVGeoArc RVExiv2Wrapper::getGPSArc(const char *theValueKey, const char *theReferenceKey) const
{
    return d->getGPSArc(theValueKey, theReferenceKey);
}

QSize RVExiv2Wrapper::size() const
{
    return d->size();
}

RVImageOrientation RVExiv2Wrapper::exifRotation() const
{
    // A plain cast without a range check: a number outside the named orientations reaches the
    // caller unchanged.
    return RVImageOrientation(d->exifRotation());
}

bool RVExiv2Wrapper::imageIsTiltedByMetadata() const
{
    const int orientation = d->exifRotation();
    // Exif orientations 5 to 8 include a quarter turn, so shown width and height are swapped
    // against the stored ones: 6 gives true, while 3, a half turn, gives false.
    return orientation >= 5 && orientation <= 8;
}

bool RVExiv2Wrapper::isFilmStrip() const
{
    // Only the exact text "1" counts. A missing key, "0" or "true" all mean no film strip, and the
    // key is checked before its value is read.
    return hasXMPKey(QStringLiteral("Xmp.RUMA.IsFilmStrip")) && xmpString("Xmp.RUMA.IsFilmStrip") == QLatin1String("1");
}

RVFacePositions RVExiv2Wrapper::facePositions() const
{
    return d->facePositions();
}

QImage RVExiv2Wrapper::thumbnail() const
{
    return d->thumbnail();
}

bool RVExiv2Wrapper::extractThumbnailData(QByteArray &theData) const
{
    return d->extractThumbnailData(theData);
}

QByteArray RVExiv2Wrapper::iccData() const
{
    return d->iccData();
}

QStringList RVExiv2Wrapper::debugOutput() const
{
    return d->debugOutput();
}

void RVExiv2Wrapper::setExifString(const char *theKey, const QString &theValue)
{
    d->setExifString(theKey, theValue);
}

void RVExiv2Wrapper::setIptcString(const char *theKey, const QString &theValue)
{
    d->setIptcString(theKey, theValue);
}

void RVExiv2Wrapper::setXmpString(const char *theKey, const QString &theValue)
{
    d->setXmpString(theKey, theValue);
}

// Exif values are handed over as decimal text, so 6 goes in as "6".
void RVExiv2Wrapper::setExifInt(const char *theKey, int theValue)
{
    setExifString(theKey, QString::number(theValue));
}

void RVExiv2Wrapper::setIptcInt(const char *theKey, int theValue)
{
    setIptcString(theKey, QString::number(theValue));
}

void RVExiv2Wrapper::setXmpInt(const char *theKey, int theValue)
{
    setXmpString(theKey, QString::number(theValue));
}

// Stores the enum's number itself, so the enum values must stay equal to the Exif orientation
// codes.
void RVExiv2Wrapper::setExifRotation(RVImageOrientation theOrientation)
{
    setExifInt("Exif.Image.Orientation", int(theOrientation));
}

// x is the numerator and y the denominator: QPoint(1, 250) becomes "1/250". The fraction is
// neither reduced nor checked for a zero denominator.
void RVExiv2Wrapper::setExifRational(const char *theKey, const QPoint &theValue)
{
    setExifString(theKey, QStringLiteral("%1/%2").arg(theValue.x()).arg(theValue.y()));
}

// Exif separates the date parts with colons, so Qt::ISODate would not do here. The clock time is
// written as the value holds it, in 24-hour form and without a zone; an invalid value gives an
// empty string.
void RVExiv2Wrapper::setExifDateTime(const char *theKey, const QDateTime &theValue)
{
    setExifString(theKey, theValue.toString(QStringLiteral("yyyy:MM:dd hh:mm:ss")));
}

// Whole seconds only, since Qt::ISODate leaves out milliseconds. An invalid value gives an empty
// string.
void RVExiv2Wrapper::setXmpDateTime(const char *theKey, const QDateTime &theValue)
{
    // In UTC, so that the "Z" tells the truth whatever time spec the value has.
    setXmpString(theKey, theValue.toUTC().toString(Qt::ISODate));
}

// IPTC keeps date and time under separate keys, so both have to be set from the same value. Unlike
// setXmpDateTime() this does not convert to UTC, and the time text, such as "14:05:00", carries no
// offset.
void RVExiv2Wrapper::setIptcDateTime(const char *theDateKey, const char *theTimeKey, const QDateTime &theValue)
{
    setIptcString(theDateKey, theValue.date().toString(Qt::ISODate));
    setIptcString(theTimeKey, theValue.time().toString(Qt::ISODate));
}

void RVExiv2Wrapper::setXmpStringList(const char *theKey, const QStringList &theValues)
{
    d->setXmpStringList(theKey, theValues);
}

void RVExiv2Wrapper::setXmpIntList(const char *theKey, QList<int> theValues)
{
    d->setXmpIntList(theKey, theValues);
}

void RVExiv2Wrapper::setExifIntList(const char *theKey, QList<int> theValues)
{
    d->setExifIntList(theKey, theValues);
}

void RVExiv2Wrapper::setXmpStringWithLocale(const char *theKey, const QString &theValue)
{
    d->setXmpStringWithLocale(theKey, theValue);
}

void RVExiv2Wrapper::setIptcStringWithLocale(const char *theKey, const QString &theValue)
{
    d->setIptcStringWithLocale(theKey, theValue);
}

// Puts the system's language in front of the text under its English name, as in "lang=German
// Hallo". Both values go into one arg() call, so a "%1" inside theValue stays as it is; chained
// calls could replace it.
void RVExiv2Wrapper::setExifStringWithLocale(const char *theKey, const QString &theValue)
{
    setExifString(theKey,
                  QStringLiteral("lang=%1 %2").arg(QLocale::languageToString(QLocale::system().language()), theValue));
}

// Clearing the flag writes "0" and leaves the key in place; isFilmStrip() reads that as false.
void RVExiv2Wrapper::setIsFilmStrip(bool theFilmStrip)
{
    setXmpString("Xmp.RUMA.IsFilmStrip", theFilmStrip ? QStringLiteral("1") : QStringLiteral("0"));
}

// All faces go as one serialised text under a single key. The RUMA prefix is known to exiv2 only
// after RVExiv2Toolkit::initialize() has registered it.
void RVExiv2Wrapper::setFacePositions(const RVFacePositions &thePositions)
{
    setXmpString("Xmp.RUMA.Faces", thePositions.serialize());
}

void RVExiv2Wrapper::setIccData(const QByteArray &theData)
{
    d->setIccData(theData);
}

void RVExiv2Wrapper::eraseThumbnail()
{
    d->eraseThumbnail();
}

void RVExiv2Wrapper::writeThumbnail(const QByteArray &theJpeg)
{
    d->writeThumbnail(theJpeg);
}

bool RVExiv2Wrapper::writeIntoExiv2(const QFileInfo &theFileInfo) const
{
    return writeIntoExiv2(theFileInfo.absoluteFilePath());
}

bool RVExiv2Wrapper::writeIntoExiv2(QString theFilename) const
{
    return d->writeIntoFile(theFilename);
}

bool RVExiv2Wrapper::writeChangesIntoExiv2(const QFileInfo &theFileInfo) const
{
    // Passes true as the second argument, which writeIntoExiv2() leaves at its default; this is
    // the only difference between the two file writes.
    return d->writeIntoFile(theFileInfo.absoluteFilePath(), true);
}

bool RVExiv2Wrapper::writeIntoExiv2(QBuffer *theBuffer) const
{
    return d->writeIntoBuffer(theBuffer);
}

// The seam is a static of the implementation class, so it applies to every wrapper in the process,
// not to one object.
void RVExiv2Wrapper::setBeforeWriteSeam(void (*theSeam)())
{
    RVExiv2WrapperImpl::ourBeforeWriteSeam = theSeam;
}
