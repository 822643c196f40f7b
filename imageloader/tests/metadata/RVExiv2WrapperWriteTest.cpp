/*
 * Checks that writing metadata changes what was edited and leaves the rest of the photo alone. The
 * usual path is to copy a photo into a temporary tree, read it into an RVMetaData, edit, save, and
 * then judge the file by exiftool, by its bytes or by a fresh read. Where a block could not be
 * read, or exiv2 cannot write the target, the save must return false with the file unchanged.
 * Other tests cover the stored form of the values, writing into a QBuffer, and an exception thrown
 * in the middle of a write.
 */
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageloader/tests/RVStereoFixtures.h"
#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace RVMetadataFixtures;

namespace {

// The keys are an allowance, not a demand: a test fails when a key outside the list changes, but
// not when a listed key stays the same.
struct Edit
{
    const char *name;
    std::function<void(RVMetaData &)> change;
    QStringList keys; // what exiftool sees change
};

// Built on the first call and shared by two tests. The functions capture nothing, so they can be
// run on any number of values.
const QList<Edit> &edits()
{
    static const QList<Edit> all {
        {"rating",
         [](RVMetaData &theValue) { theValue.setAdobeRating(3); },
         {QStringLiteral("IFD0:Rating"), QStringLiteral("XMP-xmp:Rating")}},
        {"title",
         [](RVMetaData &theValue) { theValue.setTitle(QStringLiteral("Neuer Titel")); },
         {QStringLiteral("XMP-dc:Title")}},
        {"position",
         [](RVMetaData &theValue) {
             // In decimal degrees this is about 48.133681 north and 11.575139 east. The Composite
             // keys are allowed as well because exiftool derives them from the GPS tags.
             theValue.setGeoPosition(RVGeoPosition(RVGeoArc(48, 8, 1.25), RVGeoArc(11, 34, 30.5)));
         },
         {QStringLiteral("GPS:GPSLatitude"), QStringLiteral("GPS:GPSLatitudeRef"), QStringLiteral("GPS:GPSLongitude"),
          QStringLiteral("GPS:GPSLongitudeRef"), QStringLiteral("Composite:GPSLatitude"),
          QStringLiteral("Composite:GPSLongitude"), QStringLiteral("Composite:GPSPosition")}},
    };
    return all;
}

// An edit changes its own keys and nothing else that exiftool reads.
TEST(RVExiv2WrapperWriteTest, TagsTheSystemDoesNotOwnSurviveAnEdit)
{
    RVTestTree tree;
    for (const QString &photo :
         {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg"), QStringLiteral("xmp/BlueSquare.jpg"),
          QStringLiteral("xmp/no_exif.jpg"), QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("corrupted.jpg")}) {
        // Read once per photo from the untouched source, as the reference for all three edits.
        const QJsonObject before = withoutLayout(exiftool(RVTestEnvironment::photoPath(photo)));
        for (const Edit &edit : edits()) {
            SCOPED_TRACE(photo.toStdString() + " " + edit.name);
            // A fresh copy for each edit; otherwise the keys of the edit before would show up as
            // unexpected changes.
            const QString path = tree.copyPhoto(photo);
            RVMetaData value {QFileInfo(path)};
            edit.change(value);
            ASSERT_TRUE(value.save(QFileInfo(path)));
            const QStringList changed = changedKeys(before, withoutLayout(exiftool(path)));
            // Collected first and checked once, so that a failure names the whole set of keys
            // instead of the first one.
            QStringList unexpected;
            for (const QString &key : changed) {
                if (!edit.keys.contains(key))
                    unexpected.append(key);
            }
            EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QLatin1Char(' ')).toStdString();
        }
    }
}

// Returns the raw profile bytes as exiftool extracts them. The result is also empty when there is
// no profile or exiftool fails to run, so a caller has to make sure the reference is not empty
// before comparing. The wait, at most 60 seconds, comes before reading so that the output is
// complete.
QByteArray iccProfileOf(const QString &thePath)
{
    QProcess process;
    process.start(QStringLiteral(RV_EXIFTOOL), {QStringLiteral("-b"), QStringLiteral("-ICC_Profile"), thePath});
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// Keys have the form Group:Tag, so the prefix matches the groups exiftool uses for a profile, such
// as ICC_Profile and ICC-header.
bool hasIccGroup(const QJsonObject &theDump)
{
    for (const QString &key : theDump.keys()) {
        if (key.startsWith(QLatin1String("ICC")))
            return true;
    }
    return false;
}

QString plainJpeg(const RVTestTree &theTree, const QString &theName)
{
    return theTree.write(theName, RVStereoFixtures::jpeg(RVStereoFixtures::filled(QSize(64, 48), Qt::darkGreen)));
}

// A metadata edit keeps the profile exactly; an emptied profile leaves the file without
// one; a profile given is stored.
TEST(RVExiv2WrapperWriteTest, IccProfileKeptEmptiedOrStored)
{
    RVTestTree tree;
    const QString canon = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"));
    const QByteArray profile = iccProfileOf(canon);
    // Makes sure there is a real profile to compare; two empty results would be equal too.
    ASSERT_EQ(profile.size(), 3144);

    RVMetaData value {QFileInfo(canon)};
    value.setAdobeRating(2);
    ASSERT_TRUE(value.save(QFileInfo(canon)));
    EXPECT_EQ(iccProfileOf(canon), profile);

    // The same value is saved a second time, now with an empty profile, which means removing the
    // one in the file and not leaving it as it is.
    value.setIccData(QByteArray());
    ASSERT_TRUE(value.save(QFileInfo(canon)));
    // Checked with exiftool and with the program's own reader, so that neither can hide a profile
    // left behind.
    EXPECT_FALSE(hasIccGroup(exiftool(canon)));
    EXPECT_TRUE(RVMetaData(QFileInfo(canon)).iccData().isEmpty());

    const QString plain = plainJpeg(tree, QStringLiteral("plain.jpg"));
    RVMetaData given {QFileInfo(plain)};
    given.setIccData(profile);
    ASSERT_TRUE(given.save(QFileInfo(plain)));
    EXPECT_EQ(iccProfileOf(plain), profile);

    // A TIFF keeps its profile through an edit too.
    const QString tiff = tree.copyPhoto(QStringLiteral("tiff/DudleyLeavittUtah.tiff"));
    const QByteArray tiffProfile = iccProfileOf(tiff);
    // Guards the comparison below, where a missing profile on both sides would also count as
    // equal.
    ASSERT_FALSE(tiffProfile.isEmpty());
    RVMetaData tiffValue {QFileInfo(tiff)};
    tiffValue.setTitle(QStringLiteral("Utah"));
    ASSERT_TRUE(tiffValue.save(QFileInfo(tiff)));
    EXPECT_EQ(iccProfileOf(tiff), tiffProfile);
    EXPECT_EQ(RVMetaData(QFileInfo(tiff)).title(), QStringLiteral("Utah"));
}

// Another program replaced the photo after its value was read: a save of the value, edited,
// puts only its edits onto the new file, which keeps its own camera, date and thumbnail,
// and so does the next save of that value.
TEST(RVExiv2WrapperWriteTest, AValueSavedOverAReplacedPhotoCarriesOnlyItsEdits)
{
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("orientation/landscape_6.jpg"), QStringLiteral("photo.jpg"));
    const QString newPhoto = RVTestEnvironment::photoPath(QStringLiteral("gps/DSCN0010.jpg"));
    RVMetaData edited {QFileInfo(path)};
    // The old photo has orientation 6 and the new one 1, which is what later shows whether a value
    // of the old file was carried over.
    ASSERT_EQ(edited.exifRotation(), 6);
    // The file is replaced behind the back of the value, which still holds what it read from the
    // old photo.
    ASSERT_FALSE(
        RVTestEnvironment::writeFile(tree.path(), QStringLiteral("photo.jpg"), RVTestEnvironment::readFile(newPhoto))
            .isEmpty());
    edited.setKeywords(QStringList {QStringLiteral("Urlaub")});
    ASSERT_TRUE(edited.save(QFileInfo(path)));

    const RVMetaData written {QFileInfo(path)};
    const RVMetaData expected {QFileInfo(newPhoto)};
    EXPECT_EQ(written.keywords(), QStringList {QStringLiteral("Urlaub")});
    EXPECT_EQ(written.cameraMake(), expected.cameraMake());
    EXPECT_EQ(written.model(), expected.model());
    EXPECT_EQ(written.pictureTaken(), expected.pictureTaken());
    EXPECT_EQ(written.exifRotation(), 1);
    QByteArray writtenThumbnail;
    QByteArray expectedThumbnail;
    ASSERT_TRUE(RVExiv2Wrapper(path).extractThumbnailData(writtenThumbnail));
    ASSERT_TRUE(RVExiv2Wrapper(newPhoto).extractThumbnailData(expectedThumbnail));
    EXPECT_EQ(writtenThumbnail, expectedThumbnail);
    // Only keys containing Nikon are looked at, since the keywords do change. The maker note of
    // the new photo must come through the save untouched.
    EXPECT_EQ(changedKeys(exiftool(newPhoto), exiftool(path)).filter(QStringLiteral("Nikon")), QStringList());

    // The same object again, after a save onto the new file. It must neither bring back the old
    // camera nor lose the keywords written the first time.
    edited.setTitle(QStringLiteral("Strand"));
    ASSERT_TRUE(edited.save(QFileInfo(path)));
    const RVMetaData again {QFileInfo(path)};
    EXPECT_EQ(again.cameraMake(), expected.cameraMake());
    EXPECT_EQ(again.title(), QStringLiteral("Strand"));
    EXPECT_EQ(again.keywords(), QStringList {QStringLiteral("Urlaub")});
}

// The wrapper holds no JPEG comment; every kind of save keeps the photo's own.
TEST(RVExiv2WrapperWriteTest, EverySaveKeepsTheJpegComment)
{
    const QString comment = QStringLiteral("comment in GIMP 2.4.5");
    const struct
    {
        const char *name;
        std::function<void(RVMetaData &)> edit;
    } rows[] = {
        {"rating", [](RVMetaData &theValue) { theValue.setAdobeRating(4); }},
        {"keywords", [](RVMetaData &theValue) { theValue.setKeywords(QStringList {QStringLiteral("Meer")}); }},
        {"title", [](RVMetaData &theValue) { theValue.setTitle(QStringLiteral("Am Meer")); }},
        {"date",
         [](RVMetaData &theValue) { theValue.setPictureTaken(QDateTime(QDate(2013, 7, 14), QTime(18, 30, 5))); }},
        {"orientation", [](RVMetaData &theValue) { theValue.rotate(true); }},
    };
    RVTestTree tree;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = tree.copyPhoto(QStringLiteral("Nikon_D70.jpg"), QLatin1String(row.name) + ".jpg");
        // Confirms that the copy has the comment before the edit, so that the check after the save
        // proves something.
        ASSERT_EQ(exiftool(path).value(QStringLiteral("File:Comment")).toString(), comment);
        RVMetaData value {QFileInfo(path)};
        row.edit(value);
        ASSERT_TRUE(value.save(QFileInfo(path)));
        const QJsonObject written = exiftool(path);
        EXPECT_EQ(written.value(QStringLiteral("File:Comment")).toString(), comment);
        // The camera model is checked too, so a save that kept the comment but lost the EXIF block
        // would fail.
        EXPECT_EQ(written.value(QStringLiteral("IFD0:Model")).toString(), QStringLiteral("NIKON D70"));
    }
}

// The text setters with the forms they store.
TEST(RVExiv2WrapperWriteTest, SettersStoreTheirTexts)
{
    RVExiv2Wrapper wrapper;
    wrapper.setXmpStringList("Xmp.dc.subject", {QStringLiteral("alt")});
    // The second list replaces the first, so alt is gone. Blanks at the ends are cut and runs of
    // blanks become one, and reading joins the items with a comma and a blank.
    wrapper.setXmpStringList("Xmp.dc.subject", {QStringLiteral("  a  b "), QStringLiteral("Urlaub")});
    EXPECT_EQ(wrapper.xmpString("Xmp.dc.subject"), QStringLiteral("a b, Urlaub"));
    wrapper.setIsFilmStrip(true);
    EXPECT_TRUE(wrapper.isFilmStrip());
    wrapper.setIsFilmStrip(false);
    EXPECT_FALSE(wrapper.isFilmStrip());
    // Setting false keeps the key in place, so a photo marked as no film strip differs from one
    // that was never marked.
    EXPECT_TRUE(wrapper.hasXMPKey(QStringLiteral("Xmp.RUMA.IsFilmStrip")));
    // The fraction is stored as given and not reduced to 1/125.
    wrapper.setExifRational("Exif.Photo.ExposureTime", QPoint(10, 1250));
    EXPECT_EQ(wrapper.exifString("Exif.Photo.ExposureTime"), QStringLiteral("10/1250"));
    const QDateTime local(QDate(2013, 7, 14), QTime(18, 30, 5));
    wrapper.setExifDateTime("Exif.Photo.DateTimeOriginal", local);
    wrapper.setIptcDateTime("Iptc.Application2.DateCreated", "Iptc.Application2.TimeCreated", local);
    wrapper.setXmpDateTime("Xmp.xmp.CreateDate", QDateTime(QDate(2013, 7, 14), QTime(18, 30, 5), Qt::UTC));
    // The offset is 7200 seconds, so 18:30:05 becomes 16:30:05Z: XMP dates are stored in UTC. The
    // EXIF text above keeps the local clock time and names no zone.
    wrapper.setXmpDateTime("Xmp.xmp.ModifyDate",
                           QDateTime(QDate(2013, 7, 14), QTime(18, 30, 5), Qt::OffsetFromUTC, 7200));
    EXPECT_EQ(wrapper.exifString("Exif.Photo.DateTimeOriginal"), QStringLiteral("2013:07:14 18:30:05"));
    EXPECT_EQ(wrapper.xmpString("Xmp.xmp.CreateDate"), QStringLiteral("2013-07-14T18:30:05Z"));
    EXPECT_EQ(wrapper.xmpString("Xmp.xmp.ModifyDate"), QStringLiteral("2013-07-14T16:30:05Z"));
    // IPTC splits the moment over two entries, and reading both must give the same local time
    // again.
    EXPECT_EQ(wrapper.iptcDateTime("Iptc.Application2.DateCreated", "Iptc.Application2.TimeCreated"), local);
    wrapper.setIptcStringWithLocale("Iptc.Application2.Caption", QStringLiteral("Sommer"));
    EXPECT_EQ(wrapper.iptcStringWithLocale("Iptc.Application2.Caption"), QStringLiteral("Sommer"));

    const QByteArray jpeg = RVStereoFixtures::jpeg(RVStereoFixtures::filled(QSize(16, 12), Qt::red));
    wrapper.writeThumbnail(jpeg);
    QByteArray read;
    EXPECT_TRUE(wrapper.extractThumbnailData(read));
    EXPECT_EQ(read, jpeg);
    // An empty array removes the thumbnail, after which extraction reports false.
    wrapper.writeThumbnail(QByteArray());
    EXPECT_FALSE(wrapper.extractThumbnailData(read));

    // A refused key or text changes nothing and throws nothing.
    RVMessageCapture capture;
    // Three kinds of refusal: an unknown key, a text that is no fraction for a rational tag, and
    // an XMP prefix that is not registered. Each gives one warning, and the exposure time set
    // earlier stays.
    wrapper.setExifString("Exif.Nonsense.Key", QStringLiteral("x"));
    wrapper.setExifString("Exif.Photo.ExposureTime", QStringLiteral("kein Bruch"));
    wrapper.setXmpString("Xmp.noprefix.Key", QStringLiteral("x"));
    EXPECT_EQ(wrapper.exifString("Exif.Photo.ExposureTime"), QStringLiteral("10/1250"));
    EXPECT_EQ(capture.count(QStringLiteral("caught exception with errorCode=")), 3);
}

// A kind the wrapper did not read completely keeps the target's own block: a wrapper that
// read nothing adds its title to a camera photo without wiping EXIF or profile, and may
// not replace the photo's EXIF.
TEST(RVExiv2WrapperWriteTest, KindsNotReadCompletelyKeepTheTargetsBlocks)
{
    RVTestTree tree;
    const QString canon = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"));
    const QJsonObject before = withoutLayout(exiftool(canon));
    const QByteArray profile = iccProfileOf(canon);

    // Never read a file, so it knows nothing of the EXIF and the profile in the target. Exactly
    // one key may differ after the write.
    RVExiv2Wrapper title;
    title.setXmpStringWithLocale("Xmp.dc.title", QStringLiteral("Nur der Titel"));
    ASSERT_TRUE(title.writeIntoExiv2(canon));
    EXPECT_EQ(changedKeys(before, withoutLayout(exiftool(canon))), QStringList {QStringLiteral("XMP-dc:Title")});
    EXPECT_EQ(iccProfileOf(canon), profile);

    // Taken after the title was written, since that is the state which the refused write must
    // leave.
    const QByteArray written = RVTestEnvironment::readFile(canon);
    RVExiv2Wrapper model;
    model.setExifString("Exif.Image.Model", QStringLiteral("Fremd"));
    RVMessageCapture capture;
    // Written as it stands, this wrapper's EXIF would put a single model entry in place of
    // everything the camera stored.
    EXPECT_FALSE(model.writeIntoExiv2(canon));
    EXPECT_EQ(RVTestEnvironment::readFile(canon), written);
    EXPECT_EQ(capture.count(QStringLiteral("was not read completely was changed")), 1);
}

// A photo whose EXIF exiv2 cannot read at all: no edit is written, since exiv2 would
// write the photo without its blocks.
TEST(RVExiv2WrapperWriteTest, PhotoWhoseExifReadFailedIsNotBlanked)
{
    RVTestTree tree;
    QByteArray content = RVTestEnvironment::readFile(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")));
    // The length is given because the pattern contains zero bytes, at the first of which a plain C
    // string would end.
    const int header = content.indexOf(QByteArray("Exif\0\0II*\0", 10));
    // A search without a hit gives -1, and the lines below would then damage other bytes than the
    // intended ones.
    ASSERT_GT(header, 0);
    // Positions 6 and 7 hold the II that follows the six bytes of the Exif marker. It is the
    // byte-order mark of the TIFF header, and without it exiv2 cannot decode the block.
    content[header + 6] = 'X';
    content[header + 7] = 'X';
    const QString path = tree.write(QStringLiteral("damaged.jpg"), content);

    // The edits can share one file because none of them may be written; the comparison with the
    // content holds after each.
    for (const Edit &edit : edits()) {
        SCOPED_TRACE(edit.name);
        RVMetaData value {QFileInfo(path)};
        // Confirms that the EXIF really was not read. The title edit is refused as well, although
        // it concerns only XMP.
        EXPECT_TRUE(value.cameraMake().isEmpty());
        edit.change(value);
        RVMessageCapture capture;
        EXPECT_FALSE(value.save(QFileInfo(path)));
        EXPECT_EQ(RVTestEnvironment::readFile(path), content);
    }
}

// Gives the packet as raw text, undecoded, so that even a broken one can be compared byte for
// byte. It is empty when there is no packet or exiftool fails.
QByteArray xmpPacketOf(const QString &thePath)
{
    QProcess process;
    process.start(QStringLiteral(RV_EXIFTOOL), {QStringLiteral("-b"), QStringLiteral("-XMP"), thePath});
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// An XMP packet exiv2 cannot decode is dropped from the read: an edit of other metadata
// keeps the packet as it is, an edit of XMP is refused.
TEST(RVExiv2WrapperWriteTest, UndecodableXmpPacketIsKept)
{
    RVTestTree tree;
    QByteArray content =
        RVTestEnvironment::readFile(RVTestEnvironment::photoPath(QStringLiteral("xmp/BlueSquare.jpg")));
    const int end = content.indexOf("</rdf:RDF>");
    ASSERT_GT(end, 0);
    // The replacement has the same ten characters in length, so the sizes and offsets in the file
    // stay right and only the XML is broken.
    content.replace(end, 10, "</rdf:RDX>");
    const QString path = tree.write(QStringLiteral("square.jpg"), content);
    const QByteArray packet = xmpPacketOf(path);
    ASSERT_FALSE(packet.isEmpty());

    RVMetaData title {QFileInfo(path)};
    // The photo has a title, so an empty one shows that the packet was not decoded.
    EXPECT_TRUE(title.title().isEmpty());
    title.setTitle(QStringLiteral("Neu"));
    RVMessageCapture capture;
    EXPECT_FALSE(title.save(QFileInfo(path)));
    EXPECT_EQ(RVTestEnvironment::readFile(path), content);

    // Read again from the file, which the refused save has left as it was.
    RVMetaData artist {QFileInfo(path)};
    artist.setArtist(QStringLiteral("Anna"));
    ASSERT_TRUE(artist.save(QFileInfo(path)));
    EXPECT_EQ(xmpPacketOf(path), packet);
    EXPECT_EQ(RVMetaData(QFileInfo(path)).artist(), QStringLiteral("Anna"));
    EXPECT_EQ(iccProfileOf(path).size(), 3144);
}

// Formats exiv2 cannot write, and data it does not know: false, nothing changed.
TEST(RVExiv2WrapperWriteTest, UnwritableTargetsStayUntouched)
{
    RVTestTree tree;
    QByteArray bmp;
    QBuffer bmpBuffer(&bmp);
    ASSERT_TRUE(RVStereoFixtures::filled(QSize(8, 8), Qt::blue).save(&bmpBuffer, "BMP"));
    const QString path = tree.write(QStringLiteral("picture.bmp"), bmp);
    RVExiv2Wrapper wrapper;
    wrapper.setXmpInt("Xmp.xmp.Rating", 3);
    // An empty list still creates an entry, as the next check shows: its text is not null.
    wrapper.setExifIntList("Exif.Photo.SubjectArea", {});
    ASSERT_FALSE(wrapper.exifString("Exif.Photo.SubjectArea").isNull());
    EXPECT_FALSE(wrapper.writeIntoExiv2(path));
    EXPECT_EQ(RVTestEnvironment::readFile(path), bmp);
    // The empty entry went from the wrapper all the same.
    EXPECT_TRUE(wrapper.exifString("Exif.Photo.SubjectArea").isNull());

    QBuffer buffer;
    buffer.setData(bmp);
    EXPECT_FALSE(wrapper.writeIntoExiv2(&buffer));
    EXPECT_EQ(buffer.data(), bmp);
    // A failed write must close the buffer too. QBuffer ignores setData while it is open, so the
    // next step relies on this.
    EXPECT_FALSE(buffer.isOpen());

    const QByteArray unknown(8192, 'u');
    buffer.setData(unknown);
    EXPECT_FALSE(wrapper.writeIntoExiv2(&buffer));
    EXPECT_EQ(buffer.data(), unknown);

    // A missing target gives false and must not be created by the attempt.
    EXPECT_FALSE(wrapper.writeIntoExiv2(tree.path(QStringLiteral("missing.jpg"))));
    EXPECT_FALSE(QFile::exists(tree.path(QStringLiteral("missing.jpg"))));
}

TEST(RVExiv2WrapperWriteTest, BufferReceivesTheRewrittenImage)
{
    const QByteArray jpeg = RVStereoFixtures::jpeg(RVStereoFixtures::filled(QSize(32, 24), Qt::yellow));
    QBuffer buffer;
    buffer.setData(jpeg);
    // The caller has opened the buffer for reading only; saving must cope with that and leaves it
    // closed.
    buffer.open(QIODevice::ReadOnly);
    RVMetaData value;
    value.setTitle(QStringLiteral("Im Speicher"));
    ASSERT_TRUE(value.save(&buffer));
    EXPECT_FALSE(buffer.isOpen());
    // The name only supplies a suffix, as the picture itself comes from the buffer.
    EXPECT_EQ(RVMetaData(QFileInfo(QStringLiteral("x.jpg")), buffer.data()).title(), QStringLiteral("Im Speicher"));
    // The rewritten bytes must still decode as a picture, not just carry the title.
    EXPECT_EQ(QImage::fromData(buffer.data()).size(), QSize(32, 24));
}

// Exists only to make the inherited seam setter callable from a test; no object of it is created.
struct WriteSeam : RVExiv2Wrapper
{
    using RVExiv2Wrapper::setBeforeWriteSeam;
};

// Whatever exiv2 throws while writing, the write reports false and the file stays.
TEST(RVExiv2WrapperWriteTest, UnknownExceptionGivesFalse)
{
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("Nikon_D70.jpg"));
    const QByteArray original = RVTestEnvironment::readFile(path);
    RVMetaData value {QFileInfo(path)};
    value.setAdobeRating(5);
    // A standard exception and not one of exiv2's own, so it must end up in the handler for
    // unknown exceptions.
    WriteSeam::setBeforeWriteSeam([] { throw std::runtime_error("kaputt"); });
    RVMessageCapture capture;
    const bool saved = value.save(QFileInfo(path));
    // The seam is set on the class and not on an object, so left in place it would make later
    // writes in this process throw as well. The result is kept in a variable so that the seam is
    // cleared before the checks.
    WriteSeam::setBeforeWriteSeam(nullptr);
    EXPECT_FALSE(saved);
    EXPECT_EQ(RVTestEnvironment::readFile(path), original);
    EXPECT_EQ(capture.count(QStringLiteral("catched unknown exception image=")), 1);
}

} // namespace
