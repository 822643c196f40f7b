/*
 * Checks what RVMetaData answers for given metadata: which source wins, which values are refused
 * and what its setters change. Most tests get their metadata from valueWith, which sends keys
 * through a real JPEG in memory, or set the value directly and save it into a QBuffer to look at
 * the keys with RVExiv2Wrapper. Photos from the test data are only read here, never saved. Values
 * without a file work the same way, as setters, getters and a save to a buffer need none.
 */
#include "imageloader/metadata/RVMetaData.h"

#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/tests/RVStereoFixtures.h"
#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

using namespace RVMetadataFixtures;

namespace {

// A value holding theWrapper's metadata, read back from a saved JPEG.
RVMetaData valueWith(const std::function<void(RVExiv2Wrapper &)> &theFill)
{
    // The keys are not handed over directly: they are written into a small grey JPEG and parsed
    // again from its bytes, so a test sees what survives storage. The buffer is read only after
    // the write, which puts the metadata into it.
    RVExiv2Wrapper wrapper;
    theFill(wrapper);
    QBuffer buffer;
    buffer.setData(RVStereoFixtures::jpeg(RVStereoFixtures::filled(QSize(40, 30), Qt::gray)));
    wrapper.writeIntoExiv2(&buffer);
    return RVMetaData(QFileInfo(QStringLiteral("value.jpg")), buffer.data());
}

// A value made from nothing answers the fixed date 2 January 2000, unlike one read from an image
// without dates, whose date is invalid (see CaptureDateSources). Its size is the invalid QSize
// until one is forced, and the alpha channel counts as cached only once it has been set.
TEST(RVMetaDataTest, ValueWithoutAFile)
{
    RVMetaData value;
    EXPECT_EQ(value.pictureTaken(), QDateTime(QDate(2000, 1, 2), QTime(0, 0)));
    EXPECT_EQ(value.size(), QSize(-1, -1));
    EXPECT_TRUE(value.thumbnail().isNull());
    EXPECT_FALSE(value.alphaChannelCached());
    const QDateTime taken(QDate(2019, 3, 4), QTime(5, 6, 7));
    value.setPictureTaken(taken);
    EXPECT_EQ(value.pictureTaken(), taken);
    value.forceSetSize(QSize(1920, 1080));
    value.setHasAlphaChannel(true);
    EXPECT_EQ(value.size(), QSize(1920, 1080));
    EXPECT_TRUE(value.hasAlphaChannel());
    EXPECT_TRUE(value.alphaChannelCached());
}

// The capture date: EXIF first, then XMP in local time, then the IPTC pair, else none.
// Under a zone with summer time, where an XMP date read as local would be hours off.
TEST(RVMetaDataTest, CaptureDateSources)
{
    // Skips the body in this process when it answers true; the expected times below need Berlin's
    // summer offset of two hours.
    if (ranUnderBerlinTime())
        return;
    const QDateTime local(QDate(2013, 7, 14), QTime(18, 30, 5));
    EXPECT_EQ(valueWith([](RVExiv2Wrapper &theWrapper) {
                  theWrapper.setExifString("Exif.Photo.DateTimeOriginal", QStringLiteral("2013:07:14 18:30:05"));
                  // The XMP date is a different one on purpose, so that the result tells which
                  // source was taken.
                  theWrapper.setXmpString("Xmp.exif.DateTimeOriginal", QStringLiteral("2001-01-01T00:00:00Z"));
              }).pictureTaken(),
              local);
    const QDateTime fromXmp =
        valueWith([](RVExiv2Wrapper &theWrapper) {
            theWrapper.setXmpString("Xmp.exif.DateTimeOriginal", QStringLiteral("2013-07-14T16:30:05Z"));
        }).pictureTaken();
    EXPECT_EQ(fromXmp, local);
    // QDateTime compares moments, so a result still in UTC would pass the check above; the time
    // spec is therefore checked on its own.
    EXPECT_EQ(fromXmp.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(valueWith([](RVExiv2Wrapper &theWrapper) {
                  theWrapper.setIptcString("Iptc.Application2.DateCreated", QStringLiteral("2013-07-14"));
                  // The time has no offset and is taken as local clock time.
                  theWrapper.setIptcString("Iptc.Application2.TimeCreated", QStringLiteral("18:30:05"));
              }).pictureTaken(),
              local);
    EXPECT_FALSE(valueWith([](RVExiv2Wrapper &) {}).pictureTaken().isValid());
    // Nikon's XMP date carries an offset, its EXIF one local time: both read the same.
    const RVExiv2Wrapper nikon(RVTestEnvironment::photoPath(QStringLiteral("Nikon_D70.jpg")));
    // Compared in UTC, so the result does not depend on the zone of the test.
    EXPECT_EQ(nikon.xmpDateTime("Xmp.exif.DateTimeOriginal").toUTC(),
              QDateTime(QDate(2008, 3, 15), QTime(13, 52, 1), Qt::UTC));
    // A local date-time written as XMP comes back as the same moment.
    RVMetaData value = valueWith([](RVExiv2Wrapper &) {});
    value.setDateTimeModified(local);
    QBuffer buffer;
    buffer.setData(RVStereoFixtures::jpeg(RVStereoFixtures::filled(QSize(8, 8), Qt::gray)));
    ASSERT_TRUE(value.save(&buffer));
    const RVExiv2Wrapper reread(buffer.data());
    EXPECT_EQ(reread.xmpString("Xmp.xmp.ModifyDate"), QStringLiteral("2013-07-14T16:30:05Z"));
    EXPECT_EQ(reread.xmpDateTime("Xmp.xmp.ModifyDate"), local);
}

TEST(RVMetaDataTest, RatingKeywordsAndStereoLayout)
{
    // A null text means that the key is not written at all, which differs from a rating of 0.
    struct Rating
    {
        const char *xmp;
        const char *exif;
        int expected;
    };
    // XMP decides as soon as it is there: 7 is out of range and gives 0, although EXIF has a
    // usable 3, and 5 wins over 1. EXIF counts only without an XMP rating, as in the second row; a
    // rating of -1 or none at all reads as 0.
    const Rating ratings[] = {
        {"7", "3", 0}, {nullptr, "4", 4}, {"-1", nullptr, 0}, {"5", "1", 5}, {nullptr, nullptr, 0}};
    for (const Rating &rating : ratings) {
        const RVMetaData value = valueWith([&rating](RVExiv2Wrapper &theWrapper) {
            if (rating.xmp)
                theWrapper.setXmpString("Xmp.xmp.Rating", QString::fromLatin1(rating.xmp));
            if (rating.exif)
                theWrapper.setExifString("Exif.Image.Rating", QString::fromLatin1(rating.exif));
        });
        EXPECT_EQ(value.adobeRating(), rating.expected) << (rating.xmp ? rating.xmp : "-");
    }

    RVMetaData value = valueWith([](RVExiv2Wrapper &theWrapper) {
        theWrapper.setXmpStringList("Xmp.dc.subject", {QStringLiteral("red"), QStringLiteral("blue")});
        theWrapper.setXmpString("Xmp.dc.keywords", QStringLiteral("green;grey"));
    });
    // The items of dc:subject come first, then those of dc:keywords, split at the semicolon. The
    // blank before "blue" is the one after the comma in exiv2's text of a bag, and it stays.
    EXPECT_EQ(
        value.keywords(),
        QStringList({QStringLiteral("red"), QStringLiteral(" blue"), QStringLiteral("green"), QStringLiteral("grey")}));

    // The answer tells whether anything changed: true at first, false on the repeat. After swapJPS
    // the same call is a change again, which shows that the swap moved the layout away.
    EXPECT_TRUE(value.setJPSLayout(true));
    EXPECT_FALSE(value.setJPSLayout(true));
    value.swapJPS();
    EXPECT_TRUE(value.setJPSLayout(true));
}

// Turning by 90 degrees walks the orientation table and writes EXIF and XMP each time.
TEST(RVMetaDataTest, RotateWalksTheOrientationTable)
{
    RVMetaData value;
    value.setExifRotation(RVImageOrientation(1));
    QList<int> clockwise;
    // Four turns close the circle, so the last entry must be the starting orientation 1 again.
    for (int i = 0; i < 4; ++i) {
        value.rotate(true);
        clockwise.append(value.exifRotation());
    }
    EXPECT_EQ(clockwise, QList<int>({6, 3, 8, 1}));
    // Turning back from 1 leads to 8, the step before it in the clockwise order.
    value.rotate(false);
    EXPECT_EQ(value.exifRotation(), 8);
    // Orientation 2 is mirrored and not among the four that a turn walks through, so rotate leaves
    // it as it is.
    value.setExifRotation(RVImageOrientation(2));
    value.rotate(true);
    EXPECT_EQ(value.exifRotation(), 2);
    QBuffer buffer;
    buffer.setData(RVStereoFixtures::jpeg(RVStereoFixtures::filled(QSize(8, 8), Qt::gray)));
    ASSERT_TRUE(value.save(&buffer));
    // The save has to carry the unchanged 2 into the XMP key too, not only into EXIF.
    EXPECT_EQ(RVExiv2Wrapper(buffer.data()).xmpInt("Xmp.tiff.Orientation"), 2);
}

// The hemisphere follows the sign of the whole angle, also below one degree; seconds keep
// their hundredths; an invalid position writes nothing.
TEST(RVMetaDataTest, GeoPositionWriting)
{
    RVMetaData value;
    // The latitude is minus 30 minutes, so -0.5 degrees, with a degree part of 0 that has no sign.
    // It must give S with unsigned parts, and a longitude of exactly zero counts as E.
    value.setGeoPosition(RVGeoPosition(RVGeoArc(0, -30, 0), RVGeoArc(0, 0, 0)));
    RVExiv2Wrapper written(QByteArray {});
    QBuffer buffer;
    buffer.setData(RVStereoFixtures::jpeg(RVStereoFixtures::filled(QSize(8, 8), Qt::gray)));
    ASSERT_TRUE(value.save(&buffer));
    written = RVExiv2Wrapper(buffer.data());
    EXPECT_EQ(written.exifString("Exif.GPSInfo.GPSLatitudeRef"), QStringLiteral("S"));
    EXPECT_EQ(written.exifString("Exif.GPSInfo.GPSLatitude"), QStringLiteral("0/1 30/1 0/100"));
    EXPECT_EQ(written.exifString("Exif.GPSInfo.GPSLongitudeRef"), QStringLiteral("E"));
    // Read from the value itself, not from the saved bytes: the sign must come back from the
    // hemisphere.
    EXPECT_NEAR(value.geoPosition().latitude().decimalGrad(), -0.5, 1e-12);

    RVMetaData untouched;
    // One invalid arc spoils the whole position: the longitude of 8 degrees is valid, yet it must
    // not be written either.
    untouched.setGeoPosition(RVGeoPosition(RVGeoArc(), RVGeoArc(8, 0, 0)));
    EXPECT_FALSE(untouched.geoPosition().latitude().isValid());
    EXPECT_FALSE(untouched.geoPosition().longitude().isValid());
}

// A thumbnail of another aspect is cut out of its black borders when the rest matches the
// photo's aspect to a tenth, else refused.
TEST(RVMetaDataTest, ThumbnailAspectAndBlackBorders)
{
    // Draws a grey band between black bars at top and bottom. A border of 60 leaves a band of
    // height 0, so the image stays black.
    const auto thumbnailWithBorders = [](int theBorder) {
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.fillRect(QRect(0, theBorder, 160, 120 - 2 * theBorder), QColor(128, 128, 128));
        return image;
    };
    struct Row
    {
        // Height of each bar; what remains is 120 - 2 * border, so 16 leaves 160 x 88 and 24
        // leaves 160 x 72.
        int border;
        QSize photo;
        QSize expected; // 0 x 0: no thumbnail
    };
    // Grey on black and borders on the JPEG's 8-pixel blocks, so that the stored
    // thumbnail keeps its edges.
    const Row rows[] = {
        {0, QSize(4000, 3000), QSize(160, 120)},
        {16, QSize(1920, 1080), QSize(160, 88)}, // 18 tenths both
        {24, QSize(1920, 1080), QSize(0, 0)},    // 22 tenths against 18
        {60, QSize(1920, 1080), QSize(0, 0)},    // all black
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.border);
        RVMetaData value;
        value.setThumbnail(thumbnailWithBorders(row.border));
        // The size is set after the thumbnail, so the cut cannot have been made in setThumbnail,
        // which did not know the photo's aspect yet. For 1920 x 1080 the aspect is 1.78, or 18
        // tenths; 160 / 88 gives 1.82 and fits, 160 / 72 gives 2.22 and does not.
        value.forceSetSize(row.photo);
        EXPECT_EQ(value.thumbnail().size(), row.expected);
    }
    // The capture has to exist before the null image is set, as the message is written during that
    // call.
    RVMessageCapture capture;
    RVMetaData value;
    value.setThumbnail(QImage());
    EXPECT_TRUE(value.thumbnail().isNull());
    EXPECT_EQ(capture.count(QStringLiteral("could not set thumbnail of source size 0x0 pixels")), 1);
}

// Copies may share their data, but a setter on one must not show in the other.
TEST(RVMetaDataTest, CopiesDetachOnChange)
{
    RVMetaData original {QFileInfo(RVTestEnvironment::photoPath(QStringLiteral("xmp/BlueSquare.jpg")))};
    RVMetaData copy = original;
    copy.setTitle(QStringLiteral("Kopie"));
    copy.setPictureTaken(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    // Still the title stored in the photo, read after the copy got its own.
    EXPECT_EQ(original.title(), QStringLiteral("Blue Square Test File - .jpg"));
    EXPECT_EQ(copy.title(), QStringLiteral("Kopie"));
    EXPECT_NE(original.pictureTaken(), copy.pictureTaken());
    EXPECT_FALSE(original.isRUMAImageCD());
    // The answer of isRUMAImageCD follows the software text, and the copy's change is seen without
    // a save.
    copy.setManipulationSoftware(QStringLiteral("RUMA / IMAGE CD"));
    EXPECT_TRUE(copy.isRUMAImageCD());
}

} // namespace
