/*
 * Keeps a photo's metadata as editable texts and carries the edits back into the full metadata.
 * Getters and setters built on value() and setData(key, value) call initData() first, which reads
 * the source's file once; a store then emits dataChanged(). After a load myHeldKeyMap is a
 * snapshot of myKeyMap, and toRVMetaData() compares the two to find the values to write. The load
 * runs through the same setters, so myInitialized and myNotify have to be set before it starts.
 * Orientation and geo position are read without loading.
 */
#include "viewer/photos/VDMetaData.h"

#include "geolocation/position/RVGeoArc.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"
#include "viewer/photos/VDPixelMap.h"

#include <algorithm>

const QString VDMetaData::DATE_TIME = QStringLiteral("exif:DateTime");
const QString VDMetaData::IMAGE_DESCRIPTION = QStringLiteral("exif:ImageDescription");
const QString VDMetaData::MAKE = QStringLiteral("exif:Make");
const QString VDMetaData::MODEL = QStringLiteral("exif:Model");
const QString VDMetaData::SOFTWARE = QStringLiteral("exif:Software");
const QString VDMetaData::ARTIST = QStringLiteral("exif:Artist");
const QString VDMetaData::COPYRIGHT = QStringLiteral("exif:Copyright");
const QString VDMetaData::USER_COMMENT = QStringLiteral("exif:UserComment");
const QString VDMetaData::DATE_TIME_ORIGINAL = QStringLiteral("exif:DateTimeOriginal");
const QString VDMetaData::DATE_TIME_DIGITIZED = QStringLiteral("exif:DateTimeDigitized");
const QString VDMetaData::GPS_LATITUDE = QStringLiteral("exif:GPSLatitude");
const QString VDMetaData::GPS_LONGITUDE = QStringLiteral("exif:GPSLongitude");
const QString VDMetaData::RATING = QStringLiteral("xmp:Rating");
const QString VDMetaData::ABO_PROHIBITED = QStringLiteral("xmp:RUMA:ABOProhibited");
const QString VDMetaData::RED_EYE_CORRECTION_USED = QStringLiteral("xmp:RUMA:RedEyeCorrectionUsed");
const QString VDMetaData::TITLE = QStringLiteral("dc:Title");
const QString VDMetaData::SUBJECT = QStringLiteral("dc:Subject");

namespace {
const QChar KEYWORD_SEPARATOR(QLatin1Char(';'));

// Each prefix is removed in turn, wherever it occurs and not just at the front:
// "xmp:RUMA:ABOProhibited" becomes "RUMA:ABOProhibited", then "ABOProhibited". The key is taken by
// value, so remove() edits a copy.
QString bareName(QString theKey)
{
    for (const char *prefix : {"exif:", "xmp:", "dc:", "RUMA:"})
        theKey.remove(QLatin1String(prefix), Qt::CaseSensitive);
    return theKey;
}

bool containsIgnoringCase(const QStringList &theList, const QString &theEntry)
{
    return std::any_of(theList.cbegin(), theList.cend(), [&theEntry](const QString &theCandidate) {
        return theCandidate.compare(theEntry, Qt::CaseInsensitive) == 0;
    });
}

QStringList sortedKeywords(QStringList theKeywords)
{
    std::sort(theKeywords.begin(), theKeywords.end(), lessThanQString);
    return theKeywords;
}

const QStringList &allKeys()
{
    // Filled from the constants above at the first call and kept from then on, so no object may be
    // created before those constants are initialised, for example from a static in another source
    // file.
    static const QStringList theKeys {VDMetaData::DATE_TIME,
                                      VDMetaData::IMAGE_DESCRIPTION,
                                      VDMetaData::MAKE,
                                      VDMetaData::MODEL,
                                      VDMetaData::SOFTWARE,
                                      VDMetaData::ARTIST,
                                      VDMetaData::COPYRIGHT,
                                      VDMetaData::USER_COMMENT,
                                      VDMetaData::DATE_TIME_ORIGINAL,
                                      VDMetaData::DATE_TIME_DIGITIZED,
                                      VDMetaData::GPS_LATITUDE,
                                      VDMetaData::GPS_LONGITUDE,
                                      VDMetaData::RATING,
                                      VDMetaData::ABO_PROHIBITED,
                                      VDMetaData::RED_EYE_CORRECTION_USED,
                                      VDMetaData::TITLE,
                                      VDMetaData::SUBJECT};
    return theKeys;
}

// Built once and shared by every fresh object: an import creates one per photo.
const QMap<QString, QString> &bareNames()
{
    // QMap shares its data until one holder writes, and that write detaches the writer's copy, so
    // an edit in one object cannot alter the names another one starts with.
    static const QMap<QString, QString> theNames = [] {
        QMap<QString, QString> names;
        for (const QString &key : allKeys())
            names.insert(key, bareName(key));
        return names;
    }();
    return theNames;
}
} // namespace

VDMetaData::VDMetaData()
    : myKeys(allKeys())
    , myKeyMap(bareNames())
{
}

// QObject cannot be copied, so the base is built anew, without a parent, and copyFrom() fills the
// rest.
VDMetaData::VDMetaData(const VDMetaData &theOther)
    : QObject()
{
    copyFrom(theOther);
}

VDMetaData &VDMetaData::operator=(const VDMetaData &theOther)
{
    // Assigning an object to itself would change no value, but would make it hold the file's whole
    // metadata.
    if (this != &theOther)
        copyFrom(theOther);
    return *this;
}

VDMetaData::~VDMetaData() = default;

void VDMetaData::copyFrom(const VDMetaData &theOther)
{
    myKeys = theOther.myKeys;
    myKeyMap = theOther.myKeyMap;
    myHeldKeyMap = theOther.myHeldKeyMap;
    myInitialized = theOther.myInitialized;
    mySource = theOther.mySource;
    myNotify = theOther.myNotify;
    myOrientation = theOther.myOrientation;
    myReadFile = theOther.myReadFile;
    myImageSize = theOther.myImageSize;
    // A copy is an edit on its way to another file: it keeps what the original's file held.
    myMetaData = std::make_unique<RVMetaData>(theOther.fileMetaData());
}

// The held value comes first because it carries what earlier toRVMetaData() calls wrote; the file
// has only the state that was read. Being const, the method does not keep what it fetches: its
// callers store the result.
RVMetaData VDMetaData::fileMetaData() const
{
    if (myMetaData)
        return *myMetaData;
    if (myReadFile.filePath().isEmpty())
        return RVMetaData();
    return RVImageLoader::instance()->copyMetaData(RVMediaDescriptor(myReadFile, RVVideoFrameDescriptor(), 0));
}

// The pointer is kept but not owned, so the pixel map must outlive its use here. Values already
// loaded stay as they are: for the next access to read the new source's file, call
// setHasBeenInitialized(false) as well.
void VDMetaData::setVDPixelmapSource(VDPixelMap *theSource)
{
    mySource = theSource;
}

QFileInfo VDMetaData::fileInfo() const
{
    return mySource ? mySource->fileInfo() : QFileInfo();
}

QString VDMetaData::fileName() const
{
    return mySource ? fileInfo().fileName() : QString();
}

QString VDMetaData::absoluteFilePath() const
{
    return mySource ? mySource->absoluteFilePath() : QString();
}

// Stays at the invalid size (-1, -1) until a file has been read.
QSize VDMetaData::imageSize() const
{
    return myImageSize;
}

// Unlike the text setters this does not load first. A later first load replaces the orientation
// with the file's, so make sure the values are loaded before setting one that has to last.
void VDMetaData::setOrientation(RVImageOrientation theOrientation)
{
    myOrientation = theOrientation;
    if (myNotify)
        emit dataChanged();
}

bool VDMetaData::initData()
{
    if (myInitialized)
        return true;
    if (!mySource)
        return false;
    const QFileInfo file = mySource->fileInfo();
    // With an empty path nothing is read and myInitialized stays false, so each later access tries
    // again until the source has a file.
    if (!file.absoluteFilePath().isEmpty())
        setData(file);
    return true;
}

bool VDMetaData::setData(const QFileInfo &theFile)
{
    myNotify = false;
    // Set before the setters run: each text setter ends in setData(key, value), which calls
    // initData(). With the flag still false, that would start this load again, without end.
    myInitialized = true;
    RVMetaData loaded =
        RVImageLoader::instance()->copyMetaData(RVMediaDescriptor(theFile, RVVideoFrameDescriptor(), 0));
    // Metadata held from an earlier file has to go, or toRVMetaData() would put this file's values
    // into the other file's metadata.
    myMetaData.reset();
    // Remembered apart from mySource, so that fileMetaData() later returns to the file these
    // values came from even if the source has changed since.
    myReadFile = theFile;
    myImageSize = loaded.size();
    setDateTimeOriginal(loaded.pictureTaken());
    // Modify and digitise times are kept in local time, so their texts have no zone suffix;
    // toRVMetaData() turns them back with toUTC(). The capture time is stored as it comes.
    setDateTimeModified(loaded.dateTimeModified().toLocalTime());
    setDateTimeDigitized(loaded.dateTimeDigitized().toLocalTime());
    setSoftware(loaded.usedPhotoSoftware());
    setCameraModel(loaded.model());
    setMake(loaded.cameraMake());
    setDescription(loaded.description());
    setComment(loaded.exifUserComment());
    setCopyright(loaded.copyright());
    setPhotographer(loaded.artist());
    setAdobePhotoRating(loaded.adobeRating());
    setTitle(loaded.title());
    setOrientation(loaded.exifRotation());
    setGeoPosition(loaded.geoPosition());
    setRedEyeCorrection(loaded.redEyeCorrectionUsed());
    // Loaded so that writing the values back keeps the user's mark.
    setABOProhibited(loaded.aboProhibited());
    setKeywords(sortedKeywords(loaded.keywords()));
    // The snapshot is taken after the last setter, so that right after a load no value counts as
    // changed.
    myHeldKeyMap = myKeyMap;
    myNotify = true;
    return true;
}

const QMap<QString, QString> &VDMetaData::data()
{
    initData();
    return myKeyMap;
}

bool VDMetaData::setData(const QString &theKey, const QString &theValue)
{
    // Loading has to come before the insert: a first load afterwards would overwrite the new value
    // with the file's.
    initData();
    myKeyMap.insert(theKey, theValue);
    if (myNotify)
        emit dataChanged();
    return true;
}

// Works without a source too: initData() then loads nothing and the bare names are emptied. The
// snapshot in myHeldKeyMap keeps its texts, so after a load toRVMetaData() sees the emptied values
// as changed.
void VDMetaData::setDataToEmptyData()
{
    data();
    for (QString &text : myKeyMap)
        text.clear();
}

QString VDMetaData::value(const QString &theKey)
{
    initData();
    return myKeyMap.value(theKey);
}

void VDMetaData::setText(const QString &theKey, const QString &theText)
{
    setData(theKey, theText);
}

void VDMetaData::setFlag(const QString &theKey, bool theFlag)
{
    setData(theKey, theFlag ? QStringLiteral("1") : QStringLiteral("0"));
}

// An empty text, "0" and anything that is not a decimal integer read as false, and so does the
// bare name of a fresh object.
bool VDMetaData::flag(const QString &theKey)
{
    bool ok = false;
    const int number = value(theKey).toInt(&ok, 10);
    return ok && number != 0;
}

// An invalid time becomes an empty text, which dateTime() reads back as an invalid time, so "no
// date" survives the round trip.
void VDMetaData::setDateTime(const QString &theKey, const QDateTime &theDateTime)
{
    setData(theKey, theDateTime.isValid() ? theDateTime.toString(Qt::ISODate) : QString());
}

QDateTime VDMetaData::dateTime(const QString &theKey)
{
    return QDateTime::fromString(value(theKey), Qt::ISODate);
}

QString VDMetaData::title()
{
    return value(TITLE);
}

QString VDMetaData::description()
{
    return value(IMAGE_DESCRIPTION);
}

QString VDMetaData::comment()
{
    return value(USER_COMMENT);
}

QString VDMetaData::copyright()
{
    return value(COPYRIGHT);
}

QString VDMetaData::software()
{
    return value(SOFTWARE);
}

QString VDMetaData::photographer()
{
    return value(ARTIST);
}

QString VDMetaData::make()
{
    return value(MAKE);
}

QString VDMetaData::cameraModel()
{
    return value(MODEL);
}

QString VDMetaData::keywords()
{
    return value(SUBJECT);
}

// The stored form ends in a separator: "Apple;pear;" splits into "Apple", "pear" and an empty
// part, which SkipEmptyParts drops.
QStringList VDMetaData::keywordList()
{
    return sortedKeywords(keywords().split(KEYWORD_SEPARATOR, Qt::SkipEmptyParts, Qt::CaseSensitive));
}

QDateTime VDMetaData::dateTimeOriginal()
{
    return dateTime(DATE_TIME_ORIGINAL);
}

QDateTime VDMetaData::dateTimeModified()
{
    return dateTime(DATE_TIME);
}

QDateTime VDMetaData::dateTimeDigitized()
{
    return dateTime(DATE_TIME_DIGITIZED);
}

// Text that is not a number, such as the bare name "Rating", gives 0.
int VDMetaData::adobePhotoRating()
{
    return value(RATING).toInt(nullptr, 10);
}

bool VDMetaData::aboProhibited()
{
    return flag(ABO_PROHIBITED);
}

bool VDMetaData::redEyeCorrectionUsed()
{
    return flag(RED_EYE_CORRECTION_USED);
}

// Being const, this cannot load and reads the map as it stands, so the values must have been read
// before. toRVMetaData() sees to that with its initData() call.
RVGeoPosition VDMetaData::geoPosition() const
{
    return RVGeoPosition(RVGeoArc::fromString(myKeyMap.value(GPS_LATITUDE)),
                         RVGeoArc::fromString(myKeyMap.value(GPS_LONGITUDE)));
}

void VDMetaData::setTitle(const QString &theText)
{
    setText(TITLE, theText);
}

void VDMetaData::setDescription(const QString &theText)
{
    setText(IMAGE_DESCRIPTION, theText);
}

void VDMetaData::setComment(const QString &theText)
{
    setText(USER_COMMENT, theText);
}

void VDMetaData::setCopyright(const QString &theText)
{
    setText(COPYRIGHT, theText);
}

void VDMetaData::setSoftware(const QString &theText)
{
    setText(SOFTWARE, theText);
}

void VDMetaData::setPhotographer(const QString &theText)
{
    setText(ARTIST, theText);
}

void VDMetaData::setMake(const QString &theText)
{
    setText(MAKE, theText);
}

void VDMetaData::setCameraModel(const QString &theText)
{
    setText(MODEL, theText);
}

void VDMetaData::setKeywords(const QString &theKeywords)
{
    setText(SUBJECT, theKeywords);
}

// {"pear", "Apple"} is stored as "Apple;pear;". The separator is not escaped, so an entry must not
// contain ";": keywordList() would return it as two keywords.
void VDMetaData::setKeywords(const QStringList &theKeywords)
{
    QString text;
    for (const QString &keyword : sortedKeywords(theKeywords)) {
        if (!keyword.isEmpty())
            text += keyword.trimmed() + KEYWORD_SEPARATOR;
    }
    setKeywords(text);
}

// Edits a parsed copy of the list; the stored text changes only in setKeywords(), which sorts the
// new entry into place and reports the change.
void VDMetaData::addKeyword(const QString &theKeyword)
{
    QStringList list = keywordList();
    if (containsIgnoringCase(list, theKeyword))
        return;
    list.append(theKeyword.trimmed());
    setKeywords(list);
}

void VDMetaData::addKeywords(const QStringList &theKeywords)
{
    QStringList list = keywordList();
    for (const QString &keyword : theKeywords) {
        // The check runs against the growing list, so repeats within theKeywords are caught too:
        // "Sun" followed by "sun" adds only "Sun".
        if (!containsIgnoringCase(list, keyword))
            list.append(keyword.trimmed());
    }
    setKeywords(list);
}

// Whole entries are compared, not parts: removing "sun" from "Sun;sunset;" leaves "sunset;". The
// size taken beforehand shows whether anything matched; if not, nothing is stored and
// dataChanged() is not emitted.
void VDMetaData::removeKeywords(const QStringList &theKeywords)
{
    QStringList list = keywordList();
    const int before = list.size();
    for (const QString &keyword : theKeywords) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&keyword](const QString &theCandidate) {
                                      return theCandidate.compare(keyword, Qt::CaseInsensitive) == 0;
                                  }),
                   list.end());
    }
    if (list.size() != before)
        setKeywords(list);
}

void VDMetaData::setDateTimeOriginal(const QDateTime &theDateTime)
{
    setDateTime(DATE_TIME_ORIGINAL, theDateTime);
}

void VDMetaData::setDateTimeModified(const QDateTime &theDateTime)
{
    setDateTime(DATE_TIME, theDateTime);
}

void VDMetaData::setDateTimeDigitized(const QDateTime &theDateTime)
{
    setDateTime(DATE_TIME_DIGITIZED, theDateTime);
}

void VDMetaData::setAdobePhotoRating(int theRating)
{
    // Once loaded, setting the same rating again emits no dataChanged(). Before a load the
    // comparison is skipped, and setData() reads the file first and then stores the rating.
    if (myInitialized && adobePhotoRating() == theRating)
        return;
    setData(RATING, QString::number(theRating, 10));
}

void VDMetaData::setABOProhibited(bool theProhibited)
{
    setFlag(ABO_PROHIBITED, theProhibited);
}

void VDMetaData::setRedEyeCorrection(bool theUsed)
{
    setFlag(RED_EYE_CORRECTION_USED, theUsed);
}

void VDMetaData::setGeoPosition(const RVGeoPosition &thePosition)
{
    setText(GPS_LATITUDE, thePosition.latitude().toString());
    setText(GPS_LONGITUDE, thePosition.longitude().toString());
}

void VDMetaData::setCopyrightInformation(const QString &theCopyright, const QString &thePhotographer)
{
    setPhotographer(thePhotographer);
    setCopyright(theCopyright);
    if (myNotify)
        emit dataChanged();
}

void VDMetaData::adjustDateTime(int theYears, int theMonths, int theDays, qint64 theSeconds)
{
    const QDateTime taken = dateTimeOriginal();
    // Times that are not local, such as a text ending in "Z", carry their own zone and are shifted
    // directly. An invalid time takes this way too.
    if (!taken.isValid() || taken.timeSpec() != Qt::LocalTime) {
        // Years, months and days are added in this order, and the order affects the result.
        // 2021-01-30 plus one month and one day goes to 2021-02-28, then 2021-03-01; adding the
        // day first would end at 2021-02-28.
        setDateTimeOriginal(taken.addYears(theYears).addMonths(theMonths).addDays(theDays).addSecs(theSeconds));
        return;
    }
    // EXIF capture times are wall-clock readings without a zone: shifted in UTC, which has
    // no daylight-saving changes, the reading moves by exactly what was asked, and it is
    // stored in the same zone-less form.
    const QDateTime shifted = QDateTime(taken.date(), taken.time(), Qt::UTC)
                                  .addYears(theYears)
                                  .addMonths(theMonths)
                                  .addDays(theDays)
                                  .addSecs(theSeconds);
    // Date and time are joined by hand because toString() on a UTC time would append "Z", and the
    // text would then be read back as UTC instead of local time. With 3600 seconds,
    // "2021-03-28T01:30:00" becomes "2021-03-28T02:30:00", even where clocks skip that hour.
    setData(DATE_TIME_ORIGINAL,
            shifted.date().toString(Qt::ISODate) + QLatin1Char('T') + shifted.time().toString(Qt::ISODate));
}

RVMetaData VDMetaData::toRVMetaData()
{
    // Must come before the held metadata is taken: a load records the file read, which
    // fileMetaData() needs, and drops any metadata held so far.
    initData();
    if (!myMetaData)
        myMetaData = std::make_unique<RVMetaData>(fileMetaData());
    const auto changed = [this](const QString &theKey) {
        // A missing key is tested for separately because value() returns an empty text for it, so
        // a current empty value would otherwise pass as unchanged.
        return !myHeldKeyMap.contains(theKey) || myHeldKeyMap.value(theKey) != myKeyMap.value(theKey);
    };
    if (changed(DATE_TIME_ORIGINAL))
        myMetaData->setPictureTaken(dateTimeOriginal());
    if (changed(DATE_TIME))
        myMetaData->setDateTimeModified(dateTimeModified().toUTC());
    if (changed(DATE_TIME_DIGITIZED))
        myMetaData->setDateTimeDigitized(dateTimeDigitized().toUTC());
    if (changed(IMAGE_DESCRIPTION))
        myMetaData->setDescription(description());
    if (changed(SOFTWARE))
        myMetaData->setManipulationSoftware(software());
    if (changed(USER_COMMENT))
        myMetaData->setExifUserComment(comment());
    if (changed(ARTIST))
        myMetaData->setArtist(photographer());
    if (changed(RATING))
        myMetaData->setAdobeRating(adobePhotoRating());
    if (changed(COPYRIGHT))
        myMetaData->setCopyright(copyright());
    if (changed(TITLE))
        myMetaData->setTitle(title());
    // Written on every call: the orientation is not in the key map, so there is no snapshot to
    // compare it with.
    myMetaData->setExifRotation(myOrientation);
    const RVGeoPosition position = geoPosition();
    // The position goes out as a pair, so a change to one angle writes both. A position that is
    // not valid is not written.
    if ((changed(GPS_LATITUDE) || changed(GPS_LONGITUDE)) && position.isValid())
        myMetaData->setGeoPosition(position);
    if (changed(MODEL))
        myMetaData->setModel(cameraModel());
    if (changed(MAKE))
        myMetaData->setCameraMake(make());
    if (changed(RED_EYE_CORRECTION_USED))
        myMetaData->setRedEyeCorrectionUsed(redEyeCorrectionUsed());
    if (changed(ABO_PROHIBITED))
        myMetaData->setABOProhibited(aboProhibited());
    if (changed(SUBJECT)) {
        // The text may have been set as a whole by setKeywords(const QString &), so it need not be
        // trimmed or sorted. Trimming comes before sorting, since a leading space would affect the
        // order: "b; a" becomes "a", "b".
        QStringList list = keywords().split(KEYWORD_SEPARATOR, Qt::SkipEmptyParts, Qt::CaseSensitive);
        for (QString &keyword : list)
            keyword = keyword.trimmed();
        myMetaData->setKeywords(sortedKeywords(list));
    }
    // Moves the snapshot forward, so the next call writes only what is edited after this one.
    myHeldKeyMap = myKeyMap;
    return *myMetaData;
}

// Compares character codes, so "B.jpg" sorts before "a.jpg". An object without a source has an
// empty name and comes before any named file.
bool compareFileNames(VDMetaData &theFirst, VDMetaData &theSecond)
{
    return theFirst.fileName() < theSecond.fileName();
}

// The arguments are not const because reading the time may load the file: a sort can read each
// photo's metadata on its first comparison.
bool compareDateTimeOriginal(VDMetaData &theFirst, VDMetaData &theSecond)
{
    return theFirst.dateTimeOriginal() < theSecond.dateTimeOriginal();
}

// Equal texts must give false, as std::sort requires of its comparison. Since std::sort is not
// stable, keywords that differ only in case may end up in either order.
bool lessThanQString(const QString &theFirst, const QString &theSecond)
{
    return theFirst.compare(theSecond, Qt::CaseInsensitive) < 0;
}
