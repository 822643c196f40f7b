/*
 * Follows a photo's values from reading to writing: they are loaded from the file when first asked
 * for, kept as texts in a map, changed through setters that report changes, and written back
 * through an RVMetaData. Tests that save work on copies in a test tree, with exiftool as an
 * independent reader of the result. The image loader caches metadata, so the cache is cleared
 * wherever the next read has to come from the file. Tests that depend on the time zone run again
 * in a child process set to Berlin time.
 */
#include "viewer/photos/VDMetaData.h"

#include "geolocation/position/RVGeoArc.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/metadata/RVMetaData.h"
#include "testsupport/RVExiftool.h"
#include "testsupport/RVExiftoolDump.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's own count; its malloc keeps no mallinfo.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The bytes the heap has handed out and not got back.
qint64 heapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    // Signed, so that subtracting two readings also works when the heap has shrunk.
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

// In the parent: runs the calling test again in a child under Berlin time and returns
// false; in that child: true.
bool inBerlin()
{
    return RVTestChild::inFreshProcess({{QStringLiteral("TZ"), QStringLiteral("Europe/Berlin")}});
}

class VDMetaDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VDPhotoFixtures::startUp();
        // Otherwise a test could be served metadata left in the cache by an earlier one.
        RVImageLoader::clearMetaDataCache();
    }

    // A copy of a real photo in the test tree, as the source of a pixel map.
    QString copyOf(const QString &theRelativePath)
    {
        // Only the file name is kept, so gps/DSCN0010.jpg lands at the top of the tree.
        // QFile::copy() does not overwrite, so a second copy of the same name in one test would
        // fail.
        const QString target = myTree.path(QFileInfo(theRelativePath).fileName());
        EXPECT_TRUE(QFile::copy(RVTestEnvironment::photoPath(theRelativePath), target));
        return target;
    }

    bool save(const QString &thePath, VDMetaData &theMetaData)
    {
        const bool saved = RVImageLoader::instance()->save(
            RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(), 0), theMetaData.toRVMetaData());
        // The next read must show what is in the file, not what the loader remembers.
        RVImageLoader::clearMetaDataCache();
        return saved;
    }

    RVTestTree myTree;
};

TEST_F(VDMetaDataTest, FreshObjectHoldsTheBareNames)
{
    VDMetaData metaData;
    EXPECT_EQ(metaData.data().size(), 17);
    EXPECT_EQ(metaData.title(), QStringLiteral("Title"));
    // Values start as the names of their own keys, and the typed getters have to make nothing of
    // such text: the mark reads as false, the rating as 0 and the capture time as invalid.
    EXPECT_EQ(metaData.data().value(VDMetaData::ABO_PROHIBITED), QStringLiteral("ABOProhibited"));
    EXPECT_EQ(metaData.keywordList(), QStringList {QStringLiteral("Subject")});
    EXPECT_FALSE(metaData.aboProhibited());
    EXPECT_EQ(metaData.adobePhotoRating(), 0);
    EXPECT_FALSE(metaData.dateTimeOriginal().isValid());
    EXPECT_FALSE(metaData.hasBeenInitialized());

    // A source without a file loads nothing and keeps trying.
    VDPixelMap map;
    metaData.setVDPixelmapSource(&map);
    // A true answer does not mean that anything was loaded; hasBeenInitialized() tells that.
    EXPECT_TRUE(metaData.initData());
    EXPECT_FALSE(metaData.hasBeenInitialized());
}

TEST_F(VDMetaDataTest, KeywordText)
{
    VDMetaData metaData;
    metaData.setHasBeenInitialized(true);
    QSignalSpy changes(&metaData, &VDMetaData::dataChanged);

    metaData.setKeywords(QStringList {QStringLiteral("b"), QStringLiteral(" a "), QString(), QStringLiteral("  ")});
    // Entries are trimmed and sorted, and the blank ones shrink to a single empty entry that sorts
    // first, which gives the leading semicolon. keywordList() leaves it out.
    EXPECT_EQ(metaData.keywords(), QStringLiteral(";a;b;"));
    EXPECT_EQ(metaData.keywordList(), (QStringList {QStringLiteral("a"), QStringLiteral("b")}));

    metaData.setKeywords(QStringList {QStringLiteral("Urlaub"), QStringLiteral("Urlaube"), QStringLiteral("Berlin")});
    changes.clear();
    // Keywords are compared without case, so berlin is already there, and for Hamburg there is
    // nothing to remove. An empty list given to addKeywords(), though, does report a change.
    metaData.addKeyword(QStringLiteral("berlin"));
    metaData.removeKeywords({QStringLiteral("Hamburg")});
    EXPECT_EQ(changes.count(), 0);
    metaData.addKeywords(QStringList());
    EXPECT_EQ(changes.count(), 1);

    // Whole keywords are removed, not prefixes: Urlaub goes and Urlaube stays.
    metaData.removeKeywords({QStringLiteral("URLAUB")});
    EXPECT_EQ(metaData.keywords(), QStringLiteral("Berlin;Urlaube;"));
    metaData.addKeywords({QStringLiteral(" apple "), QStringLiteral("BERLIN")});
    // BERLIN adds nothing, and the existing spelling stays. An order by character code would put
    // apple last, since capitals come before small letters.
    EXPECT_EQ(metaData.keywords(), QStringLiteral("apple;Berlin;Urlaube;"));
}

TEST_F(VDMetaDataTest, ChangeReports)
{
    VDMetaData metaData;
    metaData.setHasBeenInitialized(true);
    QSignalSpy changes(&metaData, &VDMetaData::dataChanged);

    metaData.setCopyrightInformation(QStringLiteral("(c) 2012"), QStringLiteral("Anna"));
    EXPECT_EQ(changes.count(), 3);
    changes.clear();
    metaData.setGeoPosition(RVGeoPosition(RVGeoArc(52.5), RVGeoArc(13.4)));
    EXPECT_EQ(changes.count(), 2);
    changes.clear();
    const QMap<QString, QString> before = metaData.data();
    metaData.setOrientation(IMAGE_ORIENTATION_ROTATE_90_CW);
    EXPECT_EQ(changes.count(), 1);
    // The orientation is kept outside the map, so a change of it is reported while data() stays
    // the same.
    EXPECT_EQ(metaData.data(), before);

    metaData.setAdobePhotoRating(3);
    changes.clear();
    metaData.setAdobePhotoRating(3);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(metaData.data().value(VDMetaData::RATING), QStringLiteral("3"));

    // An angle of exactly 0 is no angle.
    metaData.setGeoPosition(RVGeoPosition(RVGeoArc(0.0), RVGeoArc(13.4)));
    EXPECT_TRUE(metaData.data().value(VDMetaData::GPS_LATITUDE).isEmpty());
    // One empty angle makes the whole position invalid, although the longitude of 13.4 is there.
    EXPECT_FALSE(metaData.geoPosition().isValid());
}

TEST_F(VDMetaDataTest, CaseInsensitiveOrder)
{
    EXPECT_TRUE(lessThanQString(QStringLiteral("apple"), QStringLiteral("Banana")));
    // Texts that differ only in case rank as equal, so neither is less than the other; std::sort()
    // needs such a strict order.
    EXPECT_FALSE(lessThanQString(QStringLiteral("ABC"), QStringLiteral("abc")));
    EXPECT_FALSE(lessThanQString(QStringLiteral("abc"), QStringLiteral("ABC")));
}

TEST_F(VDMetaDataTest, CopiesShareOnlyTheSource)
{
    VDPixelMap map;
    VDMetaData original;
    original.setHasBeenInitialized(true);
    original.setVDPixelmapSource(&map);
    original.setTitle(QStringLiteral("eins"));
    VDMetaData copy(original);
    copy.setTitle(QStringLiteral("zwei"));
    EXPECT_EQ(original.title(), QStringLiteral("eins"));
    // An assignment that cleared its target first would lose the values here.
    copy = copy;
    EXPECT_EQ(copy.title(), QStringLiteral("zwei"));
}

// A read keeps the values, not the file's whole metadata: a grid of thousands of photos
// reads every one, and the loader's cache holds only a few files' metadata.
TEST_F(VDMetaDataTest, ReadValuesKeepLittleOfTheFile)
{
    const QString path = RVTestEnvironment::photoPath(QStringLiteral("gps/DSCN0010.jpg"));
    const RVMediaDescriptor photo(QFileInfo(path), RVVideoFrameDescriptor(), 0);
    VDPixelMap map;
    map.setPixmap(QFileInfo(path));
    {
        // A first read may allocate things that stay for the process; doing it before measuring
        // keeps them out of the figures.
        VDMetaData warmUp;
        warmUp.setVDPixelmapSource(&map);
        warmUp.data();
    }
    RVImageLoader::clearMetaDataCache();
    qint64 before = heapInUse();
    RVMetaData whole = RVImageLoader::instance()->copyMetaData(photo);
    RVImageLoader::clearMetaDataCache();
    const qint64 wholeBytes = heapInUse() - before;
    whole = RVMetaData();
    // A quarter of this size is the limit further down, so it must be well above the noise of
    // small allocations.
    ASSERT_GT(wholeBytes, 16 * 1024) << "the photo's metadata is too small to tell";

    const int count = 20;
    std::vector<std::unique_ptr<VDMetaData>> read;
    before = heapInUse();
    for (int i = 0; i < count; ++i) {
        read.push_back(std::make_unique<VDMetaData>());
        read.back()->setVDPixelmapSource(&map);
        // Asking for a value makes the object load; setting the source alone would leave nothing
        // to measure.
        EXPECT_EQ(read.back()->make(), QStringLiteral("NIKON"));
        RVImageLoader::clearMetaDataCache();
    }
    const qint64 perPhoto = (heapInUse() - before) / count;
    // With 40000 bytes of whole metadata, each object would have to stay below 10000. The average
    // over 20 evens out single allocations and includes the vector's own growth.
    EXPECT_LT(perPhoto, wholeBytes / 4) << "whole metadata " << wholeBytes << " bytes";
    EXPECT_EQ(read.front()->imageSize(), RVImageLoader::instance()->size(photo));

    // A write still carries what the file holds beyond the values.
    RVMetaData written = read.front()->toRVMetaData();
    RVMetaData file = RVImageLoader::instance()->copyMetaData(photo);
    EXPECT_EQ(written.geoPosition().latitude().decimalGrad(), file.geoPosition().latitude().decimalGrad());
    EXPECT_EQ(written.size(), file.size());
    EXPECT_EQ(written.thumbnail().size(), file.thumbnail().size());
}

// The real photos read as exiftool reads them.
TEST_F(VDMetaDataTest, RealPhotosAgreeWithExiftool)
{
    QStringList photos {QStringLiteral("Canon_40D.jpg"), QStringLiteral("xmp/BlueSquare.jpg")};
    for (const QString &name : QDir(RVTestEnvironment::photoPath(QStringLiteral("gps"))).entryList(QDir::Files))
        photos.append(QStringLiteral("gps/") + name);
    for (const QString &photo : qAsConst(photos)) {
        const QString path = RVTestEnvironment::photoPath(photo);
        const QJsonObject tool = RVExiftool::json(path);
        ASSERT_FALSE(tool.isEmpty()) << qPrintable(photo);
        VDPixelMap map;
        map.setPixmap(QFileInfo(path));
        VDMetaData metaData;
        metaData.setVDPixelmapSource(&map);

        // A tag the photo lacks gives an empty string here, so the getter has to answer an empty
        // one as well.
        EXPECT_EQ(metaData.make(), tool.value(QStringLiteral("IFD0:Make")).toString()) << qPrintable(photo);
        EXPECT_EQ(metaData.cameraModel(), tool.value(QStringLiteral("IFD0:Model")).toString()) << qPrintable(photo);
        const QString taken = tool.value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString();
        if (!taken.isEmpty()) {
            EXPECT_EQ(metaData.dateTimeOriginal().toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")), taken)
                << qPrintable(photo);
        }
        EXPECT_EQ(metaData.title(), tool.value(QStringLiteral("XMP-dc:Title")).toString()) << qPrintable(photo);
        QStringList keywords;
        for (const QString &entry : RVExiftoolDump::texts(tool.value(QStringLiteral("XMP-dc:Subject"))))
            keywords.append(entry.trimmed());
        // The tool's list need not be in our order, so it is sorted by the same caseless
        // comparison before the two are compared.
        std::sort(keywords.begin(), keywords.end(), lessThanQString);
        QStringList ours = metaData.keywordList();
        for (QString &keyword : ours)
            keyword = keyword.trimmed();
        EXPECT_EQ(ours, keywords) << qPrintable(photo);

        const QJsonValue latitude = tool.value(QStringLiteral("GPS:GPSLatitude"));
        if (latitude.isDouble()) {
            // exiftool gives the angle without a sign and the hemisphere in a tag of its own: 33.5
            // with S stands for -33.5.
            const double sign =
                tool.value(QStringLiteral("GPS:GPSLatitudeRef")).toString() == QLatin1String("S") ? -1 : 1;
            const double east =
                tool.value(QStringLiteral("GPS:GPSLongitudeRef")).toString() == QLatin1String("W") ? -1 : 1;
            const RVGeoPosition position = metaData.geoPosition();
            EXPECT_NEAR(position.latitude().decimalGrad(), sign * latitude.toDouble(), 1e-5) << qPrintable(photo);
            EXPECT_NEAR(position.longitude().decimalGrad(),
                        east * tool.value(QStringLiteral("GPS:GPSLongitude")).toDouble(), 1e-5)
                << qPrintable(photo);
        }
    }
}

// A title change saved onto a copy keeps every other value, the user's ABO mark included.
TEST_F(VDMetaDataTest, TitleChangeKeepsEveryOtherValue)
{
    const QString path = copyOf(QStringLiteral("gps/DSCN0010.jpg"));
    {
        // Written through RVMetaData directly, so the mark is already in the file before the
        // values under test are read and before exiftool takes its first listing.
        RVMetaData marked(QFileInfo(path), RVTestEnvironment::readFile(path));
        marked.setABOProhibited(true);
        ASSERT_TRUE(marked.save(QFileInfo(path)));
        RVImageLoader::clearMetaDataCache();
    }
    const QJsonObject before = RVExiftool::json(path);

    VDPixelMap map;
    map.setPixmap(QFileInfo(path));
    VDMetaData metaData;
    metaData.setVDPixelmapSource(&map);
    EXPECT_TRUE(metaData.aboProhibited());
    const QMap<QString, QString> loaded = metaData.data();
    metaData.setTitle(QStringLiteral("Neuer Titel"));
    ASSERT_TRUE(save(path, metaData));

    VDMetaData reread;
    reread.setVDPixelmapSource(&map);
    QMap<QString, QString> expected = loaded;
    expected.insert(VDMetaData::TITLE, QStringLiteral("Neuer Titel"));
    // The position is written back through rationals of limited precision.
    QMap<QString, QString> values = reread.data();
    for (const QString &key : {VDMetaData::GPS_LATITUDE, VDMetaData::GPS_LONGITUDE}) {
        // take() removes the two angles from both maps, so they can be compared with a tolerance
        // here and everything else exactly below.
        EXPECT_NEAR(RVGeoArc::fromString(values.take(key)).decimalGrad(),
                    RVGeoArc::fromString(expected.take(key)).decimalGrad(), 1e-5)
            << qPrintable(key);
    }
    EXPECT_EQ(values, expected);
    EXPECT_TRUE(reread.aboProhibited());
    // The getter above belongs to the reread values; this asks the loader for the mark in the file
    // itself.
    EXPECT_TRUE(RVImageLoader::instance()
                    ->copyMetaData(RVMediaDescriptor(QFileInfo(path), RVVideoFrameDescriptor(), 0))
                    .aboProhibited());

    const QJsonObject after = RVExiftool::json(path);
    for (const char *key : {"IFD0:Make", "IFD0:Model", "ExifIFD:DateTimeOriginal", "IFD0:ModifyDate",
                            "IFD0:Orientation", "GPS:GPSLatitudeRef", "GPS:GPSLongitudeRef"})
        EXPECT_EQ(after.value(QLatin1String(key)), before.value(QLatin1String(key))) << key;
    for (const char *key : {"GPS:GPSLatitude", "GPS:GPSLongitude"})
        EXPECT_NEAR(after.value(QLatin1String(key)).toDouble(), before.value(QLatin1String(key)).toDouble(), 1e-5)
            << key;
    EXPECT_EQ(after.value(QStringLiteral("XMP-dc:Title")).toString(), QStringLiteral("Neuer Titel"));
}

// A save writes only what changed since the values were read or last written: it adds no
// empty camera, date, rating or mark tags to a file that lacked them, and a value changed
// back is written back.
TEST_F(VDMetaDataTest, SavingWritesOnlyTheChangedValues)
{
    const QString path = copyOf(QStringLiteral("xmp/BlueSquare.jpg"));
    // The option -a makes exiftool list duplicate tags too, so a tag written a second time can
    // show up as a change.
    const QJsonObject before = RVExiftoolDump::withoutLayout(RVExiftool::json(path, {QStringLiteral("-a")}));
    VDPixelMap map;
    map.setPixmap(QFileInfo(path));
    VDMetaData metaData;
    metaData.setVDPixelmapSource(&map);
    // Loads the values before the first change and keeps the title for changing back.
    const QString title = metaData.title();

    metaData.setTitle(QStringLiteral("Neuer Titel"));
    ASSERT_TRUE(save(path, metaData));
    EXPECT_EQ(RVExiftoolDump::changedKeys(
                  before, RVExiftoolDump::withoutLayout(RVExiftool::json(path, {QStringLiteral("-a")}))),
              QStringList {QStringLiteral("XMP-dc:Title")});

    // The same object saves twice. Compared with the values first read, the title would look
    // unchanged and Neuer Titel would stay in the file, so the comparison has to be with the
    // values last written.
    metaData.setTitle(title);
    ASSERT_TRUE(save(path, metaData));
    EXPECT_TRUE(RVExiftoolDump::changedKeys(
                    before, RVExiftoolDump::withoutLayout(RVExiftool::json(path, {QStringLiteral("-a")})))
                    .isEmpty());
}

// Modify and digitise times are local in the map and UTC in the file; the capture time is a
// wall-clock value both ways.
TEST_F(VDMetaDataTest, TimesBetweenLocalAndUtc)
{
    if (!inBerlin())
        return;
    const QString path = copyOf(QStringLiteral("Canon_40D.jpg"));
    VDPixelMap map;
    map.setPixmap(QFileInfo(path));
    VDMetaData metaData;
    metaData.setVDPixelmapSource(&map);
    const QDateTime noon(QDate(2012, 7, 1), QTime(12, 0, 0), Qt::LocalTime);
    metaData.setDateTimeModified(noon);
    metaData.setDateTimeDigitized(noon);
    metaData.setDateTimeOriginal(noon);
    const RVMetaData written = metaData.toRVMetaData();
    // Berlin is two hours ahead of UTC in July, so noon is 10:00 UTC. toUTC() makes this a
    // comparison of instants, whatever zone the value is kept in.
    EXPECT_EQ(written.dateTimeModified().toUTC(), QDateTime(QDate(2012, 7, 1), QTime(10, 0, 0), Qt::UTC));
    ASSERT_TRUE(save(path, metaData));

    const QJsonObject tool = RVExiftool::json(path);
    EXPECT_EQ(tool.value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString(), QStringLiteral("2012:07:01 12:00:00"));
    EXPECT_EQ(tool.value(QStringLiteral("IFD0:ModifyDate")).toString(), QStringLiteral("2012:07:01 12:00:00"));

    VDMetaData reread;
    reread.setVDPixelmapSource(&map);
    // The texts in the map carry no zone and read noon for both times.
    EXPECT_EQ(reread.data().value(VDMetaData::DATE_TIME_ORIGINAL), QStringLiteral("2012-07-01T12:00:00"));
    EXPECT_EQ(reread.data().value(VDMetaData::DATE_TIME), QStringLiteral("2012-07-01T12:00:00"));
    EXPECT_EQ(reread.dateTimeModified(), noon);
}

// Capture times shift as wall-clock readings, across the year end and the spring gap alike.
TEST_F(VDMetaDataTest, CaptureTimeShiftsByTheWallClock)
{
    if (!inBerlin())
        return;
    struct Case
    {
        const char *taken;
        int days;
        qint64 seconds;
        const char *shifted;
    };
    // One day and 3600 seconds after 23:30 on 31 December is 0:30 on 2 January. On 30 March 2014
    // Berlin clocks jump from 2:00 to 3:00, so 2:30 does not exist there, and adding an hour in
    // local time would give 3:30. An empty time stays empty and does not become a date.
    const Case cases[] = {
        {"2012-12-31T23:30:00", 1, 3600, "2013-01-02T00:30:00"},
        {"2014-03-30T01:30:00", 0, 3600, "2014-03-30T02:30:00"},
        {"2014-10-26T01:30:00", 0, 3600, "2014-10-26T02:30:00"},
        {"", 0, 3600, ""},
    };
    for (const Case &c : cases) {
        VDMetaData metaData;
        // There is no source to load from, so the object is marked as loaded and works on the text
        // set below.
        metaData.setHasBeenInitialized(true);
        metaData.setData(VDMetaData::DATE_TIME_ORIGINAL, QString::fromLatin1(c.taken));
        metaData.adjustDateTime(0, 0, c.days, c.seconds);
        EXPECT_EQ(metaData.data().value(VDMetaData::DATE_TIME_ORIGINAL), QString::fromLatin1(c.shifted)) << c.taken;
    }
}

} // namespace
