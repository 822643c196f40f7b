/*
 * Opens a photo from a file or from memory, lets exiv2 parse it and keeps private copies of its
 * metadata blocks, profile and pixel size, from which the lookups here are answered. Both reading
 * constructors go through readFromIo(), which opens the image with openStill() and copies the
 * result with readFromExiv2(). While exiv2 parses, its log messages are matched on the same thread
 * to learn which kinds it dropped, and the rest are recorded as complete. Key lookups lock the
 * recursive mutex, mostly inside readFirst(), and turn exiv2 errors into default answers. The
 * exiv2 setup runs once per process and has to come before the first parse.
 */
#include "imageloader/metadata/RVExiv2WrapperImpl.h"

#include "core/files/RVFileHandler.h"
#include "imageloader/decoders/RVBitmapDecoder.h"
#include "imageloader/log/RVImageLoaderLog.h"
#include "imageloader/metadata/RVExiv2FileIo.h"
#include "imageloader/metadata/RVExiv2Toolkit.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegExp>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exiv2/exiv2.hpp>
#include <exiv2/webpimage.hpp>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kinds that the exiv2 messages of the current thread's read reported as dropped;
// null outside a read.
thread_local int *currentLosses = nullptr;

// What exiv2's messages during a read say was dropped. It logs a block it cannot decode
// ("Failed to decode XMP metadata.") and EXIF directories or entries it skips, and reads
// on without them; nothing else tells the caller. A data area it only ignores (a strip
// outside the file) drops no entry.
int lossesIn(const QByteArray &theMessage)
{
    // A decode failure that names neither Exif nor IPTC counts as XMP, so "Failed to decode XMP
    // metadata." ends at the last return of this block.
    if (theMessage.contains("Failed to decode")) {
        if (theMessage.contains("Exif"))
            return RVExiv2WrapperImpl::KindExif;
        if (theMessage.contains("IPTC"))
            return RVExiv2WrapperImpl::KindIptc;
        return RVExiv2WrapperImpl::KindXmp;
    }
    // Language alternatives are an XMP value type, so a complaint about one means an XMP entry was
    // lost.
    if (theMessage.contains("Lang Alt"))
        return RVExiv2WrapperImpl::KindXmp;
    // Fragments of message texts, matched case-sensitively. "kipping entry" lacks its first letter
    // so that it matches both "Skipping entry" and "skipping entry". If exiv2 words a message
    // differently, the loss goes unnoticed and the kind counts as complete.
    static const char *const skippedExif[] = {"not read",    "cannot read",  "kipping entry",
                                              "ignoring it", "next pointer", "Skipping sub-IFDs"};
    for (const char *skipped : skippedExif) {
        if (theMessage.contains(skipped))
            return RVExiv2WrapperImpl::KindExif;
    }
    return 0;
}

// Process-wide log handler. It finds the running read through the thread-local pointer, so reads
// on several threads do not mix up their losses, and several messages of one read add up by OR.
// The message is passed on to exiv2's default handler in either case.
void noteLosses(int theLevel, const char *theMessage)
{
    if (currentLosses && theLevel >= Exiv2::LogMsg::warn)
        *currentLosses |= lossesIn(QByteArray(theMessage));
    Exiv2::LogMsg::defaultHandler(theLevel, theMessage);
}

// Threads that arrive during the first call wait in call_once until the toolkit is initialized and
// the handler is set, so none of them parses without loss tracking.
void initializeExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RVExiv2Toolkit::initialize();
        Exiv2::LogMsg::setHandler(noteLosses);
    });
}

QString text(const std::string &theText)
{
    return QString::fromUtf8(theText.data(), int(theText.size()));
}

// Goes through the text of each component, so one that is no plain integer, such as the rational
// "72/1", becomes 0 but keeps its place in the list. The list has as many numbers as the value has
// components.
QList<int> intList(const Exiv2::Value &theValue)
{
    QList<int> numbers;
    for (long i = 0; i < theValue.count(); ++i)
        numbers.append(text(theValue.toString(i)).toInt());
    return numbers;
}

// Parses the text as a language alternative and takes the default-language part, then strips tags
// that are still inside it. Plain text without any tag passes through unchanged.
QString langAltDefault(const std::string &theText)
{
    Exiv2::LangAltValue value;
    value.read(theText);
    QString result = text(value.toString(0));
    result.remove(QStringLiteral("lang=\"x-default\""));
    // Cuts from the tag to the end of the text: 'Sea, lang="x-repair" See' becomes 'Sea'.
    result.remove(QRegExp(QStringLiteral(", lang=\"x-repair\".*")));
    return result;
}

// One component of a GPS value, read from its text so that unsigned rationals keep their
// value; false for a zero denominator or no rational.
bool rationalAt(const Exiv2::Value &theValue, long theIndex, double *theResult)
{
    // "3075/100" splits into two parts and gives 30.75; "30" gives one part and is refused.
    // value() answers an empty string for a missing part, so the lookups below cannot run past the
    // list. On failure the result is left untouched.
    const QStringList parts = text(theValue.toString(theIndex)).split(QLatin1Char('/'));
    bool numeratorRead = false;
    bool denominatorRead = false;
    const qint64 numerator = parts.value(0).toLongLong(&numeratorRead);
    const qint64 denominator = parts.value(1).toLongLong(&denominatorRead);
    if (parts.size() != 2 || !numeratorRead || !denominatorRead || denominator == 0)
        return false;
    *theResult = double(numerator) / double(denominator);
    return true;
}

// The still types whose metadata the loader reads. exiv2 knows more, videos among them,
// whose readers are no place for a file that merely carries a photo's name.
bool isReadStill(int theType)
{
    static const int stills[] = {Exiv2::ImageType::jpeg, Exiv2::ImageType::tiff, Exiv2::ImageType::png,
                                 Exiv2::ImageType::webp, Exiv2::ImageType::gif,  Exiv2::ImageType::bmp,
                                 Exiv2::ImageType::jp2,  Exiv2::ImageType::tga};
    return std::find(std::begin(stills), std::end(stills), theType) != std::end(stills);
}

// A side as exiv2 reads it from the header: a top-down bitmap stores its height negated.
int pixelExtent(int theSide)
{
    // The smallest int has no positive counterpart, and std::abs of it is undefined, so it becomes
    // 0. A height of -1080 becomes 1080.
    return theSide == std::numeric_limits<int>::min() ? 0 : std::abs(theSide);
}

// Guards the conversions to int in getGPSArc(): converting a double outside the range of int is
// undefined behaviour. Infinities and NaN are refused as well.
bool fitsAnInt(double theValue)
{
    return std::isfinite(theValue) && std::fabs(theValue) < double(std::numeric_limits<int>::max());
}

void warnNotRead(const char *theContext, const QString &theFilename, const QString &theReason)
{
    // The three texts are filled in by one arg() call, so a file name containing "%3" is not taken
    // for a placeholder.
    qCWarning(rvImageLoaderLog).noquote()
        << QStringLiteral("%1 -- \"%2\" is not read: %3")
               .arg(QLatin1String(theContext), QDir::toNativeSeparators(theFilename), theReason);
}

} // namespace

// The other two constructors delegate here, so exiv2 is set up before they read, and a read that
// fails leaves exactly this empty state with no kind marked complete.
RVExiv2WrapperImpl::RVExiv2WrapperImpl()
    : mySize(-1, -1)
    , myCompleteKinds(0)
    , myChangedKinds(0)
{
    initializeExiv2();
}

// A file that cannot be opened has already been logged by openPhotoFile() and leaves the object
// empty. theType is compared in lower case by hackJpsAndMpo(), so the caller has to pass it that
// way.
RVExiv2WrapperImpl::RVExiv2WrapperImpl(const QString &theFilename, const char *theContext, const QString &theType)
    : RVExiv2WrapperImpl()
{
    if (std::unique_ptr<QFile> file = openPhotoFile(theFilename, theContext)) {
        try {
            // The open file passes to the exiv2 io object, which passes to the image; it is closed
            // when the image goes at the end of readFromIo().
            readFromIo(Exiv2::BasicIo::AutoPtr(new RVExiv2FileIo(std::move(file), theFilename)), theFilename,
                       theContext);
        } catch (...) {
            // Reached only by exceptions that are not exiv2's own, since readFromIo() handles
            // those. None may leave the constructor.
            qCWarning(rvImageLoaderLog).noquote()
                << QStringLiteral("No Exiv Data in this file: \"%1\"").arg(QDir::toNativeSeparators(theFilename));
        }
    }
    hackJpsAndMpo(theType);
}

RVExiv2WrapperImpl::RVExiv2WrapperImpl(const QByteArray &theData)
    : RVExiv2WrapperImpl()
{
    try {
        // MemIo reads the array's bytes in place without copying them. That holds because the
        // image is destroyed inside readFromIo(), before theData can go away.
        readFromIo(Exiv2::BasicIo::AutoPtr(new Exiv2::MemIo(reinterpret_cast<const Exiv2::byte *>(theData.constData()),
                                                            long(theData.size()))),
                   QStringLiteral("QByteArray"), "RVExiv2WrapperImpl::RVExiv2WrapperImpl(const QByteArray & ba)");
    } catch (...) {
        // Damaged image data: the wrapper stays empty.
    }
}

std::unique_ptr<QFile> RVExiv2WrapperImpl::openPhotoFile(const QString &theFilename, const char *theContext)
{
    // Logs the reason and yields the null that each refusal returns.
    const auto refuse = [&](const QString &theReason) {
        warnNotRead(theContext, theFilename, theReason);
        return nullptr;
    };
    auto file = std::make_unique<RVRegularFile>();
    // errno is evaluated straight after the failed open, before another call can overwrite it.
    // EINVAL stands for a path that holds something other than a regular file.
    if (!RVFileHandler::openRegularFile(theFilename, file.get()))
        return refuse(errno == EINVAL ? QStringLiteral("no regular file")
                                      : QString::fromLocal8Bit(std::strerror(errno)));
    // The size is asked of the opened file, not of the path, so it belongs to the file that will
    // be read even if the path is replaced meanwhile. A file of exactly the limit is accepted.
    const qint64 size = file->size();
    if (size > RVExiv2Wrapper::ourMaximumFileBytes)
        return refuse(QStringLiteral("%1 bytes, more than %2").arg(size).arg(RVExiv2Wrapper::ourMaximumFileBytes));
    return file;
}

bool RVExiv2WrapperImpl::readPhotoFile(const QString &theFilename, const char *theContext, QByteArray *theBytes)
{
    const std::unique_ptr<QFile> file = openPhotoFile(theFilename, theContext);
    if (!file)
        return false;
    const qint64 size = file->size();
    // One byte more than it holds shows a file that grows while it is read.
    *theBytes = file->read(size + 1);
    // With a size of 1000 bytes, 1001 are requested; getting all 1001 means the file has grown.
    if (file->error() != QFileDevice::NoError || theBytes->size() > size) {
        const QString reason = file->error() != QFileDevice::NoError ? file->errorString()
                                                                     : QStringLiteral("it changed while it was read");
        // Partial content must not reach a caller that goes on to rewrite the file from these
        // bytes.
        theBytes->clear();
        warnNotRead(theContext, theFilename, reason);
        return false;
    }
    return true;
}

void RVExiv2WrapperImpl::readFromIo(Exiv2::BasicIo::AutoPtr theIo, const QString &theName, const char *theContext)
{
    try {
        // theIo is handed over here and is null afterwards. A null image means openStill() refused
        // the content and has already warned.
        Exiv2::Image::AutoPtr image = openStill(theIo, theName);
        if (image.get())
            readFromExiv2(*image);
    } catch (const Exiv2::AnyError &theError) {
        describeError(theContext, theError);
    }
}

// Used when a shared wrapper detaches for a change. The source is locked because other threads may
// still use it; the new object needs no lock, as nobody else knows it yet. The mutex is not
// copied, and the base class starts a fresh reference count. The change records are copied too, so
// a later write of the copy still knows what was set.
RVExiv2WrapperImpl::RVExiv2WrapperImpl(const RVExiv2WrapperImpl &theOther)
    : QSharedData(theOther)
{
    std::lock_guard<std::recursive_mutex> lock(theOther.myMutex);
    myExifData = theOther.myExifData;
    myIptcData = theOther.myIptcData;
    myXmpData = theOther.myXmpData;
    myIccProfile = theOther.myIccProfile;
    mySize = theOther.mySize;
    myCompleteKinds = theOther.myCompleteKinds;
    myChangedKinds = theOther.myChangedKinds;
    myChangedKeys = theOther.myChangedKeys;
}

RVExiv2WrapperImpl::~RVExiv2WrapperImpl() = default;

Exiv2::Image::AutoPtr RVExiv2WrapperImpl::openStill(Exiv2::BasicIo::AutoPtr theIo, const QString &theName)
{
    initializeExiv2();
    // Looks only at the signature, so unwanted content is turned away before any of exiv2's
    // readers for it is created. An unknown type is let through on purpose: open() below then
    // throws for it.
    const int type = Exiv2::ImageFactory::getType(*theIo);
    if (type != Exiv2::ImageType::none && !isReadStill(type)) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVExiv2WrapperImpl::openStill -- \"%1\" holds no still image (exiv2 type %2); "
                              "its metadata is left alone")
                   .arg(QDir::toNativeSeparators(theName))
                   .arg(type);
        return Exiv2::Image::AutoPtr();
    }
    return Exiv2::ImageFactory::open(theIo);
}

// Runs the parse with currentLosses pointing at a local variable that noteLosses() fills. The
// previous pointer is put back on both ways out, since it would otherwise dangle once this call
// returns; saving it also keeps a surrounding read's tracking intact.
int RVExiv2WrapperImpl::readMetadataReportingLosses(Exiv2::Image &theImage)
{
    initializeExiv2();
    int losses = 0;
    int *const outer = currentLosses;
    currentLosses = &losses;
    try {
        // Declared before the loan so that it is destroyed after it: the loan refers to this lock.
        auto xmpLock = RVExiv2Toolkit::lockXmp();
        // A file read lets go of the lock while it waits on the drive.
        const RVExiv2FileIo::LentLock lent(theImage.io(), xmpLock);
        theImage.readMetadata();
    } catch (...) {
        currentLosses = outer;
        throw;
    }
    currentLosses = outer;
    return losses;
}

void RVExiv2WrapperImpl::readFromExiv2(Exiv2::Image &theImage)
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (!theImage.good())
        return;
    // Parsing comes before the first assignment, so an exception from it leaves the members at
    // their empty defaults and no kind marked complete.
    const int losses = readMetadataReportingLosses(theImage);
    mySize = QSize(pixelExtent(theImage.pixelWidth()), pixelExtent(theImage.pixelHeight()));
    myExifData = theImage.exifData();
    myIptcData = theImage.iptcData();
    myXmpData = theImage.xmpData();
    // The profile belongs to the image, which is destroyed soon after; this QByteArray constructor
    // makes a deep copy.
    const Exiv2::DataBuf *profile = theImage.iccProfile();
    myIccProfile = QByteArray(reinterpret_cast<const char *>(profile->pData_), int(profile->size_));
    // If only XMP was dropped, 15 & ~4 gives 11: EXIF, IPTC and the profile are complete.
    // lossesIn() has no case for the profile, so a read that finishes counts it as complete.
    myCompleteKinds = AllKinds & ~losses;
}

// A width of 4000 becomes 2000 for a JPS; an MPO keeps its size. Erasing the thumbnail here is not
// recorded as a change, because it does not come from a setter. No lock is taken: only the
// constructor calls this, before the object is shared.
void RVExiv2WrapperImpl::hackJpsAndMpo(const QString &theType)
{
    if (theType == QLatin1String("jps")) {
        mySize.setWidth(mySize.width() / 2);
        Exiv2::ExifThumb(myExifData).erase();
    } else if (theType == QLatin1String("mpo")) {
        Exiv2::ExifThumb(myExifData).erase();
    }
}

void RVExiv2WrapperImpl::describeError(const char *theContext, const Exiv2::AnyError &theError)
{
    if (theError.code() == 11)
        return;
    // The code fills %1 first, then message and context go in together, so a percent sign in
    // exiv2's message cannot be mistaken for a placeholder.
    qCWarning(rvImageLoaderLog).noquote() << QStringLiteral("%3 caught exception with errorCode=%1 msg=%2")
                                                 .arg(theError.code())
                                                 .arg(QString::fromUtf8(theError.what()), QLatin1String(theContext));
}

// The size is taken from the header before any pixels are decoded, so a small thumbnail that
// claims huge dimensions is refused before memory is allocated for it. The reader opens the buffer
// by itself.
QImage RVExiv2WrapperImpl::decodeThumbnail(const QByteArray &theData)
{
    QBuffer buffer;
    buffer.setData(theData);
    QImageReader reader(&buffer);
    if (!RVBitmapDecoder::isWithinPixelBudget(reader.size()))
        return QImage();
    return reader.read();
}

// Only Key has to be named by the caller; the other types are deduced. theRead runs while the lock
// is held because it gets a reference into the block, so it must return a value of its own and no
// reference to the entry. Building the key is inside the try block since exiv2 throws for a key it
// cannot parse.
template <typename Key, typename Data, typename Result, typename Read>
Result RVExiv2WrapperImpl::readFirst(const Data &theData, const char *theKey, const char *theContext, Result theAbsent,
                                     Read theRead) const
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    try {
        const auto found = theData.findKey(Key(theKey));
        if (found != theData.end())
            return theRead(*found);
    } catch (const Exiv2::AnyError &theError) {
        describeError(theContext, theError);
    }
    return theAbsent;
}

QString RVExiv2WrapperImpl::exifString(const char *theKey) const
{
    return readFirst<Exiv2::ExifKey>(myExifData, theKey, "RVExiv2WrapperImpl::exifString", QString(),
                                     [](const Exiv2::Exifdatum &theDatum) { return text(theDatum.toString()); });
}

QString RVExiv2WrapperImpl::xmpString(const char *theKey) const
{
    return readFirst<Exiv2::XmpKey>(myXmpData, theKey, "RVExiv2WrapperImpl::xmpString", QString(),
                                    [](const Exiv2::Xmpdatum &theDatum) { return text(theDatum.toString()); });
}

// An entry may exist without any component; its size is checked first so that component 0 is not
// requested from an empty value.
int RVExiv2WrapperImpl::exifInt(const char *theKey) const
{
    return readFirst<Exiv2::ExifKey>(
        myExifData, theKey, "RVExiv2WrapperImpl::exifInt", 0,
        [](const Exiv2::Exifdatum &theDatum) { return theDatum.size() > 0 ? int(theDatum.toLong(0)) : 0; });
}

int RVExiv2WrapperImpl::xmpInt(const char *theKey) const
{
    return readFirst<Exiv2::XmpKey>(myXmpData, theKey, "RVExiv2WrapperImpl::xmpInt", 0,
                                    [](const Exiv2::Xmpdatum &theDatum) { return int(theDatum.toLong(0)); });
}

QList<int> RVExiv2WrapperImpl::exifIntList(const char *theKey) const
{
    return readFirst<Exiv2::ExifKey>(myExifData, theKey, "RVExiv2WrapperImpl::exifIntList", QList<int>(),
                                     [](const Exiv2::Exifdatum &theDatum) { return intList(theDatum.value()); });
}

QList<int> RVExiv2WrapperImpl::xmpIntList(const char *theKey) const
{
    return readFirst<Exiv2::XmpKey>(myXmpData, theKey, "RVExiv2WrapperImpl::xmpIntList", QList<int>(),
                                    [](const Exiv2::Xmpdatum &theDatum) { return intList(theDatum.value()); });
}

QPoint RVExiv2WrapperImpl::exifRational(const char *theKey) const
{
    return readFirst<Exiv2::ExifKey>(myExifData, theKey, "RVExiv2WrapperImpl::exifRational", QPoint(0, 1),
                                     [](const Exiv2::Exifdatum &theDatum) {
                                         // The denominator comes back as stored, zero included, so
                                         // callers have to check it before dividing.
                                         const Exiv2::Rational rational = theDatum.toRational(0);
                                         return QPoint(rational.first, rational.second);
                                     });
}

QDateTime RVExiv2WrapperImpl::exifDateTime(const char *theKey) const
{
    QString value = exifString(theKey);
    // With the "Z" left in, Qt would take the time as UTC. Cutting it keeps the digits as local
    // time, so 12:00:00Z stays 12 o'clock. An absent key gives an empty text and thus an invalid
    // date-time.
    const int zone = value.indexOf(QLatin1Char('Z'));
    if (zone >= 0)
        value.truncate(zone);
    return QDateTime::fromString(value, Qt::ISODate);
}

QDateTime RVExiv2WrapperImpl::xmpDateTime(const char *theKey) const
{
    return QDateTime::fromString(xmpString(theKey), Qt::ISODate);
}

// Date and time are looked up separately, each under its own lock. Qt sets the time to midnight
// when the date is valid but the time is missing or unreadable.
QDateTime RVExiv2WrapperImpl::iptcDateTime(const char *theDateKey, const char *theTimeKey) const
{
    const auto textOf = [](const Exiv2::Iptcdatum &theDatum) { return text(theDatum.toString()); };
    const QString date =
        readFirst<Exiv2::IptcKey>(myIptcData, theDateKey, "RVExiv2WrapperImpl::iptcDateTime", QString(), textOf);
    const QString time =
        readFirst<Exiv2::IptcKey>(myIptcData, theTimeKey, "RVExiv2WrapperImpl::iptcDateTime", QString(), textOf);
    return QDateTime(QDate::fromString(date, Qt::ISODate), QTime::fromString(time, Qt::ISODate));
}

QString RVExiv2WrapperImpl::xmpStringWithLocale(const char *theKey) const
{
    return readFirst<Exiv2::XmpKey>(
        myXmpData, theKey, "RVExiv2WrapperImpl::xmpStringWithLocale", QString(),
        [](const Exiv2::Xmpdatum &theDatum) { return langAltDefault(theDatum.toString()); });
}

QString RVExiv2WrapperImpl::iptcStringWithLocale(const char *theKey) const
{
    return readFirst<Exiv2::IptcKey>(
        myIptcData, theKey, "RVExiv2WrapperImpl::iptcStringWithLocale", QString(),
        [](const Exiv2::Iptcdatum &theDatum) { return langAltDefault(theDatum.toString()); });
}

// A key that exiv2 cannot parse is logged and counts as absent.
bool RVExiv2WrapperImpl::hasXMPKey(const QString &theKey) const
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    try {
        return myXmpData.findKey(Exiv2::XmpKey(theKey.toLatin1().toStdString())) != myXmpData.end();
    } catch (const Exiv2::AnyError &theError) {
        describeError("RVExiv2WrapperImpl::hasXMPKey", theError);
    }
    return false;
}

RVGeoArc RVExiv2WrapperImpl::getGPSArc(const char *theValueKey, const char *theReferenceKey) const
{
    // Held across both lookups so that reference and value come from the same state of the block;
    // exifString() locks again, which the recursive mutex allows.
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    const QString reference = exifString(theReferenceKey);
    // Without a reference the hemisphere is unknown, and assuming a positive sign could put the
    // place on the wrong side of the globe.
    if (reference.isEmpty())
        return RVGeoArc();
    try {
        const auto found = myExifData.findKey(Exiv2::ExifKey(theValueKey));
        if (found == myExifData.end() || found->count() != 3)
            return RVGeoArc();
        double degrees = 0.0;
        double minutes = 0.0;
        double seconds = 0.0;
        if (!rationalAt(found->value(), 0, &degrees) || !rationalAt(found->value(), 1, &minutes))
            return RVGeoArc();
        // A zero numerator of the seconds needs no denominator.
        if (!text(found->value().toString(2)).startsWith(QLatin1String("0/")) &&
            !rationalAt(found->value(), 2, &seconds))
            return RVGeoArc();
        // Fractions move down a unit, so decimal degrees (52.5/1 0/1 0/1) and decimal
        // minutes (52/1 3075/100 0/1) keep their value.
        minutes += (degrees - std::trunc(degrees)) * 60.0;
        // Must follow the line above, since the minutes may have just gained a fraction from the
        // degrees. With 52/1 3075/100 0/1, the 30.75 minutes give 45 seconds, so the angle is 52
        // degrees, 30 minutes, 45 seconds.
        seconds += (minutes - std::trunc(minutes)) * 60.0;
        // Checked before the conversions to int below. The seconds stay a double and only have to
        // be finite.
        if (!fitsAnInt(degrees) || !fitsAnInt(minutes) || !std::isfinite(seconds))
            return RVGeoArc();
        // The sign goes onto each of the three parts, because an integer 0 cannot carry it: 0
        // degrees 30 minutes south is passed as 0, -30, 0.
        const double sign =
            reference.startsWith(QLatin1Char('S')) || reference.startsWith(QLatin1Char('W')) ? -1.0 : 1.0;
        return RVGeoArc(int(sign * std::trunc(degrees)), int(sign * std::trunc(minutes)), sign * seconds);
    } catch (const Exiv2::AnyError &theError) {
        qCWarning(rvImageLoaderLog).noquote() << QStringLiteral("Cannot get Exif GPS tag using Exiv2 due to error : %1")
                                                     .arg(QString::fromUtf8(theError.what()));
    }
    return RVGeoArc();
}

// The raw number of the entry; 0, which is no EXIF orientation, when it is absent.
int RVExiv2WrapperImpl::exifRotation() const
{
    return exifInt("Exif.Image.Orientation");
}

// The lock is released when the bytes have been copied out, so decoding does not hold up other
// threads.
QImage RVExiv2WrapperImpl::thumbnail() const
{
    QByteArray data;
    return extractThumbnailData(data) ? decodeThumbnail(data) : QImage();
}

bool RVExiv2WrapperImpl::extractThumbnailData(QByteArray &theData) const
{
    // Cleared first, so a false answer goes with empty bytes even if the caller passed in a filled
    // array.
    theData.clear();
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    try {
        // ExifThumbC refers to the block it is given and does not own one, so the copy is a named
        // local that outlives it.
        const Exiv2::ExifData copy = myExifData;
        const Exiv2::DataBuf bytes = Exiv2::ExifThumbC(copy).copy();
        // The buffer frees its bytes at the end of this block, so they are copied.
        if (bytes.size_ > 0)
            theData = QByteArray(reinterpret_cast<const char *>(bytes.pData_), int(bytes.size_));
    } catch (const Exiv2::AnyError &theError) {
        describeError("RVExiv2WrapperImpl::extractThumbnailData", theError);
    }
    return !theData.isEmpty();
}

QByteArray RVExiv2WrapperImpl::iccData() const
{
    // The returned array shares its data implicitly, so the lock covers just the handover; a later
    // change of the profile does not alter what the caller holds.
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    return myIccProfile;
}

QStringList RVExiv2WrapperImpl::debugOutput() const
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    QStringList lines;
    // Generic, so that one body serves the EXIF and the XMP block although their entry types
    // differ.
    const auto list = [&lines](const auto &theData, const char *theTotal) {
        long total = 0;
        for (const auto &datum : theData) {
            const char *type = datum.typeName();
            // The value's text is filled in last, so percent signs in it are not taken for
            // placeholders. A type without a name is shown as "Unknown", as its name pointer is
            // null.
            lines.append(QStringLiteral("%1 0x%2 %3 %4 Bytes  %5")
                             .arg(text(datum.key()))
                             .arg(datum.tag(), 0, 16)
                             .arg(QLatin1String(type ? type : "Unknown"))
                             .arg(datum.size())
                             .arg(text(datum.toString())));
            total += datum.size();
        }
        lines.append(QStringLiteral("%1 total size: %2 Bytes").arg(QLatin1String(theTotal)).arg(total));
    };
    list(myExifData, "EXIF");
    list(myXmpData, "XMP");
    return lines;
}
