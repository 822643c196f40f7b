/*
 * Checks what the metadata object reads from real and prepared photos, and what its stores write
 * back. Most tests copy a photo into a temporary RVTestTree, put values in through RVExiv2Wrapper
 * or a setter, then look at the result with a second reader: exiftool, a new wrapper or a new
 * metadata object. RVMediaLoader supplies the size and the date where the file's metadata has
 * none. The last test feeds damaged bytes through the getters and a buffer store and only asks
 * that they return.
 */
#include "foto/metadata/RVNativeMetaDataExiv2.h"

#include "foto/metadata/RVFotoMetaData.h"
#include "foto/tests/RVFotoFixtures.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/loader/RVMediaLoader.h"
#include "testsupport/RVMessageCapture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QRandomGenerator>

#include <climits>
#include <gtest/gtest.h>

using namespace RVFotoFixtures;

namespace {

// Wraps a path in the descriptor that RVMediaLoader takes, with a default frame descriptor because
// a still has no frame to choose.
RVMediaDescriptor still(const QString &thePath)
{
    return RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(), 0);
}

// Every readable real photo gives a valid value whose size is the one shown: the stored
// size turned for orientations 5 to 8.
TEST(RVNativeMetaDataExiv2Test, RealPhotosReadAsShown)
{
    // These four are named singly because they lie outside the three folders that the loop below
    // lists.
    QStringList photos {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg"),
                        QStringLiteral("xmp/BlueSquare.jpg"), QStringLiteral("xmp/no_exif.jpg")};
    for (const QString &folder : {QStringLiteral("gps"), QStringLiteral("orientation"), QStringLiteral("tiff")}) {
        // entryList() gives bare file names, so the folder goes back in front before photoPath()
        // builds the full path.
        for (const QString &name : QDir(RVTestEnvironment::photoPath(folder)).entryList(QDir::Files))
            photos << folder + QLatin1Char('/') + name;
    }
    for (const QString &photo : photos) {
        SCOPED_TRACE(photo.toStdString());
        const QString path = RVTestEnvironment::photoPath(photo);
        const RVNativeMetaDataExiv2 native {QFileInfo(path)};
        EXPECT_TRUE(native.isValid());
        // size() may be invalid when the metadata holds no dimensions; the loader's unrotated size
        // then stands in. Both are sizes before turning, so the same transposition applies to
        // either: 640x480 with orientation 6 must be shown as 480x640.
        const QSize stored =
            native.size().isValid() ? native.size() : RVMediaLoader::instance()->unrotatedSize(still(path));
        EXPECT_EQ(native.preferredSize(), native.imageIsTiltedByMetadata() ? stored.transposed() : stored);
        const QJsonObject tool = exiftool(path);
        // A photo without the tag counts as orientation 1. Values 1 to 4 keep width and height, 5
        // to 8 swap them, hence the limit of 5: 3 is upside down but not tilted, 6 is tilted.
        const int orientation = tool.value(QStringLiteral("IFD0:Orientation")).toInt(1);
        EXPECT_EQ(native.imageIsTiltedByMetadata(), orientation >= 5);
        // The colons in the date pattern are those of the EXIF text form, so the two strings can
        // be compared directly. Photos for which exiftool reports no such tag skip the check.
        if (tool.contains(QStringLiteral("ExifIFD:DateTimeOriginal"))) {
            EXPECT_EQ(native.pictureTaken().toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")),
                      tool.value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString());
        }
        // Composite values are signed decimal degrees, so a lost S or W reference would show up as
        // a wrong sign. The tolerance of 0.001 degrees leaves room for rounding of degrees,
        // minutes and seconds.
        if (tool.contains(QStringLiteral("Composite:GPSLatitude"))) {
            EXPECT_NEAR(native.geoPosition().latitude().decimalGrad(),
                        tool.value(QStringLiteral("Composite:GPSLatitude")).toDouble(), 1e-3);
            EXPECT_NEAR(native.geoPosition().longitude().decimalGrad(),
                        tool.value(QStringLiteral("Composite:GPSLongitude")).toDouble(), 1e-3);
        }
    }
}

// Follows the two fallbacks in turn: first a photo whose date is put into XMP, then a fresh JPEG
// with no date at all.
TEST(RVNativeMetaDataExiv2Test, CaptureTimeFallsBackToXmpInLocalTimeThenToTheLoader)
{
    RVTestTree tree;
    const QString xmpOnly = tree.copyPhoto(QStringLiteral("xmp/no_exif.jpg"));
    const QDateTime utc(QDate(2015, 7, 1), QTime(8, 15, 30), Qt::UTC);
    {
        // The inner scope ends the wrapper's life before the file is read again, so the date below
        // comes from the file.
        RVExiv2Wrapper wrapper {QFileInfo(xmpOnly)};
        wrapper.setXmpDateTime("Xmp.exif.DateTimeOriginal", utc);
        ASSERT_TRUE(wrapper.writeIntoExiv2(QFileInfo(xmpOnly)));
    }
    const QDateTime taken = RVNativeMetaDataExiv2(QFileInfo(xmpOnly)).pictureTaken();
    // QDateTime compares instants, so this holds in whatever time zone the test runs. It would
    // also hold if the value were still in UTC, which is why the time spec is checked separately.
    EXPECT_EQ(taken, utc);
    EXPECT_EQ(taken.timeSpec(), Qt::LocalTime);

    // No date anywhere: the loader's date, written into the file with the next store.
    QImage image(40, 30, QImage::Format_RGB32);
    // QImage leaves new pixels uninitialised, so the fill gives the file defined content.
    image.fill(Qt::blue);
    const QString bare = tree.path(QStringLiteral("bare.jpg"));
    ASSERT_TRUE(image.save(bare, "JPEG"));
    RVNativeMetaDataExiv2 native {QFileInfo(bare)};
    const QDateTime loaderDate = RVMediaLoader::instance()->recordingDate(still(bare));
    // Whole seconds are compared because the loader's date may carry milliseconds, which the EXIF
    // date text has no place for.
    EXPECT_EQ(native.pictureTaken().toSecsSinceEpoch(), loaderDate.toSecsSinceEpoch());
    // No setter was called before this store, so the date exiftool finds afterwards must be the
    // fallback date that the object took from the loader.
    ASSERT_TRUE(native.store(QFileInfo(bare)));
    EXPECT_EQ(exiftool(bare).value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString(),
              loaderDate.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")));
}

// An XMP rating decides alone, even when it is unusable: XMP -1 with EXIF 5 gives 0, not 5. The
// EXIF rating counts only when there is no XMP rating. Values outside the range become 0 with one
// warning and are not cut to the nearest limit, so 6 gives 0 and not 5.
TEST(RVNativeMetaDataExiv2Test, RatingComesFromXmpFirstAndIsClamped)
{
    struct Case
    {
        const char *name;
        int xmp; // INT_MIN: no XMP rating
        int exif;
        int expected;
        bool warns;
    };
    const Case cases[] = {{"xmp beats exif", 3, 5, 3, false},
                          {"exif alone", INT_MIN, 4, 4, false},
                          {"negative", -1, 5, 0, true},
                          {"too large", 6, 2, 0, true},
                          {"huge", INT_MAX, 0, 0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RVTestTree tree;
        const QString path = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"));
        // The ratings go in through the wrapper rather than setAdobeRating(), so that out-of-range
        // numbers reach the file as they are.
        RVExiv2Wrapper wrapper {QFileInfo(path)};
        wrapper.setExifInt("Exif.Image.Rating", c.exif);
        if (c.xmp != INT_MIN)
            wrapper.setXmpInt("Xmp.xmp.Rating", c.xmp);
        ASSERT_TRUE(wrapper.writeIntoExiv2(QFileInfo(path)));
        const RVNativeMetaDataExiv2 native {QFileInfo(path)};
        // The capture begins after the file has been read, so the counted warning belongs to the
        // adobeRating() call.
        RVMessageCapture capture;
        EXPECT_EQ(native.adobeRating(), c.expected);
        EXPECT_EQ(capture.count(QStringLiteral("invalid adobe-Rating!")), c.warns ? 1 : 0);
    }
}

// The sign lives in the reference letter alone; exiftool reads the position back.
TEST(RVNativeMetaDataExiv2Test, GeoPositionsAreWrittenWithTheirReferences)
{
    struct Case
    {
        double latitude;
        double longitude;
        const char *latitudeRef;
        const char *longitudeRef;
    };
    // The middle row has 0 whole degrees on both axes: -0.5 is 0 degrees 30 minutes, -0.3 is 0
    // degrees 18 minutes. A sign taken from the degrees part would be lost there. Zero itself must
    // get the positive letters N and E.
    const Case cases[] = {{0.0, 0.0, "N", "E"}, {-0.5, -0.3, "S", "W"}, {48.25, -122.5, "N", "W"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.latitude);
        RVTestTree tree;
        const QString path = tree.copyPhoto(QStringLiteral("gps/DSCN0010.jpg"));
        RVNativeMetaDataExiv2 native {QFileInfo(path)};
        native.setGeoPosition(RVGeoPosition(RVGeoArc(c.latitude), RVGeoArc(c.longitude)));
        ASSERT_TRUE(native.store(QFileInfo(path)));
        const QJsonObject tool = exiftool(path);
        EXPECT_EQ(tool.value(QStringLiteral("GPS:GPSLatitudeRef")).toString(), QLatin1String(c.latitudeRef));
        EXPECT_EQ(tool.value(QStringLiteral("GPS:GPSLongitudeRef")).toString(), QLatin1String(c.longitudeRef));
        EXPECT_NEAR(tool.value(QStringLiteral("Composite:GPSLatitude")).toDouble(), c.latitude, 1e-3);
        EXPECT_NEAR(tool.value(QStringLiteral("Composite:GPSLongitude")).toDouble(), c.longitude, 1e-3);
        // A new object reads the file again, so the position cannot come from the value that was
        // set in memory.
        const RVGeoPosition reread = RVNativeMetaDataExiv2(QFileInfo(path)).geoPosition();
        EXPECT_NEAR(reread.latitude().decimalGrad(), c.latitude, 1e-3);
        EXPECT_NEAR(reread.longitude().decimalGrad(), c.longitude, 1e-3);
    }
}

// New pixels in a buffer get orientation 1; a file keeps its own; the object in memory
// keeps reporting what it read.
TEST(RVNativeMetaDataExiv2Test, StoresWriteTheOrientationThatFitsThePixels)
{
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("orientation/landscape_6.jpg"));
    RVNativeMetaDataExiv2 native {QFileInfo(path)};
    ASSERT_TRUE(native.imageIsTiltedByMetadata());
    EXPECT_EQ(native.preferredSize(), native.size().transposed());

    // These pixels already stand upright. If orientation 6 from the source photo went along with
    // them, a viewer would turn them by 90 degrees.
    QImage upright(60, 45, QImage::Format_RGB32);
    upright.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(upright.save(&buffer, "JPEG"));
    // The complete JPEG is now in bytes, and store() gets the closed buffer. It works on the same
    // byte array, so the wrapper below can read the result straight from bytes.
    buffer.close();
    ASSERT_TRUE(native.store(&buffer));
    EXPECT_EQ(RVExiv2Wrapper(bytes).exifRotation(), IMAGE_ORIENTATION_NORMAL);
    EXPECT_TRUE(native.imageIsTiltedByMetadata());

    // The changed rating proves that this store really wrote to the file, while the orientation
    // next to it must stay 6. toInt() has no default here, so a dropped tag would read as 0 and
    // fail.
    native.setAdobeRating(2);
    ASSERT_TRUE(native.store(QFileInfo(path)));
    const QJsonObject tool = exiftool(path);
    EXPECT_EQ(tool.value(QStringLiteral("IFD0:Orientation")).toInt(), 6);
    EXPECT_EQ(tool.value(QStringLiteral("XMP-xmp:Rating")).toInt(), 2);
}

TEST(RVNativeMetaDataExiv2Test, ConvertedValueCarriesItsFieldsAndMarks)
{
    RVFotoMetaData value;
    value.setPictureTaken(QDateTime(QDate(2020, 2, 29), QTime(23, 59, 58)));
    value.setAdobeRating(4);
    value.setModel(QStringLiteral("Kamera"));
    value.setABOProhibited(true);
    value.setIsFilmStrip(true);
    value.setFlashUsed(true);
    // The object is built from a value and not from a file. Converting it back must lose none of
    // the fields that operator== compares; the two marks are also checked by themselves, so the
    // test does not depend on that operator covering them.
    const RVNativeMetaDataExiv2 native(value);
    EXPECT_TRUE(RVFotoMetaData(native) == value);
    EXPECT_TRUE(native.aboProhibited());
    EXPECT_TRUE(native.isFilmStrip());
    // Without a file there are no dimensions, and the invalid QSize must come through
    // preferredSize() unchanged.
    EXPECT_EQ(native.preferredSize(), QSize(-1, -1));
}

// Invalid, corrupted and mutated files, huge XMP and odd numbers: every getter and a store
// into a buffer end without a crash or an exception.
TEST(RVNativeMetaDataExiv2Test, FuzzedFilesNeverCrash)
{
    RVTestTree tree;
    QList<QByteArray> seeds;
    for (const QString &name : QDir(RVTestEnvironment::photoPath(QStringLiteral("invalid"))).entryList(QDir::Files))
        seeds << RVTestEnvironment::readFile(RVTestEnvironment::photoPath(QStringLiteral("invalid/") + name));
    seeds << RVTestEnvironment::readFile(RVTestEnvironment::photoPath(QStringLiteral("corrupted.jpg")));
    {
        // This seed is well formed as a file but holds values that are hard to convert: rationals
        // with denominator 0, a rating one above INT_MAX (2147483648), another equal to the
        // largest unsigned 32-bit number, and an XMP text of 200000 characters, more than one JPEG
        // segment of 64 KiB can take.
        const QString odd = tree.copyPhoto(QStringLiteral("gps/DSCN0012.jpg"), QStringLiteral("odd.jpg"));
        RVExiv2Wrapper wrapper {QFileInfo(odd)};
        wrapper.setExifString("Exif.GPSInfo.GPSLatitude", QStringLiteral("1/0 7/0 -3/0"));
        wrapper.setXmpString("Xmp.xmp.Rating", QStringLiteral("2147483648"));
        wrapper.setExifString("Exif.Image.Rating", QStringLiteral("4294967295"));
        wrapper.setXmpString("Xmp.dc.description", QString(200000, QLatin1Char('x')));
        // The result is left unchecked on purpose of the loop: whatever the file holds afterwards
        // serves as a seed, whether or not the write succeeded.
        wrapper.writeIntoExiv2(QFileInfo(odd));
        seeds << RVTestEnvironment::readFile(odd);
    }
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::white);
    QByteArray target;
    {
        QBuffer buffer(&target);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "JPEG");
    }
    // A fixed seed makes each run produce the same byte changes, so a failing round can be
    // repeated.
    QRandomGenerator random(77);
    const QString path = tree.path(QStringLiteral("fuzz.jpg"));
    RVMessageCapture quiet;
    for (int round = 0; round < 120; ++round) {
        // The seeds are used in turn. bytes is a copy that detaches on the first write, so changes
        // made in one round do not build up in the seed.
        QByteArray bytes = seeds.at(round % seeds.size());
        // The first pass over the seeds leaves them unchanged; later rounds replace 1 to 12 bytes,
        // since bounded(12) gives 0 to 11.
        const int flips = round < seeds.size() ? 0 : 1 + int(random.bounded(12));
        // An empty seed has no byte to change, and the index below would have no valid range.
        for (int i = 0; i < flips && !bytes.isEmpty(); ++i) {
            // Mostly inside the first 4 KiB, where the IFDs and their offsets are.
            const int at = int(random.bounded(quint32(qMin(bytes.size(), random.bounded(2) ? 4096 : bytes.size()))));
            bytes[at] = char(random.bounded(256));
        }
        ASSERT_FALSE(RVTestEnvironment::writeFile(tree.path(), QStringLiteral("fuzz.jpg"), bytes).isEmpty());
        RVNativeMetaDataExiv2 native {QFileInfo(path)};
        native.adobeRating();
        native.pictureTaken();
        native.geoPosition();
        native.usedPhotoSoftware();
        native.model();
        native.flashUsed();
        native.redEyeCorrectionUsed();
        native.aboProhibited();
        native.thumbnail();
        native.facePositions();
        native.isFilmStrip();
        native.size();
        // Gives -1 to 5, so the setter also meets a value below the rating range.
        native.setAdobeRating(int(random.bounded(7)) - 1);
        // Each round stores into a new copy of the same good JPEG, so one round's result does not
        // affect the next. QBuffer keeps only a pointer, so copy has to be declared first and
        // outlive it.
        QByteArray copy = target;
        QBuffer buffer(&copy);
        native.store(&buffer);
    }
}

} // namespace
