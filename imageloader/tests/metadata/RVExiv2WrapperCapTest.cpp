/*
 * Checks how the metadata wrapper trims EXIF and XMP data too large for a JPEG segment, and that
 * PNG and TIFF files keep theirs whole. The tests size their input with exiv2's own encoders, so
 * that it lands on the limit and then just above it. The entries go through the wrapper into a
 * file and are read back from there, so the checks judge what reached the disk. Message captures
 * start right before the write that is expected to cut, which ties the messages to that write.
 */
#include "imageloader/metadata/RVExiv2Toolkit.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/tests/RVStereoFixtures.h"
#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace RVMetadataFixtures;

namespace {

using Entries = std::vector<std::pair<const char *, std::string>>;

// The measures the caps use, taken independently through exiv2's encoders.
long exifMeasure(const Entries &theEntries)
{
    Exiv2::ExifData data;
    for (const auto &entry : theEntries)
        data[entry.first] = entry.second;
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, data);
    // The measure is the encoded block plus 8 bytes, so a measure of 65534 means a block of 65526.
    return long(blob.size()) + 8;
}

long xmpMeasure(const Entries &theEntries)
{
    Exiv2::XmpData data;
    for (const auto &entry : theEntries)
        data[entry.first] = entry.second;
    std::string packet;
    // The encoder changes exiv2's namespace table, which the whole process shares, so the lock is
    // held until the function returns.
    const auto lock = RVExiv2Toolkit::lockXmp();
    Exiv2::XmpParser::encode(packet, data, Exiv2::XmpParser::useCompactFormat | Exiv2::XmpParser::omitAllFormatting);
    return long(packet.size());
}

// Three entries of 20,000 bytes and a description of theLength.
Entries exifEntries(int theLength)
{
    return {{"Exif.Image.ImageDescription", std::string(theLength, 'd')},
            {"Exif.Image.Artist", std::string(20000, 'a')},
            {"Exif.Image.Copyright", std::string(20000, 'c')},
            {"Exif.Image.Software", std::string(20000, 's')}};
}

// Writes the entries into a new file of the format and returns the keys read back.
QStringList writtenKeys(const Entries &theEntries, bool theXmp, const QString &theFile)
{
    RVExiv2Wrapper wrapper(theFile);
    for (const auto &entry : theEntries) {
        if (theXmp)
            wrapper.setXmpString(entry.first, QString::fromStdString(entry.second));
        else
            wrapper.setExifString(entry.first, QString::fromStdString(entry.second));
    }
    // A failed write gives a list of one text that is no key, so it cannot pass for the two, three
    // or four keys a test expects, nor for a single surviving key.
    if (!wrapper.writeIntoExiv2(theFile))
        return {QStringLiteral("not written")};
    QStringList keys;
    const auto entries = exiv2Entries(theFile);
    for (const auto &entry : theEntries) {
        const QString key = QString::fromLatin1(entry.first);
        // A key counts only when its value came back at full length. A missing key yields a
        // default entry with an empty value, which never matches, since the tests write no empty
        // strings.
        if (entries.value(key).second.size() == int(entry.second.size()))
            keys.append(key);
    }
    return keys;
}

// The name depends on the format alone, so a second JPG in the same tree is again capped.jpg.
QString newFile(const RVTestTree &theTree, const char *theFormat)
{
    QByteArray data;
    QBuffer buffer(&data);
    RVStereoFixtures::filled(QSize(16, 16), Qt::cyan).save(&buffer, theFormat);
    return theTree.write(QStringLiteral("capped.") + QString::fromLatin1(theFormat).toLower(), data);
}

// 65534 bytes pass whole; one more is cut, the last of the largest equal entries first.
TEST(RVExiv2WrapperCapTest, ExifBlockOfAJpegIsCutAbove65534Bytes)
{
    RVTestTree tree;
    // The three fixed entries take 60,000 bytes, and the start leaves 100 more for the block's own
    // structure: 65534 - 60100 = 5434. The loop can only lengthen the description, so a start that
    // is too high, or a step over the limit, is caught by the assertion.
    int length = 65534 - 60100;
    while (exifMeasure(exifEntries(length)) < 65534)
        ++length;
    ASSERT_EQ(exifMeasure(exifEntries(length)), 65534);
    EXPECT_EQ(writtenKeys(exifEntries(length), false, newFile(tree, "JPG")).size(), 4);

    ++length;
    // One more character need not move the measure, because values are padded to an even length.
    // The loop goes on until the block has really grown.
    while (exifMeasure(exifEntries(length)) == 65534)
        ++length;
    RVMessageCapture capture;
    EXPECT_EQ(writtenKeys(exifEntries(length), false, newFile(tree, "JPG")),
              QStringList({QStringLiteral("Exif.Image.ImageDescription"), QStringLiteral("Exif.Image.Artist"),
                           QStringLiteral("Exif.Image.Copyright")}));
    EXPECT_EQ(
        capture.messages(),
        QStringList {QStringLiteral("RVMetaDataImpl::makeSureExifDataIsLessThan64k exifData is to large. Deleting "
                                    "the exifData keyExif.Image.Software")});
}

TEST(RVExiv2WrapperCapTest, ProfileEntryGoesFirst)
{
    RVTestTree tree;
    RVExiv2Wrapper wrapper;
    // These entries hold 65,000 bytes and fit by themselves; the profile pushes them over. At
    // 10,000 bytes it is smaller than three of the others, so a cut by size alone would have taken
    // one of those instead.
    for (const auto &entry : exifEntries(5000))
        wrapper.setExifString(entry.first, QString::fromStdString(entry.second));
    // 10,000 bytes, each read from its number.
    wrapper.setExifString("Exif.Image.InterColorProfile", QStringLiteral("7 ").repeated(10000).trimmed());
    const QString path = newFile(tree, "JPG");
    RVMessageCapture capture;
    ASSERT_TRUE(wrapper.writeIntoExiv2(path));
    const auto entries = exiv2Entries(path);
    EXPECT_FALSE(entries.contains(QStringLiteral("Exif.Image.InterColorProfile")));
    for (const auto &entry : exifEntries(5000))
        EXPECT_TRUE(entries.contains(QString::fromLatin1(entry.first))) << entry.first;
    EXPECT_EQ(capture.count(QStringLiteral("Deleting the exifData keyExif.Image.InterColorProfile")), 1);
    EXPECT_EQ(capture.messages().size(), 1);
}

// XMP has no priority list: the largest entry goes, whatever its key. The packet shares
// its segment with a 29-byte header, so 65504 bytes is its limit; exiv2 refuses to write
// a larger one.
TEST(RVExiv2WrapperCapTest, XmpPacketOfAJpegIsCutAbove65504Bytes)
{
    RVTestTree tree;
    const auto entries = [](int theLength) {
        return Entries {{"Xmp.xmp.Label", std::string(30000, 'l')}, {"Xmp.dc.source", std::string(theLength, 's')}};
    };
    // Each further character adds one byte to the packet, so the length follows from a single
    // measurement. If one character measured 30,400, the length would be 35,105, and 30,400 +
    // 35,104 is 65504. It also ends up above the label's 30,000, which makes the source the
    // largest entry.
    const int length = 1 + 65504 - int(xmpMeasure(entries(1)));
    ASSERT_EQ(xmpMeasure(entries(length)), 65504);
    EXPECT_EQ(writtenKeys(entries(length), true, newFile(tree, "JPG")).size(), 2);
    ASSERT_EQ(xmpMeasure(entries(length + 1)), 65505);
    RVMessageCapture capture;
    EXPECT_EQ(writtenKeys(entries(length + 1), true, newFile(tree, "JPG")),
              QStringList {QStringLiteral("Xmp.xmp.Label")});
    EXPECT_EQ(capture.count(QStringLiteral("Deleting the xmpData keyXmp.dc.source")), 1);
}

// The segment limit belongs to JPEG: TIFF and PNG take large blocks whole.
TEST(RVExiv2WrapperCapTest, TiffAndPngAreNotCut)
{
    RVTestTree tree;
    const Entries xmp {{"Xmp.dc.source", std::string(70000, 's')}, {"Xmp.xmp.Label", std::string(30000, 'l')}};
    EXPECT_EQ(writtenKeys(xmp, true, newFile(tree, "PNG")).size(), 2);
    EXPECT_EQ(writtenKeys(xmp, true, tree.copyPhoto(QStringLiteral("tiff/Arbitro.tiff"))).size(), 2);
    // The four values come to 70,000 bytes, above the 65534 at which a JPEG would lose one.
    EXPECT_EQ(writtenKeys(exifEntries(10000), false, tree.copyPhoto(QStringLiteral("tiff/Arbitro.tiff"))).size(), 4);
}

} // namespace
