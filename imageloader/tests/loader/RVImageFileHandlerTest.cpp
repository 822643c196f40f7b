/*
 * Saves images through the file handler and examines the written files, then checks its suffix
 * filters and directory listings. The saving tests let QImageReader and exiftool judge the output
 * or compare it byte for byte with a JPEG built in the test. The listing tests use files without
 * real image content, so only their names can decide.
 */
#include "imageloader/loader/RVImageFileHandler.h"

#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/tests/loader/RVLoaderFixtures.h"
#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QImageReader>

#include <gtest/gtest.h>

using namespace RVLoaderFixtures;
using namespace RVMetadataFixtures;

namespace {

// Starts from the metadata of a camera photo, so the result carries two marks to look for later:
// the camera model from the photo and the title set here.
RVMetaData titled(const QString &theTitle)
{
    RVMetaData metaData = RVImageLoader::instance()->copyMetaData(
        descriptorOf(RVTestEnvironment::photoPath(QStringLiteral("Nikon_D70.jpg"))));
    metaData.setTitle(theTitle);
    return metaData;
}

// ".png" in any case saves without metadata, every other suffix in its own format with it;
// the 8-bit JPEG drops the metadata whatever the suffix.
TEST(RVImageFileHandlerTest, TheSuffixChoosesFormatAndMetadata)
{
    RVTestTree tree;
    const QImage image = filled({40, 30}, qRgb(200, 100, 50));
    struct Row
    {
        QString name;
        bool force8Bit;
        QByteArray format;
        bool metaData;
    };
    // The last row asks for 8 bits under a ".tif" name and must yield a JPEG, which shows that the
    // flag outranks the suffix.
    const Row rows[] = {
        {QStringLiteral("photo.PNG"), false, "png", false},
        {QStringLiteral("photo.tif"), false, "tiff", true},
        {QStringLiteral("photo.jpg"), false, "jpeg", true},
        {QStringLiteral("eight.tif"), true, "jpeg", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        const QString path = tree.path(row.name);
        ASSERT_TRUE(
            RVImageFileHandler::saveQImage(image, QFileInfo(path), titled(QStringLiteral("Mit Titel")), row.force8Bit));
        // No format is given, so the reader finds it out itself; for "eight.tif" the content has
        // to win over the name.
        QImageReader reader(path, QByteArray());
        EXPECT_EQ(reader.format(), row.format);
        EXPECT_EQ(reader.size(), QSize(40, 30));
        const QJsonObject dump = exiftool(path);
        // The title was set by titled(), the model came with the photo; both must be there or
        // neither.
        EXPECT_EQ(dump.contains(QStringLiteral("XMP-dc:Title")), row.metaData);
        EXPECT_EQ(dump.contains(QStringLiteral("IFD0:Model")), row.metaData);
    }
    // Created after the loop so that only the calls on null images count. They must return false
    // without any message.
    RVMessageCapture capture(QtDebugMsg);
    EXPECT_FALSE(RVImageFileHandler::saveQImage(QImage(), QFileInfo(tree.path(QStringLiteral("null.jpg"))),
                                                RVMetaData(), false));
    EXPECT_FALSE(RVImageFileHandler::saveQImageAsPNG(QImage(), QFileInfo(tree.path(QStringLiteral("null.png")))));
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST(RVImageFileHandlerTest, EightBitJpegsComeFromAPaletteAtQuality75)
{
    RVTestTree tree;
    QImage image(64, 64, QImage::Format_RGB32);
    // Red and green together differ for every pixel, which makes 4096 colours. A palette holds
    // 256, so the conversion really has to reduce them.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    }
    // The name ends in ".png" on purpose: this method writes a JPEG without looking at the suffix.
    const QString path = tree.path(QStringLiteral("palette.png"));
    ASSERT_TRUE(RVImageFileHandler::save8BitJPG(QFileInfo(path), image));
    // The expected bytes are produced here with the same Qt encoder instead of being stored, so
    // the comparison holds whichever JPEG library Qt uses.
    QByteArray expected;
    QBuffer buffer(&expected);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(75);
    // The conversion to Indexed8 must come before the encoding, as the reduced colours shape the
    // bytes being compared.
    writer.write(image.convertToFormat(QImage::Format_Indexed8));
    EXPECT_EQ(RVTestEnvironment::readFile(path), expected);
}

TEST(RVImageFileHandlerTest, FiltersAreUpperCaseExtensions)
{
    // The two flags ask for images and videos; with neither set there is nothing to filter for.
    EXPECT_TRUE(RVImageFileHandler::fileExtensions(false, false).isEmpty());
    QStringList images = RVImageFileHandler::fileExtensions(true, false);
    EXPECT_TRUE(images.contains(QStringLiteral("*.JPG")));
    EXPECT_TRUE(images.contains(QStringLiteral("*.JPEG")));
    EXPECT_TRUE(images.contains(QStringLiteral("*.SVG")));
    for (const QString &filter : images) {
        EXPECT_TRUE(filter.startsWith(QLatin1String("*.")));
        EXPECT_EQ(filter, filter.toUpper());
    }
    // The return value is the number of entries removed, so 0 means the list had no duplicates.
    EXPECT_EQ(images.removeDuplicates(), 0);
    const QStringList videos = RVImageFileHandler::fileExtensions(false, true);
    EXPECT_TRUE(videos.contains(QStringLiteral("*.MP4")));
    EXPECT_TRUE(videos.contains(QStringLiteral("*.MTS")));
    EXPECT_FALSE(videos.contains(QStringLiteral("*.JPG")));
}

TEST(RVImageFileHandlerTest, ListsTheImagesOfATree)
{
    RVTestTree tree;
    // Seven files: four images, two videos and a text file, with suffixes in mixed case and on
    // three directory levels.
    for (const QString &name :
         {QStringLiteral("b.JPG"), QStringLiteral("a.png"), QStringLiteral("notes.txt"), QStringLiteral("sub/c.jpeg"),
          QStringLiteral("sub/deeper/d.Svg"), QStringLiteral("sub/clip.MP4"), QStringLiteral("e.mts")})
        tree.write(name, "x");
    const QDir dir(tree.path());
    // The second argument decides about subdirectories: without it, the images below "sub" are
    // left out.
    EXPECT_EQ(RVImageFileHandler::getImageFilesInDirectory(dir, false, true),
              QStringList({QStringLiteral("a.png"), QStringLiteral("b.JPG")}));
    EXPECT_EQ(RVImageFileHandler::getImageFilesInDirectory(dir, true, true),
              QStringList({QStringLiteral("a.png"), QStringLiteral("b.JPG"), QStringLiteral("sub/c.jpeg"),
                           QStringLiteral("sub/deeper/d.Svg")}));
    const QList<QFileInfo> infos = RVImageFileHandler::getImageFilesInDirectoryAsFileInfoList(dir, true, false);
    // Guards the access to index 2 below.
    ASSERT_EQ(infos.size(), 4);
    EXPECT_EQ(infos.at(2).absoluteFilePath(), tree.path(QStringLiteral("sub/c.jpeg")));
    // Four images plus two videos; "notes.txt" is the one left out.
    EXPECT_EQ(RVImageFileHandler::getSupportedFilesInDirectory(dir, true, true).size(), 6);
    EXPECT_EQ(RVImageFileHandler::getVideoFilesInDirectory(dir, true, true),
              QStringList({QStringLiteral("e.mts"), QStringLiteral("sub/clip.MP4")}));
    // A directory that does not exist gives an empty list.
    EXPECT_TRUE(
        RVImageFileHandler::getImageFilesInDirectory(QDir(tree.path(QStringLiteral("none"))), true, true).isEmpty());
}

} // namespace
