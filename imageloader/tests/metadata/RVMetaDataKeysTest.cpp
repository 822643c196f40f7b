/*
 * Checks which metadata keys RVMetaData and RVExiv2Wrapper write, and in which form, by reading
 * saved photos back with two independent tools. Photos are copied into a temporary tree, changed
 * through the setters and saved; then exiv2Entries and exiftool dump the file, and the dumps are
 * compared with a table or with single expected values. Dumps are only meaningful after the save,
 * since they see the file and not the value in memory. The IPTC test also saves a second time to
 * see that the character set mark stays single.
 */
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageloader/tests/RVStereoFixtures.h"
#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QJsonArray>
#include <QProcess>

#include <functional>
#include <gtest/gtest.h>

using namespace RVMetadataFixtures;

namespace {

// Every field through its setter, one save, then the keys as exiv2 and exiftool read them.
// Local times are written under a real zone (Berlin, summer time), where a date written
// as local and read as UTC would be two hours off.
TEST(RVMetaDataKeysTest, EveryFieldRoundTripsThroughItsKeys)
{
    // When this answers true the body is skipped in this process. The expected texts below hold
    // only in Berlin's zone: 18:30:05 on a July day is two hours ahead of UTC, thus 16:30:05Z in
    // XMP.
    if (ranUnderBerlinTime())
        return;
    RVTestTree tree;
    // Works on a copy, because the save below overwrites the file at this path.
    const QString path = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"));
    const QDateTime local(QDate(2013, 7, 14), QTime(18, 30, 5));
    RVMetaData value {QFileInfo(path)};
    value.setPictureTaken(local);
    value.setDateTimeModified(local);
    value.setDateTimeDigitized(local);
    // The extra blanks are deliberate: the rows below expect "Urlaub am Meer", with the ends
    // trimmed and inner runs cut to one blank.
    value.setKeywords(QStringList {QStringLiteral("  Urlaub  am   Meer "), QStringLiteral("Sommer")});
    value.setTitle(QStringLiteral("Strand"));
    value.setDescription(QStringLiteral("Am Strand, früh"));
    value.setExifUserComment(QStringLiteral("Kommentar"));
    value.setCopyright(QStringLiteral("(c) Anna"));
    value.setArtist(QStringLiteral("Anna"));
    value.setManipulationSoftware(QStringLiteral("marenta"));
    value.setModel(QStringLiteral("Modell"));
    value.setCameraMake(QStringLiteral("Hersteller"));
    value.setRelatedSoundFile(QStringLiteral("SND00001.WAV"));
    value.setAdobeRating(4);
    value.setOrderRating(3);
    value.setViewingCount(12);
    value.setViewingDuration(90);
    value.setABOProhibited(true);
    value.setRedEyeCorrectionUsed(true);
    // The setter answers whether the layout changed, so true also shows that the photo did not
    // have this layout before.
    EXPECT_TRUE(value.setJPSLayout(true));
    // One clockwise turn leads from orientation 1 to 6, the number expected under both the EXIF
    // and the XMP key.
    value.rotate(true);
    // Zero degrees cannot carry a sign, so the minutes and seconds of the longitude do. The file
    // gets the hemisphere W and unsigned parts, 0/1 30/1 50/100; the latitude's 45.12 seconds
    // become 4512/100.
    value.setGeoPosition(RVGeoPosition(RVGeoArc(52, 30, 45.12), RVGeoArc(0, -30, -0.5)));
    value.setFacePositions(RVFacePositions(QSize(100, 68), QRect(10, 10, 20, 20), FACE_DETECTION_ENGINE_HELPER));
    // The number is 2^32 + 7, and its row expects the text 7, which is what the low 32 bits hold.
    value.setImageUniqueID(0x100000007ul);
    value.setSceneCaptureType(2);
    value.setFocalLengthIn35mmFiml(50);
    value.setFocalLength(35);
    value.setWhiteBalance(1);
    value.setExposureMode(1);
    // Fractions travel as a QPoint, x over y: (200, 1) is stored as 200/1, and the exposure time
    // (1, 250) as 1/250, which exiftool reports as 0.004.
    value.setExposureIndex(QPoint(200, 1));
    value.setExposureTime(QPoint(1, 250));
    value.setSubjectDistance(QPoint(3, 2));
    value.setSubjectLocation({10, 20});
    value.setFlashUsed(true);
    value.setDigitalZoomRatio(QPoint(2, 1));
    ASSERT_TRUE(value.save(QFileInfo(path)));

    // One expected key, seen by both tools. An empty text skips the exiv2 text check, and the JSON
    // type of toolValue picks the exiftool check: a number is compared with a tolerance, a null is
    // not compared, and the rest must be equal.
    struct Row
    {
        const char *key;  // as exiv2 names it
        const char *type; // exiv2's type name
        const char *text; // the value's text as exiv2 reads it back
        const char *tool; // exiftool's tag
        QJsonValue toolValue;
    };
    // The two tools word the same value differently: exiv2 shows the language of a LangAlt in
    // front of the text and joins a bag with commas, while exiftool gives the bare text and an
    // array. EXIF dates keep the local clock, and the XMP date is in UTC. A new setter needs a row
    // for each key it writes.
    const Row rows[] = {
        {"Exif.Photo.DateTimeOriginal", "Ascii", "2013:07:14 18:30:05", "ExifIFD:DateTimeOriginal",
         QStringLiteral("2013:07:14 18:30:05")},
        {"Iptc.Application2.DateCreated", "Date", "2013-07-14", "IPTC:DateCreated", QStringLiteral("2013:07:14")},
        {"Iptc.Application2.TimeCreated", "Time", "18:30:05+00:00", "IPTC:TimeCreated",
         QStringLiteral("18:30:05+00:00")},
        {"Xmp.xmp.ModifyDate", "XmpText", "2013-07-14T16:30:05Z", "XMP-xmp:ModifyDate",
         QStringLiteral("2013:07:14 16:30:05Z")},
        {"Exif.Image.DateTime", "Ascii", "2013:07:14 18:30:05", "IFD0:ModifyDate",
         QStringLiteral("2013:07:14 18:30:05")},
        {"Exif.Photo.DateTimeDigitized", "Ascii", "2013:07:14 18:30:05", "ExifIFD:CreateDate",
         QStringLiteral("2013:07:14 18:30:05")},
        {"Xmp.dc.subject", "XmpBag", "Urlaub am Meer, Sommer", "XMP-dc:Subject",
         QJsonArray {QStringLiteral("Urlaub am Meer"), QStringLiteral("Sommer")}},
        {"Iptc.Application2.Keywords", "String", "Urlaub am Meer , Sommer", "IPTC:Keywords",
         QStringLiteral("Urlaub am Meer , Sommer")},
        {"Xmp.dc.title", "LangAlt", "lang=\"x-default\" Strand", "XMP-dc:Title", QStringLiteral("Strand")},
        {"Xmp.dc.description", "LangAlt", "lang=\"x-default\" Am Strand, früh", "XMP-dc:Description",
         QStringLiteral("Am Strand, früh")},
        {"Xmp.exif.UserComment", "LangAlt", "lang=\"x-default\" Kommentar", "XMP-exif:UserComment",
         QStringLiteral("Kommentar")},
        {"Exif.Image.Copyright", "Ascii", "(c) Anna", "IFD0:Copyright", QStringLiteral("(c) Anna")},
        {"Exif.Image.Artist", "Ascii", "Anna", "IFD0:Artist", QStringLiteral("Anna")},
        {"Exif.Image.Software", "Ascii", "marenta", "IFD0:Software", QStringLiteral("marenta")},
        {"Exif.Image.Model", "Ascii", "Modell", "IFD0:Model", QStringLiteral("Modell")},
        {"Exif.Image.Make", "Ascii", "Hersteller", "IFD0:Make", QStringLiteral("Hersteller")},
        {"Exif.Photo.RelatedSoundFile", "Ascii", "SND00001.WAV", "ExifIFD:RelatedSoundFile",
         QStringLiteral("SND00001.WAV")},
        {"Xmp.xmp.Rating", "XmpText", "4", "XMP-xmp:Rating", 4},
        {"Exif.Image.Rating", "Short", "4", "IFD0:Rating", 4},
        {"Xmp.RUMA.OrderRating", "XmpText", "3", "XMP-RUMA:OrderRating", 3},
        {"Xmp.RUMA.ViewingCount", "XmpText", "12", "XMP-RUMA:ViewingCount", 12},
        {"Xmp.RUMA.ViewingDuration", "XmpText", "90", "XMP-RUMA:ViewingDuration", 90},
        {"Xmp.RUMA.ABOProhibited", "XmpText", "1", "XMP-RUMA:ABOProhibited", 1},
        {"Xmp.RUMA.RedEyeCorrectionUsed", "XmpText", "1", "XMP-RUMA:RedEyeCorrectionUsed", 1},
        {"Xmp.RUMA.JPSLayout", "XmpText", "1", "XMP-RUMA:JPSLayout", 1},
        {"Exif.Image.Orientation", "Short", "6", "IFD0:Orientation", 6},
        {"Xmp.tiff.Orientation", "XmpText", "6", "XMP-tiff:Orientation", 6},
        {"Exif.GPSInfo.GPSLatitudeRef", "Ascii", "N", "GPS:GPSLatitudeRef", QStringLiteral("N")},
        {"Exif.GPSInfo.GPSLatitude", "Rational", "52/1 30/1 4512/100", "GPS:GPSLatitude",
         52 + 30 / 60.0 + 45.12 / 3600.0},
        {"Exif.GPSInfo.GPSLongitudeRef", "Ascii", "W", "GPS:GPSLongitudeRef", QStringLiteral("W")},
        {"Exif.GPSInfo.GPSLongitude", "Rational", "0/1 30/1 50/100", "GPS:GPSLongitude", 0.5 + 0.5 / 3600.0},
        {"Xmp.RUMA.Faces", "XmpText", "", "XMP-RUMA:Faces", QJsonValue()},
        {"Exif.Photo.ImageUniqueID", "Ascii", "7", "ExifIFD:ImageUniqueID", 7},
        {"Exif.Photo.SceneCaptureType", "Short", "2", "ExifIFD:SceneCaptureType", 2},
        {"Exif.Photo.FocalLengthIn35mmFilm", "Short", "50", "ExifIFD:FocalLengthIn35mmFormat", 50},
        {"Exif.Photo.FocalLength", "Rational", "35/1", "ExifIFD:FocalLength", 35},
        {"Exif.Photo.WhiteBalance", "Short", "1", "ExifIFD:WhiteBalance", 1},
        {"Exif.Photo.ExposureMode", "Short", "1", "ExifIFD:ExposureMode", 1},
        {"Exif.Photo.ExposureIndex", "Rational", "200/1", "ExifIFD:ExposureIndex", 200},
        {"Exif.Photo.ExposureTime", "Rational", "1/250", "ExifIFD:ExposureTime", 0.004},
        {"Exif.Photo.SubjectDistance", "Rational", "3/2", "ExifIFD:SubjectDistance", 1.5},
        {"Xmp.exif.SubjectLocation", "XmpSeq", "10, 20", "XMP-exif:SubjectLocation", QJsonArray {10, 20}},
        {"Exif.Photo.Flash", "Short", "1", "ExifIFD:Flash", 1},
        {"Exif.Photo.DigitalZoomRatio", "Rational", "2/1", "ExifIFD:DigitalZoomRatio", 2},
    };
    // Both dumps are taken once, after the save and before anything else touches the file, so
    // every row is judged on the same state.
    const auto entries = exiv2Entries(path);
    const QJsonObject tool = exiftool(path);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.key);
        const auto entry = entries.value(QString::fromLatin1(row.key));
        // A key that was not written gives an empty pair and already fails on its type, so rows
        // without a text still prove that their key exists.
        EXPECT_EQ(entry.first, QString::fromLatin1(row.type));
        // Only the faces row has no text; its content is checked after the loop by reading the
        // faces back.
        if (*row.text) {
            EXPECT_EQ(entry.second, QString::fromUtf8(row.text));
        }
        const QJsonValue found = tool.value(QString::fromLatin1(row.tool));
        // JSON knows one number type, so whole numbers come this way too. A missing tag or a
        // string converts to 0, which no row expects, so it fails as well.
        if (row.toolValue.isDouble()) {
            EXPECT_NEAR(found.toDouble(), row.toolValue.toDouble(), 1e-9) << row.tool;
        } else if (!row.toolValue.isNull()) {
            EXPECT_EQ(found, row.toolValue) << row.tool;
        }
    }
    // The faces key carries the faces' text form, the namespace its fixed name.
    EXPECT_EQ(RVMetaData(QFileInfo(path)).facePositions().count(), 1);
    // The namespace declaration belongs to the raw XMP packet and not to a tag, so the packet
    // itself is fetched and searched.
    QProcess packet;
    packet.start(QStringLiteral(RV_EXIFTOOL), {QStringLiteral("-b"), QStringLiteral("-XMP"), path});
    // Also false when exiftool cannot be started or needs more than a minute.
    ASSERT_TRUE(packet.waitForFinished(60000));
    EXPECT_TRUE(packet.readAllStandardOutput().contains("xmlns:RUMA=\"namespaceRUMA/\""));
    // The read-back answers what was set, the capture date in local time.
    RVMetaData reread {QFileInfo(path)};
    // This value is built from the saved file, so its answers come from the stored keys and not
    // from what the setters left in memory.
    EXPECT_EQ(reread.pictureTaken(), local);
    EXPECT_EQ(reread.dateTimeModified(), local);
    EXPECT_EQ(reread.adobeRating(), 4);
    EXPECT_TRUE(reread.aboProhibited());
    EXPECT_EQ(reread.exifRotation(), 6);
    // West is negative: 30 minutes and half a second give -(0.5 + 0.5 / 3600), about -0.500139
    // degrees.
    EXPECT_NEAR(reread.geoPosition().longitude().decimalGrad(), -(0.5 + 0.5 / 3600.0), 1e-9);
}

/// exiftool's names of every coded character set in the file's IPTC block, one per dataset.
QStringList codedCharacterSets(const QString &thePath)
{
    QProcess process;
    // The option -a keeps repeated tags, which exiftool would otherwise fold into one, and -s3
    // prints bare values. Two marks in a file therefore come out as two lines.
    process.start(QStringLiteral(RV_EXIFTOOL),
                  {QStringLiteral("-a"), QStringLiteral("-s3"), QStringLiteral("-IPTC:CodedCharacterSet"), thePath});
    // The text matches no expected list, so a tool that fails or hangs shows up in the comparison
    // with its reason.
    if (!process.waitForFinished(60000))
        return {QStringLiteral("exiftool failed")};
    // Without any mark the output is empty and so is the list; skipping empty parts also drops the
    // piece after the last line break.
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// IPTC texts are UTF-8, and the block says so once, so that other readers do not take
// them for Latin-1: on a photo without IPTC, one whose IPTC has no mark and one with it.
TEST(RVMetaDataKeysTest, IptcTextsAreMarkedAsUtf8)
{
    RVTestTree tree;
    // The two letters outside ASCII take two bytes each in UTF-8, so a reader that assumed Latin-1
    // would show other characters.
    const QString word = QStringLiteral("Größe");
    for (const QString &photo :
         {QStringLiteral("Canon_40D.jpg"), QStringLiteral("xmp/BlueSquare.jpg"), QStringLiteral("xmp/no_exif.jpg")}) {
        SCOPED_TRACE(photo.toStdString());
        const QString path = tree.copyPhoto(photo);
        RVMetaData value {QFileInfo(path)};
        value.setKeywords(QStringList {word});
        ASSERT_TRUE(value.save(QFileInfo(path)));
        const QJsonObject tool = exiftool(path);
        // The one text goes into the first keywords dataset; later ones of the photo stay.
        EXPECT_EQ(RVExiftoolDump::texts(tool.value(QStringLiteral("IPTC:Keywords"))).value(0), word);
        // A bag with a single item comes from exiftool as a plain string, not as an array as with
        // the two keywords of the test above.
        EXPECT_EQ(tool.value(QStringLiteral("XMP-dc:Subject")), QJsonValue(word));
        EXPECT_EQ(codedCharacterSets(path), QStringList {QStringLiteral("UTF8")});
        // A second save of the file read back adds no second mark.
        RVMetaData reread {QFileInfo(path)};
        EXPECT_EQ(reread.keywords(), QStringList {word});
        // The date is changed so that the second save has something new to write; the capture date
        // also goes into two IPTC fields, beside the mark that is already there.
        reread.setPictureTaken(QDateTime(QDate(2013, 7, 14), QTime(18, 30, 5)));
        ASSERT_TRUE(reread.save(QFileInfo(path)));
        EXPECT_EQ(codedCharacterSets(path), QStringList {QStringLiteral("UTF8")});
    }
    // A text in the language-alternative form is an IPTC text too.
    const QString plain = tree.copyPhoto(QStringLiteral("Nikon_D70.jpg"));
    // Goes straight to the wrapper, without RVMetaData, so the mark has to come from the wrapper's
    // own setter or write.
    RVExiv2Wrapper wrapper {plain};
    wrapper.setIptcStringWithLocale("Iptc.Application2.Caption", word);
    ASSERT_TRUE(wrapper.writeIntoExiv2(plain));
    EXPECT_EQ(codedCharacterSets(plain), QStringList {QStringLiteral("UTF8")});
}

} // namespace
