/*
 * Checks what RVExiv2Wrapper and RVMetaData read, by three routes: comparing real photos with
 * exiftool's output, comparing them with fixed values, and reading back metadata that a test has
 * just set. The setting is done either in memory on a wrapper without a file, or in files written
 * to a temporary tree and opened again. Several tests open the same picture by path and by its
 * bytes, since the suffix is known only in the first case. The tests share no state, and size
 * assertions on the photo lists keep a missing folder from passing unnoticed.
 */
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageloader/tests/RVDecoderFixtures.h"
#include "imageloader/tests/RVStereoFixtures.h"
#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QtMath>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

using namespace RVMetadataFixtures;

namespace {

// Names are relative to the photo root: three fixed ones, then the JPEG files found in two
// folders. A folder that does not exist lists nothing and raises no error, so the caller has to
// check the count.
QStringList photosWithExiftoolRows()
{
    QStringList photos {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg"),
                        QStringLiteral("xmp/BlueSquare.jpg")};
    for (const QString &folder : {QStringLiteral("gps"), QStringLiteral("orientation")}) {
        for (const QString &name : QDir(RVTestEnvironment::photoPath(folder)).entryList({QStringLiteral("*.jpg")}))
            photos.append(folder + QLatin1Char('/') + name);
    }
    return photos;
}

// The x is converted before the division, so QPoint(1, 160) gives 0.00625 and not the 0 of an
// integer division.
double ratio(const QPoint &theRational)
{
    return double(theRational.x()) / theRational.y();
}

// The system and exiftool agree on what a camera stored.
TEST(RVExiv2WrapperReadTest, RealPhotosAgreeWithExiftool)
{
    const QStringList photos = photosWithExiftoolRows();
    // Three fixed names plus 25 from the two folders. A JPEG added to either folder changes this
    // number.
    ASSERT_EQ(photos.size(), 28);
    for (const QString &photo : photos) {
        SCOPED_TRACE(photo.toStdString());
        const QString path = RVTestEnvironment::photoPath(photo);
        const QJsonObject tool = exiftool(path);
        // Without this stop an empty answer would skip the optional comparisons below and compare
        // the others with defaults.
        ASSERT_FALSE(tool.isEmpty());
        RVMetaData value {QFileInfo(path)};
        const RVExiv2Wrapper wrapper(path);

        const QString taken = tool.value(QStringLiteral("ExifIFD:DateTimeOriginal")).toString();
        // A photo without the tag is not checked for a date, because exiftool then has nothing to
        // compare with.
        if (!taken.isEmpty()) {
            EXPECT_EQ(value.pictureTaken().toString(QStringLiteral("yyyy:MM:dd hh:mm:ss")), taken);
        }
        // A tag that exiftool does not list becomes an empty string, so the reader must give an
        // empty text for it too. Only the reader's value is trimmed, so padding blanks stored with
        // the name do not count as a difference.
        EXPECT_EQ(value.cameraMake().trimmed(), tool.value(QStringLiteral("IFD0:Make")).toString());
        EXPECT_EQ(value.model().trimmed(), tool.value(QStringLiteral("IFD0:Model")).toString());
        if (tool.contains(QStringLiteral("ExifIFD:ExposureTime"))) {
            // exiftool prints ten significant digits.
            EXPECT_NEAR(ratio(value.exposureTime()), tool.value(QStringLiteral("ExifIFD:ExposureTime")).toDouble(),
                        1e-9);
        }
        // Read through the wrapper as a raw rational, unlike the exposure time, which comes from
        // RVMetaData.
        if (tool.contains(QStringLiteral("ExifIFD:FNumber"))) {
            EXPECT_DOUBLE_EQ(ratio(wrapper.exifRational("Exif.Photo.FNumber")),
                             tool.value(QStringLiteral("ExifIFD:FNumber")).toDouble());
        }
        if (tool.contains(QStringLiteral("ExifIFD:ISO"))) {
            EXPECT_EQ(value.isoSpeedRating().value(0), tool.value(QStringLiteral("ExifIFD:ISO")).toInt());
        }
        // An absent orientation gives 0 on exiftool's side, so for such a photo the reader must
        // report 0 and not 1.
        EXPECT_EQ(int(value.exifRotation()), tool.value(QStringLiteral("IFD0:Orientation")).toInt());

        const RVGeoPosition position = value.geoPosition();
        // Works in both directions: a position must not be missing where exiftool has a latitude,
        // nor appear where it has none.
        EXPECT_EQ(position.isValid(), tool.contains(QStringLiteral("GPS:GPSLatitude")));
        if (position.isValid()) {
            // The sign is built here from the separate reference tag, with south and west
            // negative. A reference other than S or W, or none, counts as positive.
            const double north =
                tool.value(QStringLiteral("GPS:GPSLatitudeRef")).toString() == QLatin1String("S") ? -1 : 1;
            const double east =
                tool.value(QStringLiteral("GPS:GPSLongitudeRef")).toString() == QLatin1String("W") ? -1 : 1;
            // The tolerance of 1e-6 degrees is about 11 cm on the ground along a meridian.
            EXPECT_NEAR(position.latitude().decimalGrad(),
                        north * tool.value(QStringLiteral("GPS:GPSLatitude")).toDouble(), 1e-6);
            EXPECT_NEAR(position.longitude().decimalGrad(),
                        east * tool.value(QStringLiteral("GPS:GPSLongitude")).toDouble(), 1e-6);
        }
    }
}

// Fixed expectations that need no exiftool run, so they also notice a mistake that both readers
// would share.
TEST(RVExiv2WrapperReadTest, KnownValuesOfTheCameraPhotos)
{
    RVMetaData canon {QFileInfo(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")))};
    EXPECT_EQ(canon.pictureTaken(), QDateTime(QDate(2008, 5, 30), QTime(15, 56, 1)));
    // The pair is compared as it is stored, numerator and denominator, not as a quotient.
    EXPECT_EQ(canon.exposureTime(), QPoint(1, 160));
    EXPECT_EQ(canon.size(), QSize(100, 68));
    EXPECT_EQ(canon.iccData().size(), 3144);

    RVMetaData gps {QFileInfo(RVTestEnvironment::photoPath(QStringLiteral("gps/DSCN0010.jpg")))};
    const RVGeoArc latitude = gps.geoPosition().latitude();
    // The three parts are checked separately, which a comparison in decimal degrees would not do:
    // 43 + 28/60 + 2.814/3600 is about 43.467448.
    EXPECT_EQ(latitude.degree(), 43);
    EXPECT_EQ(latitude.minute(), 28);
    EXPECT_NEAR(latitude.second(), 2.814, 1e-6);
    EXPECT_EQ(gps.thumbnail().size(), QSize(160, 120));

    const RVMetaData square {QFileInfo(RVTestEnvironment::photoPath(QStringLiteral("xmp/BlueSquare.jpg")))};
    EXPECT_EQ(square.title(), QStringLiteral("Blue Square Test File - .jpg"));
    // The keywords after the first keep their leading blank: reading does not trim, while the list
    // setter used in the write tests does.
    EXPECT_EQ(square.keywords(),
              QStringList({QStringLiteral("XMP"), QStringLiteral(" Blue Square"), QStringLiteral(" test file"),
                           QStringLiteral(" Photoshop"), QStringLiteral(" .jpg")}));
}

// The damaged files read what they carry (XMP), without a sanitizer report and quickly.
TEST(RVExiv2WrapperReadTest, InvalidFilesReadPartially)
{
    const QDir folder(RVTestEnvironment::photoPath(QStringLiteral("invalid")));
    const QStringList names = folder.entryList({QStringLiteral("*.jpg")});
    // The loop would pass without a single check if the folder were empty or missing.
    ASSERT_EQ(names.size(), 7);
    // One limit covers the whole loop, in which the seven files are read twice each, once by path
    // and once from their bytes.
    RVCpuTimer timer;
    timer.start();
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const RVExiv2Wrapper fromFile(folder.filePath(name));
        const RVExiv2Wrapper fromBytes(RVTestEnvironment::readFile(folder.filePath(name)));
        for (const RVExiv2Wrapper *wrapper : {&fromFile, &fromBytes}) {
            // A QSize is valid when neither side is negative, so this rules out the (-1, -1) of an
            // image that could not be read.
            EXPECT_TRUE(wrapper->size().isValid());
            // Either sign of XMP is enough: the format key, or a total other than zero in the last
            // line of the debug output, which is the XMP total.
            EXPECT_TRUE(wrapper->hasXMPKey(QStringLiteral("Xmp.dc.format")) ||
                        wrapper->debugOutput().last() != QLatin1String("XMP total size: 0 Bytes"));
            // Entries are listed before the total of their kind, so a total in first place means
            // that no EXIF entry was read.
            EXPECT_EQ(wrapper->debugOutput().at(0), QStringLiteral("EXIF total size: 0 Bytes"));
        }
    }
    EXPECT_LT(timer.elapsed(), 10000);
}

// Dates as stored in each kind of block; the local-time rows run under a real zone.
TEST(RVExiv2WrapperReadTest, DateForms)
{
    // The wrapper has no file behind it; the texts go in through the setters and are parsed again
    // by the date readers.
    RVExiv2Wrapper wrapper;
    wrapper.setExifString("Exif.Photo.DateTimeOriginal", QStringLiteral("2013:07:14 18:30:05"));
    // The trailing Z must not turn an EXIF date into UTC: the same local time is expected as for
    // the text without it. Only a zone away from UTC can show the difference.
    wrapper.setExifString("Exif.Photo.DateTimeDigitized", QStringLiteral("2013:07:14 18:30:05Z"));
    wrapper.setXmpString("Xmp.xmp.CreateDate", QStringLiteral("2013-07-14T18:30:05Z"));
    // The offset is subtracted to get UTC: 18:30:05 at +02:00 is 16:30:05.
    wrapper.setXmpString("Xmp.xmp.ModifyDate", QStringLiteral("2013-07-14T18:30:05+02:00"));
    wrapper.setXmpString("Xmp.xmp.MetadataDate", QStringLiteral("2013-07-14"));
    wrapper.setIptcString("Iptc.Application2.DateCreated", QStringLiteral("2013-07-14"));
    wrapper.setIptcString("Iptc.Application2.DigitizationTime", QStringLiteral("18:30:05"));

    const QDateTime local(QDate(2013, 7, 14), QTime(18, 30, 5));
    EXPECT_EQ(wrapper.exifDateTime("Exif.Photo.DateTimeOriginal"), local);
    // QDateTime's comparison looks at the moment, not at how it is expressed, so the time
    // specification needs its own check.
    EXPECT_EQ(wrapper.exifDateTime("Exif.Photo.DateTimeOriginal").timeSpec(), Qt::LocalTime);
    EXPECT_EQ(wrapper.exifDateTime("Exif.Photo.DateTimeDigitized"), local);
    EXPECT_EQ(wrapper.xmpDateTime("Xmp.xmp.CreateDate"), QDateTime(QDate(2013, 7, 14), QTime(18, 30, 5), Qt::UTC));
    EXPECT_EQ(wrapper.xmpDateTime("Xmp.xmp.CreateDate").timeSpec(), Qt::UTC);
    EXPECT_EQ(wrapper.xmpDateTime("Xmp.xmp.ModifyDate"), QDateTime(QDate(2013, 7, 14), QTime(16, 30, 5), Qt::UTC));
    // A date without a time is read as midnight in local time, not in UTC.
    EXPECT_EQ(wrapper.xmpDateTime("Xmp.xmp.MetadataDate"), QDateTime(QDate(2013, 7, 14), QTime(0, 0)));
    // The date alone gives a null time; without the date key the time is not enough.
    EXPECT_EQ(wrapper.iptcDateTime("Iptc.Application2.DateCreated", "Iptc.Application2.TimeCreated"),
              QDateTime(QDate(2013, 7, 14), QTime()));
    // DigitizationTime was set above and ReleaseDate was not, so it is the missing date that makes
    // the result invalid.
    EXPECT_FALSE(wrapper.iptcDateTime("Iptc.Application2.ReleaseDate", "Iptc.Application2.DigitizationTime").isValid());
    EXPECT_FALSE(wrapper.exifDateTime("Exif.Image.DateTime").isValid());
}

TEST(RVExiv2WrapperReadTest, LanguageAlternativesGiveTheDefaultText)
{
    RVExiv2Wrapper wrapper;
    // The language prefix is put into a plain IPTC text here, and the reader has to strip it.
    // Headline has no prefix and must come back unchanged.
    wrapper.setIptcString("Iptc.Application2.Caption", QStringLiteral("lang=\"x-default\" Sommer"));
    wrapper.setIptcString("Iptc.Application2.Headline", QStringLiteral("Ohne Sprache"));
    // Two languages in one value: the default text must end before the comma, with nothing of the
    // second entry in it.
    wrapper.setXmpString("Xmp.dc.title", QStringLiteral("lang=\"x-default\" Hallo, lang=\"x-repair\" Kaputt"));
    EXPECT_EQ(wrapper.iptcStringWithLocale("Iptc.Application2.Caption"), QStringLiteral("Sommer"));
    EXPECT_EQ(wrapper.iptcStringWithLocale("Iptc.Application2.Headline"), QStringLiteral("Ohne Sprache"));
    EXPECT_EQ(wrapper.xmpStringWithLocale("Xmp.dc.title"), QStringLiteral("Hallo"));
    // A missing key gives a null string, which callers can tell from a text that is present but
    // empty.
    EXPECT_TRUE(wrapper.xmpStringWithLocale("Xmp.dc.description").isNull());
}

TEST(RVExiv2WrapperReadTest, GpsAnglesFromRationals)
{
    struct Row
    {
        const char *value;
        const char *reference;
        double expected; // 720: the invalid angle
    };
    // Fractions carry down to the next part: 3075/100 is 30.75 minutes, thus 30 minutes and 45
    // seconds, and the angle is 52.5125 degrees. Rejected rows lack a reference or a third part,
    // divide a nonzero number by zero, or hold a degree beyond a signed 32-bit integer, whose
    // largest value is 2147483647.
    const Row rows[] = {
        {"52/1 3075/100 0/1", "N", 52 + 30 / 60.0 + 45 / 3600.0},
        {"525/10 0/1 0/1", "N", 52.5}, // decimal degrees keep their fraction
        {"52/1 30/1 4512/100", "N", 52 + 30 / 60.0 + 45.12 / 3600.0},
        {"33/1 52/1 0/1", "S", -(33 + 52 / 60.0)},
        {"8/1 30/1 0/1", "W", -8.5},
        {"8/1 30/1 0/1", "", 720},
        {"8/1 30/1", "N", 720},
        {"8/0 30/1 0/1", "N", 720},
        {"8/1 30/0 0/1", "N", 720},
        {"8/1 30/1 5/0", "N", 720},
        {"8/1 30/1 0/0", "N", 8.5}, // a zero numerator needs no denominator
        {"4000000000/1 0/1 0/1", "N", 720},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.value) + " " + row.reference);
        RVExiv2Wrapper wrapper;
        wrapper.setExifString("Exif.GPSInfo.GPSLatitude", QString::fromLatin1(row.value));
        // A row with an empty reference leaves the key out altogether, so it tests a missing tag.
        if (*row.reference)
            wrapper.setExifString("Exif.GPSInfo.GPSLatitudeRef", QString::fromLatin1(row.reference));
        // The latitude keys serve for the W row as well, since the sign follows the reference
        // letter and not the key. An invalid angle reports 720, so one comparison covers accepted
        // and rejected rows.
        EXPECT_NEAR(wrapper.getGPSArc("Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef").decimalGrad(),
                    row.expected, 1e-9);
    }
}

// The system's own faces when surveyed, then Fujifilm's, then Canon's (at most 8). The
// maker-note faces are written with their camera's types, as cameras store them.
TEST(RVExiv2WrapperReadTest, FacePrecedence)
{
    // An empty list can still be the result of a finished survey. The first row depends on that:
    // it expects no faces although the maker note offers two.
    const QString surveyedNone = RVFacePositions(QSize(100, 100), QList<QRect>(), {}).serialize();
    const QString oneFace =
        RVFacePositions(QSize(100, 100), QRect(10, 10, 20, 20), FACE_DETECTION_ENGINE_HELPER).serialize();
    std::string canon = "156 35 12 320 240";
    // Adds the values with index 5 to 77, which makes 78 shorts or 156 bytes in all. They run from
    // 65486 down to 64766 and so fit an unsigned short; the same bits read as signed are -50 to
    // -770.
    for (int i = 5; i < 78; ++i)
        canon += " " + std::to_string(65536 - 10 * i);
    struct Row
    {
        const char *name;
        // A null text means that the XMP entry is not set at all.
        QString xmp;
        std::string make;
        std::vector<TypedEntry> makerNote;
        int faces;
        // Compared with each engine the result names; a result that names none passes this check,
        // whatever stands here.
        RVFaceDetectionEngineType engine;
        bool surveyed;
    };
    // Two faces go with the eight coordinates of the next entry, four for each. The mismatch row
    // keeps this count but gives seven numbers, and then expects no faces and no finished survey.
    const TypedEntry fujifilmCount {"Exif.Fujifilm.0x4100", Exiv2::unsignedShort, "2"};
    const TypedEntry fujifilmFaces {"Exif.Fujifilm.0x4103", Exiv2::unsignedShort, "10 10 29 29 50 50 69 69"};
    const Row rows[] = {
        {"surveyed none wins",
         surveyedNone,
         "FUJIFILM",
         {fujifilmCount, fujifilmFaces},
         0,
         FACE_DETECTION_ENGINE_NONE,
         true},
        {"own faces", oneFace, "FUJIFILM", {fujifilmCount, fujifilmFaces}, 1, FACE_DETECTION_ENGINE_HELPER, true},
        {"unsurveyed own ignored",
         QStringLiteral(""),
         "FUJIFILM",
         {fujifilmCount, fujifilmFaces},
         2,
         FACE_DETECTION_ENGINE_FUJIFILM_MAKERNOTE,
         true},
        {"count mismatch",
         QString(),
         "FUJIFILM",
         {fujifilmCount, {"Exif.Fujifilm.0x4103", Exiv2::unsignedShort, "1 2 3 4 5 6 7"}},
         0,
         FACE_DETECTION_ENGINE_NONE,
         false},
        {"canon at most 8",
         QString(),
         "Canon",
         {{"Exif.Canon.0x0024", Exiv2::unsignedShort, canon}},
         8,
         FACE_DETECTION_ENGINE_CANON_MAKERNOTE,
         true},
        {"nothing", QString(), "", {}, 0, FACE_DETECTION_ENGINE_NONE, false},
    };
    RVTestTree tree;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The file is written anew for each row, so the maker note of the row before is gone.
        const QString path = tree.write(QStringLiteral("faces.jpg"),
                                        RVStereoFixtures::jpeg(RVStereoFixtures::filled(QSize(320, 240), Qt::gray)));
        // The make is stored with the note because exiv2 chooses how to decode a maker note by the
        // camera make.
        std::vector<TypedEntry> entries;
        if (!row.make.empty())
            entries.push_back({"Exif.Image.Make", Exiv2::asciiString, row.make});
        entries.insert(entries.end(), row.makerNote.begin(), row.makerNote.end());
        ASSERT_TRUE(addExifEntries(path, entries));
        // Read from the file after the entries were written, so the faces pass through exiv2's own
        // decoding of the maker note. The XMP text is then set in memory only.
        RVExiv2Wrapper wrapper(path);
        if (!row.xmp.isNull())
            wrapper.setXmpString("Xmp.RUMA.Faces", row.xmp);
        const RVFacePositions faces = wrapper.facePositions();
        EXPECT_EQ(faces.count(), row.faces);
        EXPECT_EQ(faces.isSurveyComplete(), row.surveyed);
        for (RVFaceDetectionEngineType engine : faces.faceDetectionEngineTypes())
            EXPECT_EQ(engine, row.engine);
    }
}

// A JPS file reports one view's width and no thumbnail, an MPO only loses the thumbnail;
// the bytes alone give neither rule.
TEST(RVExiv2WrapperReadTest, StereoFilesByTheirSuffix)
{
    RVTestTree tree;
    const QImage view = RVStereoFixtures::filled(QSize(320, 240), Qt::red);
    // The thumbnail has the aspect of both views side by side.
    const QByteArray thumbnail = RVStereoFixtures::jpeg(RVStereoFixtures::filled(QSize(160, 60), Qt::blue));
    // Holds nothing but the thumbnail and is written into the three files in turn, so they all
    // start with the same one.
    RVExiv2Wrapper thumbnailOnly;
    thumbnailOnly.writeThumbnail(thumbnail);
    // The upper-case MPO shows that the suffix is matched regardless of case. The .jpg file has
    // the same side-by-side content as the .jps file, so only the name sets them apart.
    for (const QString &name : {QStringLiteral("pair.jps"), QStringLiteral("pair.MPO"), QStringLiteral("pair.jpg")}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray content = name.endsWith(QLatin1String("MPO")) ? RVStereoFixtures::mpo({view, view})
                                                                       : RVStereoFixtures::jps(view, view);
        const QString path = tree.write(name, content);
        ASSERT_TRUE(thumbnailOnly.writeIntoExiv2(path));
        // Both of these know the file name, while the wrapper made from bytes does not.
        const RVExiv2Wrapper fromFile {QFileInfo(path)};
        const RVExiv2Wrapper fromName(path);
        const RVExiv2Wrapper fromBytes(RVTestEnvironment::readFile(path));
        // exiv2 reports an MPO's first picture.
        const int width = name.endsWith(QLatin1String("jpg")) ? 640 : 320;
        // Expected results: the .jps gives 320 of its 640 pixels, the MPO gives 320 from its first
        // picture, and the .jpg gives the full 640. Only the .jpg still shows its thumbnail.
        const bool keepsThumbnail = name.endsWith(QLatin1String("jpg"));
        for (const RVExiv2Wrapper *wrapper : {&fromFile, &fromName}) {
            EXPECT_EQ(wrapper->size(), QSize(width, 240));
            EXPECT_EQ(wrapper->thumbnail().isNull(), !keepsThumbnail);
        }
        EXPECT_EQ(fromBytes.size(), QSize(name.endsWith(QLatin1String("MPO")) ? 320 : 640, 240));
        QByteArray data;
        // The raw thumbnail bytes are still in the metadata; the suffix rule only makes
        // thumbnail() return a null image.
        EXPECT_TRUE(fromBytes.extractThumbnailData(data));
        EXPECT_EQ(data, thumbnail);
        // Bytes passed along with a file info still follow the suffix of that name.
        EXPECT_EQ(RVMetaData(QFileInfo(path), RVTestEnvironment::readFile(path)).thumbnail().isNull(), !keepsThumbnail);
    }
}

// A bitmap stored top-down gives its height negated in the header; sizes are never negative.
TEST(RVExiv2WrapperReadTest, TopDownBitmapHasItsPositiveSize)
{
    RVTestTree tree;
    const QByteArray bitmap = RVDecoderFixtures::topDownBitmap(16, 12);
    const QString path = tree.write(QStringLiteral("topdown.bmp"), bitmap);
    // The four ways of opening the picture must agree; a sign passed through would give 16 x -12.
    EXPECT_EQ(RVExiv2Wrapper(path).size(), QSize(16, 12));
    EXPECT_EQ(RVExiv2Wrapper(bitmap).size(), QSize(16, 12));
    EXPECT_EQ(RVMetaData(QFileInfo(path)).size(), QSize(16, 12));
    EXPECT_EQ(RVMetaData(QFileInfo(path), bitmap).size(), QSize(16, 12));
}

TEST(RVExiv2WrapperReadTest, DebugOutputListsEntriesAndTotals)
{
    RVTestTree tree;
    const QString plain = tree.write(QStringLiteral("plain.jpg"),
                                     RVStereoFixtures::jpeg(RVStereoFixtures::filled(QSize(8, 8), Qt::gray)));
    // The totals are listed even when there are no entries, and there is no line for IPTC.
    EXPECT_EQ(RVExiv2Wrapper(plain).debugOutput(),
              QStringList({QStringLiteral("EXIF total size: 0 Bytes"), QStringLiteral("XMP total size: 0 Bytes")}));

    RVExiv2Wrapper wrapper;
    wrapper.setExifString("Exif.Image.Artist", QStringLiteral("Anna"));
    wrapper.setXmpInt("Xmp.xmp.Rating", 4);
    // An EXIF text counts its closing zero byte, so Anna takes 5 bytes, while the XMP text 4 takes
    // only 1. The totals add up the entries of their own kind.
    EXPECT_EQ(wrapper.debugOutput(),
              QStringList({QStringLiteral("Exif.Image.Artist 0x13b Ascii 5 Bytes  Anna"),
                           QStringLiteral("EXIF total size: 5 Bytes"),
                           QStringLiteral("Xmp.xmp.Rating 0x0 XmpText 1 Bytes  4"),
                           QStringLiteral("XMP total size: 1 Bytes")}));
}

// A key exiv2 rejects gives the reader's default and a warning, never an exception.
TEST(RVExiv2WrapperReadTest, RejectedKeysGiveDefaults)
{
    const RVExiv2Wrapper wrapper(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")));
    RVMessageCapture capture;
    // Each reader has its own default: a null string, 0, the rational 0/1, an empty list, false or
    // an invalid angle. With 0/1 a caller can still divide by the denominator.
    EXPECT_TRUE(wrapper.exifString("Exif.Nonsense.Key").isNull());
    EXPECT_EQ(wrapper.exifInt("Exif"), 0);
    EXPECT_EQ(wrapper.exifRational("Exif.Image.NoSuchTag"), QPoint(0, 1));
    EXPECT_TRUE(wrapper.xmpString("Xmp.noprefix.x").isNull());
    EXPECT_TRUE(wrapper.xmpIntList("Xmp.noprefix.x").isEmpty());
    EXPECT_FALSE(wrapper.hasXMPKey(QStringLiteral("Xmp.noprefix.x")));
    EXPECT_FALSE(wrapper.getGPSArc("Exif.Nonsense.Key", "Exif.GPSInfo.GPSLatitudeRef").isValid());
    // Seven reads stand above; the lower bound leaves open which of them warn.
    EXPECT_GE(capture.count(QStringLiteral("caught exception with errorCode=")), 5);
    // An unknown image type (code 11) is not worth a warning.
    RVTestTree tree;
    // A new capture, so that the warnings counted above do not spoil the check for silence.
    RVMessageCapture quiet;
    // The .jpg name does not help: exiv2 recognises an image by its content, and 4096 letters
    // match no format.
    const RVExiv2Wrapper notAnImage(tree.write(QStringLiteral("text.jpg"), QByteArray(4096, 'x')));
    EXPECT_EQ(notAnImage.size(), QSize(-1, -1));
    EXPECT_TRUE(quiet.messages().isEmpty()) << quiet.messages().join(QLatin1Char('\n')).toStdString();
}

TEST(RVExiv2WrapperReadTest, CopiesShareUntilOneChanges)
{
    RVExiv2Wrapper first(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")));
    // Copied before the change. The setter has to give the first wrapper data of its own, or the
    // second would read the new model as well.
    const RVExiv2Wrapper second = first;
    first.setExifString("Exif.Image.Model", QStringLiteral("Anders"));
    EXPECT_EQ(first.exifString("Exif.Image.Model"), QStringLiteral("Anders"));
    EXPECT_EQ(second.exifString("Exif.Image.Model"), QStringLiteral("Canon EOS 40D"));
}

} // namespace
