// The photo mosaic: blocks, tiles cut from the centre of their photos, the progress total,
// and tile files that cannot be read.
#include "imageprocessing/effects/composite/RVImageProcessorPhotosInPhoto.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "imageprocessing/tests/effects/RVPixelEffectRows.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QString savedImage(const RVTestTree &theTree, const QString &theName, const QImage &theImage)
{
    const QString path = theTree.path(theName);
    EXPECT_TRUE(theImage.save(path)) << qPrintable(path);
    return path;
}

// A transparent source leaves the grey mosaic as it is under the hard-light blend.
const QImage theTransparentSource = rvFilledImage(100, 100, 0x00000000u);

/// theImage as a PNG whose header claims theWidth x theHeight, its checksum made to match,
/// as a hostile file would carry it.
QByteArray pngClaiming(const QImage &theImage, quint32 theWidth, quint32 theHeight)
{
    QByteArray png;
    QBuffer buffer(&png);
    theImage.save(&buffer, "PNG");
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), ..., CRC after 13 bytes.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(theWidth >> (24 - 8 * i));
        png[20 + i] = char(theHeight >> (24 - 8 * i));
    }
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= quint8(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

} // namespace

TEST(RVPhotosInPhotoTest, BlocksOfTwoTilesAndTheProgressTotal)
{
    const RVTestTree tree;
    // Red and blue turn into the greys 87 and 39.
    const QStringList files {savedImage(tree, QStringLiteral("red.png"), rvFilledImage(50, 50, qRgb(255, 0, 0))),
                             savedImage(tree, QStringLiteral("blue.png"), rvFilledImage(40, 70, qRgb(0, 0, 255)))};
    RVImageProcessorPhotosInPhoto effect(theTransparentSource);
    effect.setImageFileList(files);
    effect.setBlockSize(QSize(30, 30));
    QList<int> steps;
    QObject::connect(&effect, &RVImageProcessor::progress, [&](QString, QString, int theStep, int theTotal) {
        EXPECT_EQ(theTotal, 6);
        steps.append(theStep);
    });
    const QImage result = effect.result();
    EXPECT_EQ(steps, (QList<int> {1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(result.size(), QSize(100, 100));
    EXPECT_EQ(result.format(), QImage::Format_RGB32);
    // 4 x 4 blocks, the last row and column cut at the edge, each one tile.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const QRgb pixel = result.pixel(x, y);
            ASSERT_TRUE(pixel == qRgb(87, 87, 87) || pixel == qRgb(39, 39, 39)) << x << ", " << y;
            ASSERT_EQ(pixel, result.pixel(30 * (x / 30), 30 * (y / 30))) << x << ", " << y;
        }
    }
}

TEST(RVPhotosInPhotoTest, TilesShowTheCentreOfTheirPhoto)
{
    const RVTestTree tree;
    QImage stripes(60, 30, QImage::Format_RGB32);
    for (int x = 0; x < 60; ++x) {
        const QRgb colour = x < 15 ? qRgb(255, 0, 0) : x < 45 ? qRgb(0, 255, 0) : qRgb(0, 0, 255);
        for (int y = 0; y < 30; ++y)
            stripes.setPixel(x, y, colour);
    }
    RVImageProcessorPhotosInPhoto effect(theTransparentSource);
    effect.setImageFileList({savedImage(tree, QStringLiteral("stripes.png"), stripes)});
    effect.setBlockSize(QSize(30, 30));
    const QImage result = effect.result();
    // Only the green middle: grey (255 * 16) >> 5.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(result.pixel(x, y), qRgb(127, 127, 127)) << x << ", " << y;
    }
}

TEST(RVPhotosInPhotoTest, WithoutFilesOrBlockTheSourceStays)
{
    const QImage source = rvTestPicture(40, 30);
    RVImageProcessorPhotosInPhoto effect(source);
    EXPECT_EQ(effect.result(), source);
    effect.setImageFileList({RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg"))});
    EXPECT_EQ(effect.result(), source);
    for (const QSize block : {QSize(0, 5), QSize(5, 0), QSize(-3, -3)}) {
        effect.setBlockSize(block);
        EXPECT_EQ(effect.result(), source);
    }
    effect.setImageFileList({});
    effect.setBlockSize(QSize(4, 4));
    EXPECT_EQ(effect.result(), source);
}

// Broken, truncated, empty, non-image and missing files, and a large photo: no crash, and
// an unreadable tile is opaque black, never stale memory.
TEST(RVPhotosInPhotoTest, UnreadableAndLargeTileFiles)
{
    const RVTestTree tree;
    QStringList broken;
    const QDir invalid(RVTestEnvironment::photoPath(QStringLiteral("invalid")));
    for (const QString &name : invalid.entryList(QDir::Files))
        broken << tree.write(QStringLiteral("invalid/") + name, RVTestEnvironment::readFile(invalid.filePath(name)));
    ASSERT_FALSE(broken.isEmpty());
    broken << tree.write(QStringLiteral("corrupted.jpg"),
                         RVTestEnvironment::readFile(RVTestEnvironment::photoPath(QStringLiteral("corrupted.jpg"))));
    const QByteArray canon = RVTestEnvironment::readFile(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")));
    broken << tree.write(QStringLiteral("truncated.jpg"), canon.left(canon.size() / 3));
    broken << tree.write(QStringLiteral("text.jpg"), QByteArray("no picture at all\n"));
    broken << tree.write(QStringLiteral("empty.png"), QByteArray());
    broken << tree.path(QStringLiteral("missing.jpg")) << tree.path();

    const QImage source = rvTestPicture(90, 60, true);
    for (const QString &file : broken) {
        RVImageProcessorPhotosInPhoto effect(source);
        effect.setImageFileList({file});
        effect.setBlockSize(QSize(7, 9));
        const QImage result = effect.result();
        EXPECT_EQ(result.size(), source.size()) << qPrintable(file);
    }

    const QStringList unreadable {tree.write(QStringLiteral("text2.jpg"), QByteArray("GIF89a")),
                                  tree.path(QStringLiteral("missing.png"))};
    RVImageProcessorPhotosInPhoto black(theTransparentSource);
    black.setImageFileList(unreadable);
    black.setBlockSize(QSize(8, 8));
    const QImage result = black.result();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(result.pixel(x, y), 0xFF000000u) << x << ", " << y;
    }

    const QString large = savedImage(tree, QStringLiteral("large.jpg"), rvTestPicture(3000, 2000));
    RVImageProcessorPhotosInPhoto big(source);
    big.setImageFileList({large, broken.first()});
    big.setBlockSize(QSize(20, 20));
    EXPECT_EQ(big.result().size(), source.size());
}

// A tile path that became a pipe gives a black tile at once instead of waiting for a writer;
// a real photo among the tiles still shows.
TEST(RVPhotosInPhotoTest, APipeAsTileFileDoesNotBlock)
{
    const RVTestWatchdog watchdog(60);
    const RVTestTree tree;
    const QString pipe = tree.path(QStringLiteral("tile.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    RVImageProcessorPhotosInPhoto black(theTransparentSource);
    black.setImageFileList({pipe});
    black.setBlockSize(QSize(8, 8));
    const QImage result = black.result();
    ASSERT_EQ(result.size(), theTransparentSource.size());
    EXPECT_EQ(result.pixel(50, 50), 0xFF000000u);

    RVImageProcessorPhotosInPhoto mixed(theTransparentSource);
    mixed.setImageFileList({RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")), pipe});
    mixed.setBlockSize(QSize(10, 10));
    const QImage tiles = mixed.result();
    QSet<QRgb> colours;
    for (int y = 0; y < 100; y += 3)
        colours.insert(tiles.pixel(5, y));
    EXPECT_GT(colours.size(), 2);
}

// A tile whose header claims more pixels than any camera makes is never decoded: its block
// stays black, and the run stays small and quick.
TEST(RVPhotosInPhotoTest, ATileClaimingTooManyPixelsIsNotRead)
{
    const RVTestWatchdog watchdog(60);
    const RVTestTree tree;
    const QString huge =
        tree.write(QStringLiteral("huge.png"), pngClaiming(rvFilledImage(64, 64, qRgb(255, 0, 0)), 14000, 14000));
    ASSERT_EQ(QImageReader(huge).size(), QSize(14000, 14000));
    RVImageProcessorPhotosInPhoto effect(theTransparentSource);
    effect.setImageFileList({huge});
    effect.setBlockSize(QSize(8, 8));
    const QImage result = effect.result();
    ASSERT_EQ(result.size(), theTransparentSource.size());
    EXPECT_EQ(result.pixel(50, 50), 0xFF000000u);
}

TEST(RVPhotosInPhotoTest, PreviewsUseTheFilesAndTheScaledBlock)
{
    const RVTestTree tree;
    RVImageProcessorPhotosInPhoto effect(rvFilledImage(800, 800, 0x00000000u));
    effect.setImageFileList({savedImage(tree, QStringLiteral("red.png"), rvFilledImage(10, 10, qRgb(255, 0, 0))),
                             savedImage(tree, QStringLiteral("blue.png"), rvFilledImage(10, 10, qRgb(0, 0, 255)))});
    effect.setBlockSize(QSize(80, 40));
    const QImage preview = effect.generatePreview(QSize(400, 400));
    ASSERT_EQ(preview.size(), QSize(400, 400));
    QSet<QRgb> colours;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            colours.insert(preview.pixel(x, y));
            // Blocks of 40 x 20 at half the size.
            ASSERT_EQ(preview.pixel(x, y), preview.pixel(40 * (x / 40), 20 * (y / 20))) << x << ", " << y;
        }
    }
    EXPECT_EQ(colours, (QSet<QRgb> {qRgb(87, 87, 87), qRgb(39, 39, 39)}));
    EXPECT_EQ(effect.generatePreview(QRect(0, 0, 100, 50)).size(), QSize(100, 50));
}
