/*
 * Compares greyscale, sepia and black-and-white results with exact colours or with properties that
 * must hold for each pixel. Greyscale is checked both as 32-bit pixels and as indices into a grey
 * palette. Sepia is checked at the ends of its strength range and in a preview, and
 * black-and-white for its number of colours and for a cancel in mid-run.
 */
#include "imageprocessing/effects/tone/RVImageProcessorBlackWhite.h"
#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"
#include "imageprocessing/effects/tone/RVImageProcessorSepia.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <QColor>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(RVGrayscaleTest, GreyValuesKeepAlpha)
{
    const QRgb colours[] = {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0),
                            qRgb(0, 0, 255),     qRgb(0, 0, 0),   0x80FF0000u};
    // The weights are 11, 16 and 5 out of 32, with the fraction dropped: red gives 255 × 11 / 32 =
    // 87 (0x57), green 127 (0x7F) and blue 39 (0x27). The last entry is the red again with alpha
    // 0x80, which must survive.
    const QRgb greys[] = {0xFFFFFFFFu, 0xFF575757u, 0xFF7F7F7Fu, 0xFF272727u, 0xFF000000u, 0x80575757u};
    QImage source(6, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 6; ++x)
        source.setPixel(x, 0, colours[x]);
    RVImageProcessorGrayscale grey(source);
    QSignalSpy progress(&grey, &RVImageProcessor::progress);
    const QImage result = grey.result();
    EXPECT_EQ(result.format(), QImage::Format_ARGB32);
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(result.pixel(x, 0), greys[x]) << x;
    ASSERT_EQ(progress.count(), 1);
    // In an image of one row, the current and the last step are both 0.
    EXPECT_EQ(progress.at(0), (QList<QVariant> {QStringLiteral("Graustufen"), QString(), 0, 0}));
}

TEST(RVGrayscaleTest, IndexedResultHasTheGreyPalette)
{
    const QImage source = rvTestPicture(16, 8, true);
    RVImageProcessorGrayscale grey(source);
    grey.setImageParamters(QImage::Format_Indexed8);
    const QImage result = grey.result();
    ASSERT_EQ(result.format(), QImage::Format_Indexed8);
    ASSERT_EQ(result.colorCount(), 256);
    // With grey i at entry i, a pixel's index is its grey value, which the loop below depends on.
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(result.color(i), qRgb(i, i, i)) << i;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb pixel = source.pixel(x, y);
            // The weights add up to 32, so shifting by 5 divides by their sum and the result stays
            // within 0 to 255. For (200, 100, 40) this is (2200 + 1600 + 200) >> 5 = 125.
            EXPECT_EQ(result.pixelIndex(x, y), (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5);
        }
    }
    // The preview keeps the format.
    EXPECT_EQ(grey.generatePreview(QSize(4, 4)).format(), QImage::Format_Indexed8);
}

TEST(RVSepiaTest, StrengthDrivesTheSaturation)
{
    const QImage source = rvTestPicture(20, 10, true);
    RVImageProcessorSepia sepia(source);
    EXPECT_EQ(sepia.parameterContainer().value(QStringLiteral("Strength")), QVariant(50));
    // Strength 0 means no saturation, so the three channels must be equal; alpha must come out
    // opaque.
    sepia.setStrength(0);
    QImage result = sepia.result();
    ASSERT_EQ(result.format(), QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const QRgb pixel = result.pixel(x, y);
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qAlpha(pixel) == 255);
        }
    }

    QImage white(2, 2, QImage::Format_ARGB32);
    white.fill(Qt::white);
    RVImageProcessorSepia strongest(white);
    strongest.setStrength(100);
    // White has the value 255, so the pixel shows the sepia hue 26 at full brightness. The
    // strongest saturation is 254, not 255.
    EXPECT_EQ(strongest.result().pixel(0, 0), QColor::fromHsv(26, 254, 255).rgb());
}

TEST(RVSepiaTest, PreviewUsesTheCurrentStrength)
{
    QImage white(400, 300, QImage::Format_ARGB32);
    white.fill(Qt::white);
    RVImageProcessorSepia sepia(white);
    sepia.setStrength(30);
    const QImage preview = sepia.generatePreview(QSize(40, 40));
    EXPECT_EQ(preview.size(), QSize(40, 30));
    // 30 percent of 255 is 76.5, and the expected saturation is 76 without the fraction. The
    // source is uniform, so scaling it down cannot change the colour.
    EXPECT_EQ(preview.pixel(5, 5), QColor::fromHsv(26, 76, 255).rgb());
}

TEST(RVBlackWhiteTest, AtMostTwoGreys)
{
    RVImageProcessorBlackWhite blackWhite(rvTestPicture(60, 40));
    // The effect adds no parameter of its own.
    EXPECT_EQ(blackWhite.parameterContainer().parameterNames(), QStringList {QStringLiteral("ImageProcessorEnabled")});
    const QImage result = blackWhite.result();
    ASSERT_EQ(result.size(), QSize(60, 40));
    QSet<QRgb> colours;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x)
            colours.insert(result.pixel(x, y));
    }
    EXPECT_LE(colours.size(), 2);
    // The lower bound keeps the loop over the colours from passing on an empty set.
    EXPECT_GE(colours.size(), 1);
    for (QRgb colour : colours)
        EXPECT_TRUE(qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour));
}

// Tone separation can be cancelled and leaves cancelling allowed on its signalizer.
TEST(RVBlackWhiteTest, ACancelGivesNull)
{
    RVImageProcessorBlackWhite blackWhite(rvTestPicture(300, 300));
    int reports = 0;
    QObject::connect(
        &blackWhite, &RVImageProcessor::progress, &blackWhite,
        [&] {
            // The direct connection runs this inside the emitting call, so the cancel arrives
            // while the image is being processed. Counting to exactly 1 leaves the second run
            // alone.
            if (++reports == 1)
                blackWhite.cancel();
        },
        Qt::DirectConnection);
    EXPECT_TRUE(blackWhite.result().isNull());
    // The next run is whole again.
    EXPECT_FALSE(blackWhite.result().isNull());
}
