/*
 * Gives typed access to a photo's metadata by mapping getters and setters to Exif, IPTC and XMP
 * keys of the holder kept in d. Constructing from a file or its bytes fills the holder, the image
 * size and the thumbnail bytes; the size, the thumbnail, the time the picture was taken and the
 * alpha flag are kept in d beside the holder. What the setters change reaches a file or buffer
 * through save(), which runs under one global mutex and first checks whether the file is still the
 * one the values came from. Where a value lives under several keys, the setter writes them
 * together and the getter has an order of preference.
 */
#include "imageloader/metadata/RVMetaData.h"

#include "core/geometry/RVMath.h"
#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/loader/RVImageRotator.h"
#include "imageloader/log/RVImageLoaderLog.h"
#include "imageloader/metadata/RVExiv2WrapperImpl.h"
#include "imageloader/metadata/RVMetaDataImpl.h"

#include <QBuffer>
#include <QImageWriter>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

QStringList splitKeywords(const QString &theText)
{
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    return theText.split(separators, Qt::SkipEmptyParts);
}

// Degrees and minutes over 1 and seconds over 100, so that a save keeps the position
// to about 30 cm.
QString exifGpsText(const RVGeoArc &theAngle)
{
    // Rounding once to hundredths of a second, before the split, lets a carry run into minutes and
    // degrees, so the seconds cannot come out as 60. 7.2625 degrees is 2614500 hundredths and
    // gives "7/1 15/1 4500/100", that is 7° 15' 45". The sign is dropped; setGeoPosition() stores
    // it in the reference keys.
    const qint64 hundredths = qRound64(std::fabs(theAngle.decimalGrad()) * 360000.0);
    return QStringLiteral("%1/1 %2/1 %3/100")
        .arg(hundredths / 360000)
        .arg(hundredths / 6000 % 60)
        .arg(hundredths % 6000);
}

// Dark grey up to 25 in each channel still counts as black, so borders need not be pure black.
// Alpha is ignored.
bool isBlack(QRgb thePixel)
{
    return qRed(thePixel) < 26 && qGreen(thePixel) < 26 && qBlue(thePixel) < 26;
}

// The part of the image inside its black rows and columns; null when all is black.
QRect contentBox(const QImage &theImage)
{
    // The row test below reads raw scan lines as QRgb, which needs 32 bits per pixel.
    const QImage image = RVImageRotator::normalizeRGB32(theImage);
    const auto blackRow = [&image](int theY) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(theY));
        return std::all_of(line, line + image.width(), isBlack);
    };
    const auto blackColumn = [&image](int theX) {
        for (int y = 0; y < image.height(); ++y) {
            if (!isBlack(image.pixel(theX, y)))
                return false;
        }
        return true;
    };
    int top = 0;
    while (top < image.height() && blackRow(top))
        ++top;
    // Past this check at least one pixel is not black. The three loops below rely on that to stop
    // inside the image, as they have no bounds test of their own.
    if (top == image.height())
        return QRect();
    int bottom = image.height() - 1;
    while (blackRow(bottom))
        --bottom;
    int left = 0;
    while (blackColumn(left))
        ++left;
    int right = image.width() - 1;
    while (blackColumn(right))
        --right;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

RVMetaData::RVMetaData()
    : d(new RVMetaDataImpl)
{
    // This default goes to d alone and not into the Exif and IPTC keys, unlike a date given to
    // setPictureTaken().
    d->setPictureTaken(QDateTime(QDate(2000, 1, 2), QTime(0, 0)));
}

RVMetaData::RVMetaData(const QFileInfo &theFileInfo)
    : d(new RVMetaDataImpl)
{
    // The origin is noted before the file is read; save() later uses it to recognise a file that
    // has been replaced.
    d->setOrigin(theFileInfo);
    d->myHolder = RVExiv2Wrapper(theFileInfo);
    d->mySize = d->myHolder.size();
    if (d->mySize == QSize(0, 0))
        d->mySize =
            RVImageLoader::instance()->unrotatedSize(RVMediaDescriptor(theFileInfo, RVVideoFrameDescriptor(), 0));
    // Keeps the thumbnail's bytes undecoded; thumbnail() decodes them when asked.
    d->myHolder.extractThumbnailData(d->myThumbnailData);
}

RVMetaData::RVMetaData(const QFileInfo &theFileInfo, const QByteArray &theData)
    : d(new RVMetaDataImpl)
{
    // The bytes were read from the file just before.
    d->setOrigin(theFileInfo);
    d->myHolder = RVExiv2Wrapper(theData);
    d->mySize = d->myHolder.size();
    const QString suffix = theFileInfo.suffix().toLower();
    // The thumbnail of these two formats is erased before extractThumbnailData() below runs, so
    // that call finds none in the holder. Swapping the two steps would keep it in myThumbnailData.
    if (suffix == QLatin1String("jps") || suffix == QLatin1String("mpo"))
        d->myHolder.eraseThumbnail();
    if (d->mySize.width() < 0 || d->mySize.height() < 0)
        d->mySize = RVImageLoader::instance()->unrotatedSize(
            RVMediaDescriptor(theFileInfo, RVVideoFrameDescriptor(), 0), theData);
    d->myHolder.extractThumbnailData(d->myThumbnailData);
}

RVMetaData::RVMetaData(const RVMetaData &theOther) = default;
RVMetaData &RVMetaData::operator=(const RVMetaData &theOther) = default;
RVMetaData::~RVMetaData() = default;

bool RVMetaData::save(const QFileInfo &theFileInfo) const
{
    // The mutex is shared by both save() overloads and by all RVMetaData objects, so their writes
    // run one after the other. Being recursive, it may already be held by the calling thread.
    std::lock_guard<std::recursive_mutex> lock(RVMetaDataImpl::theGlobalMutex);
    // Another program replaced the file since the value was read from it: its blocks
    // belong to the old file, only what was set here goes onto the new one.
    if (d->originChanged(theFileInfo))
        return d->myHolder.writeChangesIntoExiv2(theFileInfo);
    const bool written = d->myHolder.writeIntoExiv2(theFileInfo);
    // Our own write changes the file too. Without noting it, the next save() would take the file
    // for one replaced by another program. After a failed write the origin stays as it was.
    if (written)
        d->originWritten(theFileInfo);
    return written;
}

bool RVMetaData::save(QBuffer *theBuffer) const
{
    std::lock_guard<std::recursive_mutex> lock(RVMetaDataImpl::theGlobalMutex);
    // A buffer has no origin to compare, so the holder's full metadata is written.
    return d->myHolder.writeIntoExiv2(theBuffer);
}

QDateTime RVMetaData::pictureTaken() const
{
    return d->pictureTaken();
}

void RVMetaData::setPictureTaken(const QDateTime &theDateTime)
{
    // The time goes to three places: the Exif key, the IPTC pair of date and time, and d. The last
    // is the one pictureTaken() reads, so leaving it out would keep the getter on the old time.
    d->myHolder.setExifDateTime("Exif.Photo.DateTimeOriginal", theDateTime);
    d->myHolder.setIptcDateTime("Iptc.Application2.DateCreated", "Iptc.Application2.TimeCreated", theDateTime);
    d->setPictureTaken(theDateTime);
}

QDateTime RVMetaData::dateTimeModified() const
{
    // Exif wins; XMP is asked when the Exif key gives no valid time.
    const QDateTime exif = d->myHolder.exifDateTime("Exif.Image.DateTime");
    return exif.isValid() ? exif : d->myHolder.xmpDateTime("Xmp.xmp.ModifyDate");
}

void RVMetaData::setDateTimeModified(const QDateTime &theDateTime)
{
    // XMP gets the time as passed, Exif the local time, because the Exif text carries no time
    // zone. dateTimeModified() prefers Exif and so answers from the local form.
    d->myHolder.setXmpDateTime("Xmp.xmp.ModifyDate", theDateTime);
    d->myHolder.setExifDateTime("Exif.Image.DateTime", theDateTime.toLocalTime());
}

QDateTime RVMetaData::dateTimeDigitized() const
{
    return d->myHolder.exifDateTime("Exif.Photo.DateTimeDigitized");
}

void RVMetaData::setDateTimeDigitized(const QDateTime &theDateTime)
{
    d->myHolder.setExifDateTime("Exif.Photo.DateTimeDigitized", theDateTime);
}

QStringList RVMetaData::keywords() const
{
    // The keywords of both keys in turn; one that stands in both appears twice.
    return splitKeywords(d->myHolder.xmpString("Xmp.dc.subject")) +
        splitKeywords(d->myHolder.xmpString("Xmp.dc.keywords"));
}

void RVMetaData::setKeywords(const QStringList &theKeywords)
{
    d->myHolder.setXmpStringList("Xmp.dc.subject", theKeywords);
    // IPTC gets a single text, "sea, sun" for two keywords. simplified() also turns line breaks
    // and runs of blanks into one blank; the XMP list keeps the keywords as given.
    d->myHolder.setIptcString("Iptc.Application2.Keywords", theKeywords.join(QStringLiteral(", ")).simplified());
}

void RVMetaData::setKeywords(const QString &theKeywords)
{
    // The text is stored unsplit; keywords() splits it at commas and semicolons when reading.
    d->myHolder.setXmpString("Xmp.dc.subject", theKeywords);
    d->myHolder.setIptcString("Iptc.Application2.Keywords", theKeywords);
}

QString RVMetaData::title() const
{
    return d->myHolder.xmpStringWithLocale("Xmp.dc.title");
}

void RVMetaData::setTitle(const QString &theTitle)
{
    d->myHolder.setXmpStringWithLocale("Xmp.dc.title", theTitle);
}

QString RVMetaData::description() const
{
    return d->myHolder.xmpStringWithLocale("Xmp.dc.description");
}

void RVMetaData::setDescription(const QString &theDescription)
{
    d->myHolder.setXmpStringWithLocale("Xmp.dc.description", theDescription);
}

QString RVMetaData::exifUserComment() const
{
    return d->myHolder.xmpStringWithLocale("Xmp.exif.UserComment");
}

void RVMetaData::setExifUserComment(const QString &theComment)
{
    d->myHolder.setXmpStringWithLocale("Xmp.exif.UserComment", theComment);
}

QString RVMetaData::copyright() const
{
    return d->myHolder.exifString("Exif.Image.Copyright");
}

void RVMetaData::setCopyright(const QString &theCopyright)
{
    d->myHolder.setExifString("Exif.Image.Copyright", theCopyright);
}

QString RVMetaData::artist() const
{
    return d->myHolder.exifString("Exif.Image.Artist");
}

void RVMetaData::setArtist(const QString &theArtist)
{
    d->myHolder.setExifString("Exif.Image.Artist", theArtist);
}

QString RVMetaData::usedPhotoSoftware() const
{
    // The same key that setManipulationSoftware() writes, so setting that replaces the name found
    // here.
    return d->myHolder.exifString("Exif.Image.Software");
}

void RVMetaData::setManipulationSoftware(const QString &theSoftware)
{
    d->myHolder.setExifString("Exif.Image.Software", theSoftware);
}

QString RVMetaData::model() const
{
    return d->myHolder.exifString("Exif.Image.Model");
}

void RVMetaData::setModel(const QString &theModel)
{
    d->myHolder.setExifString("Exif.Image.Model", theModel);
}

QString RVMetaData::cameraMake() const
{
    return d->myHolder.exifString("Exif.Image.Make");
}

void RVMetaData::setCameraMake(const QString &theMake)
{
    d->myHolder.setExifString("Exif.Image.Make", theMake);
}

QString RVMetaData::relatedSoundFile() const
{
    return d->myHolder.exifString("Exif.Photo.RelatedSoundFile");
}

void RVMetaData::setRelatedSoundFile(const QString &theFile)
{
    d->myHolder.setExifString("Exif.Photo.RelatedSoundFile", theFile);
}

int RVMetaData::adobeRating() const
{
    // The presence of the XMP key decides, not its value: an XMP rating of 0 hides an Exif rating
    // of 4.
    const int rating = d->myHolder.hasXMPKey(QStringLiteral("Xmp.xmp.Rating"))
        ? d->myHolder.xmpInt("Xmp.xmp.Rating")
        : d->myHolder.exifInt("Exif.Image.Rating");
    // Values outside 0 to 5 read as unrated, for instance the -1 that XMP uses for a rejected
    // picture.
    return rating >= 0 && rating <= 5 ? rating : 0;
}

void RVMetaData::setAdobeRating(int theRating)
{
    // Both keys are written, so that the Exif rating does not stay behind the XMP one that
    // adobeRating() prefers. The range is not checked here: a 7 is stored and reads back as 0.
    d->myHolder.setXmpInt("Xmp.xmp.Rating", theRating);
    d->myHolder.setExifInt("Exif.Image.Rating", theRating);
}

int RVMetaData::orderRating() const
{
    return d->myHolder.xmpInt("Xmp.RUMA.OrderRating");
}

void RVMetaData::setOrderRating(int theRating)
{
    d->myHolder.setXmpInt("Xmp.RUMA.OrderRating", theRating);
}

int RVMetaData::viewingCount() const
{
    return d->myHolder.xmpInt("Xmp.RUMA.ViewingCount");
}

void RVMetaData::setViewingCount(int theCount)
{
    d->myHolder.setXmpInt("Xmp.RUMA.ViewingCount", theCount);
}

int RVMetaData::viewingDuration() const
{
    return d->myHolder.xmpInt("Xmp.RUMA.ViewingDuration");
}

void RVMetaData::setViewingDuration(int theDuration)
{
    d->myHolder.setXmpInt("Xmp.RUMA.ViewingDuration", theDuration);
}

bool RVMetaData::aboProhibited() const
{
    return d->myHolder.xmpInt("Xmp.RUMA.ABOProhibited") != 0;
}

void RVMetaData::setABOProhibited(bool theProhibited)
{
    d->myHolder.setXmpInt("Xmp.RUMA.ABOProhibited", theProhibited ? 1 : 0);
}

bool RVMetaData::redEyeCorrectionUsed() const
{
    return d->myHolder.xmpInt("Xmp.RUMA.RedEyeCorrectionUsed") != 0;
}

void RVMetaData::setRedEyeCorrectionUsed(bool theUsed)
{
    d->myHolder.setXmpInt("Xmp.RUMA.RedEyeCorrectionUsed", theUsed ? 1 : 0);
}

bool RVMetaData::setJPSLayout(bool theLayout)
{
    // Returns false without touching the metadata when the value is already there, so the caller
    // can tell whether anything changed.
    if (d->myHolder.xmpInt("Xmp.RUMA.JPSLayout") == int(theLayout))
        return false;
    d->myHolder.setXmpInt("Xmp.RUMA.JPSLayout", theLayout ? 1 : 0);
    return true;
}

void RVMetaData::swapJPS()
{
    // Any value other than 0 becomes 0, so two calls always end at 0 or 1.
    d->myHolder.setXmpInt("Xmp.RUMA.JPSLayout", d->myHolder.xmpInt("Xmp.RUMA.JPSLayout") == 0 ? 1 : 0);
}

RVImageOrientation RVMetaData::exifRotation() const
{
    return d->myHolder.exifRotation();
}

void RVMetaData::setExifRotation(RVImageOrientation theOrientation)
{
    d->myHolder.setExifRotation(theOrientation);
}

void RVMetaData::rotate(bool theClockwise)
{
    int orientation = d->myHolder.exifRotation();
    // Clockwise quarter turns run 1, 6, 3, 8 and back to 1; the other direction runs the same ring
    // backwards. 0, no orientation set, starts like 1. The mirrored values 2, 4, 5 and 7 and
    // unknown ones fall to the default and are written back unchanged.
    switch (orientation) {
    case 0:
    case 1:
        orientation = theClockwise ? 6 : 8;
        break;
    case 3:
        orientation = theClockwise ? 8 : 6;
        break;
    case 6:
        orientation = theClockwise ? 3 : 1;
        break;
    case 8:
        orientation = theClockwise ? 1 : 3;
        break;
    default:
        break;
    }
    d->myHolder.setExifRotation(RVImageOrientation(orientation));
    // The XMP copy gets the same number, so that a program reading it instead of Exif shows the
    // same turn.
    d->myHolder.setXmpInt("Xmp.tiff.Orientation", orientation);
}

RVGeoPosition RVMetaData::geoPosition()
{
    return RVGeoPosition(d->myHolder.getGPSArc("Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef"),
                         d->myHolder.getGPSArc("Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef"));
}

void RVMetaData::setGeoPosition(const RVGeoPosition &thePosition)
{
    // An invalid position leaves the stored one in place, so this method cannot be used to remove
    // a position.
    if (!thePosition.isValid())
        return;
    // The reference letters carry the sign that exifGpsText() drops. Without them -33.9 degrees
    // would read as north. Exactly 0 counts as N and E.
    d->myHolder.setExifString("Exif.GPSInfo.GPSLatitudeRef",
                              thePosition.latitude().decimalGrad() < 0 ? QStringLiteral("S") : QStringLiteral("N"));
    d->myHolder.setExifString("Exif.GPSInfo.GPSLongitudeRef",
                              thePosition.longitude().decimalGrad() < 0 ? QStringLiteral("W") : QStringLiteral("E"));
    d->myHolder.setExifString("Exif.GPSInfo.GPSLatitude", exifGpsText(thePosition.latitude()));
    d->myHolder.setExifString("Exif.GPSInfo.GPSLongitude", exifGpsText(thePosition.longitude()));
}

RVFacePositions RVMetaData::facePositions() const
{
    return d->myHolder.facePositions();
}

void RVMetaData::setFacePositions(const RVFacePositions &thePositions)
{
    d->myHolder.setFacePositions(thePositions);
}

QByteArray RVMetaData::iccData() const
{
    return d->myHolder.iccData();
}

bool RVMetaData::hasIccData() const
{
    return !iccData().isEmpty();
}

void RVMetaData::setIccData(const QByteArray &theData)
{
    d->myHolder.setIccData(theData);
}

QImage RVMetaData::thumbnail() const
{
    const QByteArray data = d->thumbnailData();
    if (data.isEmpty())
        return QImage();
    const QImage thumbnail = RVExiv2WrapperImpl::decodeThumbnail(data);
    if (thumbnail.isNull())
        return QImage();
    const double thumbnailRatio = double(thumbnail.width()) / thumbnail.height();
    // A height of 0 gives infinity or NaN here, not a crash, as the division is in double. The
    // isfinite() test below keeps such a ratio away from roundToInt().
    const double imageRatio = double(d->mySize.width()) / d->mySize.height();
    // Equal proportions mean there are no bars to cut, so dark edges that belong to the picture
    // stay.
    if (qFuzzyCompare(thumbnailRatio, imageRatio))
        return thumbnail;
    const QRect box = contentBox(thumbnail);
    if (box.isNull())
        return QImage();
    const double boxRatio = double(box.width()) / box.height();
    // The ratios need to agree to one decimal, since a small thumbnail cannot match exactly. For a
    // 6000 x 4000 photo with a 160 x 120 thumbnail, bars of 13 rows in total leave 160 x 107: 15
    // and 14.95 both round to 15, and the content is cut out.
    if (std::isfinite(imageRatio) && RVMath::roundToInt(imageRatio * 10) == RVMath::roundToInt(boxRatio * 10))
        return thumbnail.copy(box);
    // The content has another shape than the photo, such as 4:3 (13) against 16:9 (18), so no
    // thumbnail is returned.
    return QImage();
}

void RVMetaData::setThumbnail(const QImage &theThumbnail)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "jpg").write(theThumbnail)) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVMetaDataImpl::setThumbnail could not set thumbnail of source size %1x%2 pixels")
                   .arg(theThumbnail.width())
                   .arg(theThumbnail.height());
        // Drops whatever the failed writer left behind. The empty data is still stored below, and
        // thumbnail() then returns a null image.
        data.clear();
    }
    // The order matters: writeThumbnail() takes no argument and works from what d holds.
    d->setThumbnailData(data);
    d->writeThumbnail();
}

int RVMetaData::imageUniqueID() const
{
    return d->myHolder.exifInt("Exif.Photo.ImageUniqueID");
}

void RVMetaData::setImageUniqueID(unsigned long theID)
{
    // unsigned long has 64 bits on some platforms; the low 32 are kept and stored as a signed
    // number, so 4294967295 reads back from imageUniqueID() as -1.
    d->myHolder.setExifInt("Exif.Photo.ImageUniqueID", int(quint32(theID)));
}

int RVMetaData::sceneCaptureType() const
{
    return d->myHolder.exifInt("Exif.Photo.SceneCaptureType");
}

void RVMetaData::setSceneCaptureType(int theType)
{
    d->myHolder.setExifInt("Exif.Photo.SceneCaptureType", theType);
}

int RVMetaData::focalLengthIn35mmFilm() const
{
    return d->myHolder.exifInt("Exif.Photo.FocalLengthIn35mmFilm");
}

void RVMetaData::setFocalLengthIn35mmFiml(int theLength)
{
    d->myHolder.setExifInt("Exif.Photo.FocalLengthIn35mmFilm", theLength);
}

QPoint RVMetaData::focalLength() const
{
    // Rationals travel as a QPoint with the numerator in x and the denominator in y;
    // setFocalLength(50) is read back as (50, 1).
    return d->myHolder.exifRational("Exif.Photo.FocalLength");
}

void RVMetaData::setFocalLength(int theLength)
{
    // The key is a rational: exiv2 takes no bare integer for it.
    d->myHolder.setExifRational("Exif.Photo.FocalLength", QPoint(theLength, 1));
}

int RVMetaData::whiteBalance() const
{
    return d->myHolder.exifInt("Exif.Photo.WhiteBalance");
}

void RVMetaData::setWhiteBalance(int theBalance)
{
    d->myHolder.setExifInt("Exif.Photo.WhiteBalance", theBalance);
}

int RVMetaData::exposureMode() const
{
    return d->myHolder.exifInt("Exif.Photo.ExposureMode");
}

void RVMetaData::setExposureMode(int theMode)
{
    d->myHolder.setExifInt("Exif.Photo.ExposureMode", theMode);
}

QPoint RVMetaData::exposureIndex() const
{
    return d->myHolder.exifRational("Exif.Photo.ExposureIndex");
}

void RVMetaData::setExposureIndex(const QPoint &theIndex)
{
    d->myHolder.setExifRational("Exif.Photo.ExposureIndex", theIndex);
}

QPoint RVMetaData::exposureTime()
{
    return d->myHolder.exifRational("Exif.Photo.ExposureTime");
}

void RVMetaData::setExposureTime(const QPoint &theTime)
{
    // An exposure of 1/125 second is passed as QPoint(1, 125).
    d->myHolder.setExifRational("Exif.Photo.ExposureTime", theTime);
}

QPoint RVMetaData::subjectDistance() const
{
    return d->myHolder.exifRational("Exif.Photo.SubjectDistance");
}

void RVMetaData::setSubjectDistance(const QPoint &theDistance)
{
    d->myHolder.setExifRational("Exif.Photo.SubjectDistance", theDistance);
}

QList<int> RVMetaData::subjectLocation() const
{
    return d->myHolder.xmpIntList("Xmp.exif.SubjectLocation");
}

void RVMetaData::setSubjectLocation(QList<int> theLocation)
{
    d->myHolder.setXmpIntList("Xmp.exif.SubjectLocation", theLocation);
}

bool RVMetaData::flashUsed() const
{
    // The lowest bit says whether the flash fired, the higher ones describe its mode: 25 is odd
    // and counts as used, 16 is even and does not.
    return (d->myHolder.exifInt("Exif.Photo.Flash") & 1) != 0;
}

void RVMetaData::setFlashUsed(bool theUsed)
{
    // Replaces the whole value, so mode bits read from the camera are lost: 25 becomes 1.
    d->myHolder.setExifInt("Exif.Photo.Flash", theUsed ? 1 : 0);
}

int RVMetaData::meteringMode() const
{
    return d->myHolder.exifInt("Exif.Photo.MeteringMode");
}

int RVMetaData::exposureProgram() const
{
    return d->myHolder.exifInt("Exif.Photo.ExposureProgram");
}

QPoint RVMetaData::apertureValue() const
{
    return d->myHolder.exifRational("Exif.Photo.ApertureValue");
}

QPoint RVMetaData::shutterSpeedValue() const
{
    return d->myHolder.exifRational("Exif.Photo.ShutterSpeedValue");
}

QList<int> RVMetaData::isoSpeedRating() const
{
    // A list, because this Exif key may hold more than one number.
    return d->myHolder.exifIntList("Exif.Photo.ISOSpeedRatings");
}

QPoint RVMetaData::digitalZoomRatio() const
{
    return d->myHolder.exifRational("Exif.Photo.DigitalZoomRatio");
}

void RVMetaData::setDigitalZoomRatio(const QPoint &theRatio)
{
    d->myHolder.setExifRational("Exif.Photo.DigitalZoomRatio", theRatio);
}

QPoint RVMetaData::brightnessValue() const
{
    return d->myHolder.exifRational("Exif.Photo.BrightnessValue");
}

QSize RVMetaData::size() const
{
    // The size as stored, before exifRotation() is applied; a photo turned by 6 or 8 is shown with
    // width and height swapped.
    return d->mySize;
}

void RVMetaData::forceSetSize(const QSize &theSize)
{
    // Changes the size kept in d, not a key of the holder. thumbnail() compares its proportions
    // with this size, so a new one can change which thumbnail it returns.
    d->mySize = theSize;
}

bool RVMetaData::hasAlphaChannel() const
{
    return d->myAlphaChannel.value();
}

bool RVMetaData::alphaChannelCached() const
{
    // Asks about the cache without calling value(); setHasAlphaChannel() sets the same member.
    return d->myAlphaChannel.isCached();
}

void RVMetaData::setHasAlphaChannel(bool theAlpha)
{
    d->myAlphaChannel.setValue(theAlpha);
}

bool RVMetaData::isRUMAImageCD() const
{
    // The match is exact, including case and blanks. As the name comes from Exif.Image.Software, a
    // call of setManipulationSoftware() can change the answer.
    return usedPhotoSoftware() == QLatin1String("RUMA / IMAGE CD");
}
