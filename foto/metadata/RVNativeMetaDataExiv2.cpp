/*
 * Translates between the fields of a photo's metadata and the EXIF, IPTC and XMP entries held in
 * myWrapper. Setters change only the blocks in memory; a file or buffer is written when a store()
 * overload runs, and both overloads go through storeWithOrientation(). Where a field can come from
 * several keys, its getter fixes which one wins. takeFieldsOf() compares values through the
 * getters before it calls the setters, so a file's other entries survive only if its blocks were
 * read first. The preferred size sits beside the wrapper and takes no part in a store.
 */
#include "foto/metadata/RVNativeMetaDataExiv2.h"

#include "foto/log/RVFotoLog.h"
#include "foto/metadata/RVFotoMetaData.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/loader/RVMediaLoader.h"

#include <QBuffer>

namespace {

const char *const KEY_XMP_RATING = "Xmp.xmp.Rating";
const char *const KEY_EXIF_RATING = "Exif.Image.Rating";
const char *const KEY_EXIF_TAKEN = "Exif.Photo.DateTimeOriginal";
const char *const KEY_XMP_TAKEN = "Xmp.exif.DateTimeOriginal";
const char *const KEY_IPTC_DATE = "Iptc.Application2.DateCreated";
const char *const KEY_IPTC_TIME = "Iptc.Application2.TimeCreated";
const char *const KEY_LATITUDE = "Exif.GPSInfo.GPSLatitude";
const char *const KEY_LATITUDE_REF = "Exif.GPSInfo.GPSLatitudeRef";
const char *const KEY_LONGITUDE = "Exif.GPSInfo.GPSLongitude";
const char *const KEY_LONGITUDE_REF = "Exif.GPSInfo.GPSLongitudeRef";
const char *const KEY_SOFTWARE = "Exif.Image.Software";
const char *const KEY_MODEL = "Exif.Image.Model";
const char *const KEY_FLASH = "Exif.Photo.Flash";
const char *const KEY_RED_EYE = "Xmp.RUMA.RedEyeCorrectionUsed";
const char *const KEY_ABO = "Xmp.RUMA.ABOProhibited";
// Upper end of the range adobeRating() accepts; the setter does not check against it.
const int MAX_RATING = 5;

// Names the file itself to the loader: default frame descriptor, variant 0.
RVMediaDescriptor stillMedium(const QFileInfo &theFileInfo)
{
    return RVMediaDescriptor(theFileInfo, RVVideoFrameDescriptor(), 0);
}

} // namespace

// The negative sides keep isValid() false until a real preferred size is set.
RVNativeMetaDataExiv2::RVNativeMetaDataExiv2()
    : myPreferredSize(-1, -1)
{
}

// myPreferredSize is initialised from myWrapper, so myWrapper must stay declared before it in the
// class.
RVNativeMetaDataExiv2::RVNativeMetaDataExiv2(const QFileInfo &theFileInfo)
    : myWrapper(theFileInfo)
    , myPreferredSize(myWrapper.size())
{
    const RVMediaLoader *loader = RVMediaLoader::instance();
    // A negative side means the blocks gave no usable size, so the loader is asked. It must be the
    // unrotated size, because the tilt is applied to either source just below.
    if (myPreferredSize.width() < 0 || myPreferredSize.height() < 0)
        myPreferredSize = loader->unrotatedSize(stillMedium(theFileInfo));
    // Orientations 5 to 8 swap the sides: 4000 x 3000 as stored becomes a preferred size of 3000 x
    // 4000.
    if (myWrapper.imageIsTiltedByMetadata())
        myPreferredSize.transpose();
    if (!pictureTaken().isValid())
        setPictureTaken(loader->recordingDate(stillMedium(theFileInfo)));
}

RVNativeMetaDataExiv2::RVNativeMetaDataExiv2(const RVFotoMetaData &theValue)
    : RVNativeMetaDataExiv2()
{
    // The delegated constructor has finished, so the comparisons in there run against empty
    // blocks.
    takeFieldsOf(theValue);
}

RVNativeMetaDataExiv2::RVNativeMetaDataExiv2(const RVNativeMetaDataExiv2 &) = default;

RVNativeMetaDataExiv2::~RVNativeMetaDataExiv2() = default;

RVNativeMetaData *RVNativeMetaDataExiv2::clone() const
{
    return new RVNativeMetaDataExiv2(*this);
}

void RVNativeMetaDataExiv2::takeFieldsOf(const RVFotoMetaData &theValue)
{
    const QDateTime taken = theValue.pictureTaken();
    if (taken.isValid() && taken != pictureTaken())
        setPictureTaken(taken);
    // Taken without a check, even when negative; it touches no metadata block.
    myPreferredSize = theValue.preferredSize();
    if (theValue.adobeRating() != adobeRating())
        setAdobeRating(theValue.adobeRating());
    const RVFacePositions faces = theValue.facePositions();
    // An empty set counts as information once its survey is complete; only an empty and incomplete
    // one is skipped.
    if ((!faces.isEmpty() || faces.isSurveyComplete()) && faces != facePositions())
        setFacePositions(faces);
    // The flash tag holds more than the one bit: rewritten only when that bit changes.
    if (theValue.flashUsed() != flashUsed())
        setFlashUsed(theValue.flashUsed());
    const RVGeoPosition position = theValue.geoPosition();
    // An invalid position never erases the one held, so this path cannot remove a position.
    if (position.isValid() && !(position == geoPosition()))
        setGeoPosition(position);
    if (!theValue.model().isEmpty() && theValue.model() != model())
        setModel(theValue.model());
    if (!theValue.usedPhotoSoftware().isEmpty() && theValue.usedPhotoSoftware() != usedPhotoSoftware())
        setUsedPhotoSoftware(theValue.usedPhotoSoftware());
    if (theValue.redEyeCorrectionUsed() != redEyeCorrectionUsed())
        setRedEyeCorrectionUsed(theValue.redEyeCorrectionUsed());
    // Encoding the file's own thumbnail again would only lose quality.
    const RVDrawable thumb = theValue.thumbnail();
    if (!thumb.isNull() && !(thumb == thumbnail()))
        setThumbnail(thumb);
    if (theValue.aboProhibited() != aboProhibited())
        setABOProhibited(theValue.aboProhibited());
    if (theValue.isFilmStrip() != isFilmStrip())
        setIsFilmStrip(theValue.isFilmStrip());
}

// Both stores differ only in the target type and the orientation; the target selects the matching
// writeIntoExiv2() call. The definition can stay here because the two callers below are its only
// users.
template <typename Target>
bool RVNativeMetaDataExiv2::storeWithOrientation(Target theTarget, RVImageOrientation theOrientation)
{
    const RVImageOrientation held = myWrapper.exifRotation();
    myWrapper.setExifRotation(theOrientation);
    const bool written = myWrapper.writeIntoExiv2(theTarget);
    // Put back whether or not the write succeeded, so imageIsTiltedByMetadata() and later stores
    // see the orientation this object had before.
    myWrapper.setExifRotation(held);
    return written;
}

bool RVNativeMetaDataExiv2::store(const QFileInfo &theFileInfo)
{
    // The pixels in the file stay, so the orientation that belongs to them must stay too.
    RVImageOrientation orientation = RVExiv2Wrapper(theFileInfo).exifRotation();
    // Values outside 1 to 8 fall back to normal. With 6 in the file and 1 in memory, 6 is written
    // and memory returns to 1; with 0 in the file, 1 is written.
    if (orientation < IMAGE_ORIENTATION_NORMAL || orientation > IMAGE_ORIENTATION_ROTATE_90_CCW)
        orientation = IMAGE_ORIENTATION_NORMAL;
    return storeWithOrientation(theFileInfo, orientation);
}

bool RVNativeMetaDataExiv2::store(QBuffer *theBuffer)
{
    return storeWithOrientation(theBuffer, IMAGE_ORIENTATION_NORMAL);
}

// Both keys are written so that programs reading either one agree. The value is not limited here:
// a 7 is stored, but adobeRating() then reports it and gives 0.
void RVNativeMetaDataExiv2::setAdobeRating(int theRating)
{
    myWrapper.setXmpInt(KEY_XMP_RATING, theRating);
    myWrapper.setExifInt(KEY_EXIF_RATING, theRating);
}

int RVNativeMetaDataExiv2::adobeRating() const
{
    // The presence of the XMP key decides, not its value: XMP 0 beside EXIF 4 gives 0.
    const int rating = myWrapper.hasXMPKey(QLatin1String(KEY_XMP_RATING)) ? myWrapper.xmpInt(KEY_XMP_RATING)
                                                                          : myWrapper.exifInt(KEY_EXIF_RATING);
    // The unsigned comparison checks both ends at once: -1 turns into a huge number and fails like
    // 6 does.
    if (uint(rating) <= uint(MAX_RATING))
        return rating;
    qCWarning(rvFotoLog) << "invalid adobe-Rating! (" << rating << ")";
    return 0;
}

// The XMP date is not updated. pictureTaken() asks EXIF first, so an older XMP date does not hide
// the new one.
void RVNativeMetaDataExiv2::setPictureTaken(const QDateTime &theDateTime)
{
    myWrapper.setExifDateTime(KEY_EXIF_TAKEN, theDateTime);
    myWrapper.setIptcDateTime(KEY_IPTC_DATE, KEY_IPTC_TIME, theDateTime);
}

// The order is EXIF, XMP, IPTC, and the first valid time wins. The result is invalid when none has
// one, which is what makes the file constructor ask the loader.
QDateTime RVNativeMetaDataExiv2::pictureTaken() const
{
    QDateTime taken = myWrapper.exifDateTime(KEY_EXIF_TAKEN);
    // The XMP time is converted to local time so that it can stand in for the EXIF one.
    if (!taken.isValid())
        taken = myWrapper.xmpDateTime(KEY_XMP_TAKEN).toLocalTime();
    if (!taken.isValid())
        taken = myWrapper.iptcDateTime(KEY_IPTC_DATE, KEY_IPTC_TIME);
    return taken;
}

RVGeoPosition RVNativeMetaDataExiv2::geoPosition() const
{
    return RVGeoPosition(myWrapper.getGPSArc(KEY_LATITUDE, KEY_LATITUDE_REF),
                         myWrapper.getGPSArc(KEY_LONGITUDE, KEY_LONGITUDE_REF));
}

// A latitude of -33.5 is stored as 33.5 with "S". Zero is not negative, so it gets "N" or "E". All
// four entries belong together, since geoPosition() reads each angle with its reference.
void RVNativeMetaDataExiv2::setGeoPosition(const RVGeoPosition &thePosition)
{
    // The rationals hold the absolute angle; the sign lives in the reference alone.
    myWrapper.setExifString(KEY_LATITUDE_REF,
                            thePosition.latitude().decimalGrad() < 0 ? QStringLiteral("S") : QStringLiteral("N"));
    myWrapper.setExifString(KEY_LONGITUDE_REF,
                            thePosition.longitude().decimalGrad() < 0 ? QStringLiteral("W") : QStringLiteral("E"));
    myWrapper.setExifString(KEY_LATITUDE, thePosition.latitude().toExifRational());
    myWrapper.setExifString(KEY_LONGITUDE, thePosition.longitude().toExifRational());
}

void RVNativeMetaDataExiv2::setPreferredSize(const QSize &theSize)
{
    myPreferredSize = theSize;
}

QSize RVNativeMetaDataExiv2::preferredSize() const
{
    return myPreferredSize;
}

QString RVNativeMetaDataExiv2::usedPhotoSoftware() const
{
    return myWrapper.exifString(KEY_SOFTWARE);
}

void RVNativeMetaDataExiv2::setUsedPhotoSoftware(const QString &theSoftware)
{
    myWrapper.setExifString(KEY_SOFTWARE, theSoftware);
}

bool RVNativeMetaDataExiv2::flashUsed() const
{
    // Only the lowest bit tells whether the flash fired: 25 gives true, 16 gives false.
    return (myWrapper.exifInt(KEY_FLASH) & 1) != 0;
}

// Replaces the whole tag by 0 or 1, dropping its other bits, so callers should compare with
// flashUsed() first.
void RVNativeMetaDataExiv2::setFlashUsed(bool theUsed)
{
    myWrapper.setExifInt(KEY_FLASH, theUsed ? 1 : 0);
}

bool RVNativeMetaDataExiv2::redEyeCorrectionUsed() const
{
    return myWrapper.xmpInt(KEY_RED_EYE) != 0;
}

void RVNativeMetaDataExiv2::setRedEyeCorrectionUsed(bool theUsed)
{
    myWrapper.setXmpInt(KEY_RED_EYE, theUsed ? 1 : 0);
}

bool RVNativeMetaDataExiv2::aboProhibited() const
{
    return myWrapper.xmpInt(KEY_ABO) != 0;
}

void RVNativeMetaDataExiv2::setABOProhibited(bool theProhibited)
{
    myWrapper.setXmpInt(KEY_ABO, theProhibited ? 1 : 0);
}

QString RVNativeMetaDataExiv2::model() const
{
    return myWrapper.exifString(KEY_MODEL);
}

void RVNativeMetaDataExiv2::setModel(const QString &theModel)
{
    myWrapper.setExifString(KEY_MODEL, theModel);
}

RVDrawable RVNativeMetaDataExiv2::thumbnail() const
{
    return RVDrawable(myWrapper.thumbnail());
}

void RVNativeMetaDataExiv2::setThumbnail(const RVDrawable &theThumbnail)
{
    // The aspect ratio is kept, so 4000 x 3000 becomes 160 x 120. Smaller images are enlarged: 80
    // x 60 also becomes 160 x 120.
    const QImage scaled =
        theThumbnail.image().scaled(THUMBNAIL_SIDE, THUMBNAIL_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // The wrapper is touched only after encoding succeeded. A null image cannot be saved, so it
    // ends in the warning and the previous thumbnail stays.
    if (buffer.open(QIODevice::WriteOnly) && scaled.save(&buffer, "JPEG")) {
        myWrapper.writeThumbnail(jpeg);
        return;
    }
    qCWarning(rvFotoLog) << QStringLiteral("RVNativeMetaDataExiv2::setThumbnail could not set thumbnail of source size "
                                           "%1x%2 pixels")
                                .arg(scaled.width())
                                .arg(scaled.height());
}

RVFacePositions RVNativeMetaDataExiv2::facePositions() const
{
    return myWrapper.facePositions();
}

void RVNativeMetaDataExiv2::setFacePositions(const RVFacePositions &thePositions)
{
    myWrapper.setFacePositions(thePositions);
}

// Overrides the base class's plain member, so the mark is kept by the wrapper along with the
// blocks.
void RVNativeMetaDataExiv2::setIsFilmStrip(bool theFilmStrip)
{
    myWrapper.setIsFilmStrip(theFilmStrip);
}

bool RVNativeMetaDataExiv2::isFilmStrip() const
{
    return myWrapper.isFilmStrip();
}

// Comes straight from the wrapper and is not transposed for a tilted image, unlike the preferred
// size set up by the file constructor.
QSize RVNativeMetaDataExiv2::size() const
{
    return myWrapper.size();
}

bool RVNativeMetaDataExiv2::imageIsTiltedByMetadata() const
{
    return myWrapper.imageIsTiltedByMetadata();
}
