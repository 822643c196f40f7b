/*
 * Runs the simple per-pixel effects on tiny images, mostly a single row, whose results can be
 * worked out by hand and compared exactly. The helpers build such a row either as Indexed8 with a
 * grey table, where an index equals its grey, or from ARGB colours converted to another format.
 * Each test passes these rows through an effect's result() or previews and reads single pixels
 * back, so the two storage forms are checked side by side. Further tests cover mismatched sizes,
 * null images, empty descriptions and the signals sent during a run.
 */
#include "imageprocessing/effects/composite/RVImageProcessorCombine.h"
#include "imageprocessing/effects/composite/RVImageProcessorTemplate.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustRGBIntensity.h"
#include "imageprocessing/effects/tone/RVImageProcessorIntensity.h"
#include "imageprocessing/effects/tone/RVImageProcessorInvert.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// One pixel per entry, and always the full table of 256 greys, so that an effect may produce any
// index and not just those in the source.
QImage greyIndexed(const QVector<uchar> &theIndices)
{
    QImage image(theIndices.size(), 1, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table << qRgb(i, i, i);
    // Has to come before the pixels: setPixel on an Indexed8 image takes an index and rejects one
    // that the table does not hold.
    image.setColorTable(table);
    for (int x = 0; x < theIndices.size(); ++x)
        image.setPixel(x, 0, theIndices[x]);
    return image;
}

// The row is written as ARGB32, where setPixel takes a colour, and converted only afterwards. A
// format without alpha therefore loses the alpha given here.
QImage oneRow(const QVector<QRgb> &thePixels, QImage::Format theFormat = QImage::Format_ARGB32)
{
    QImage image(thePixels.size(), 1, QImage::Format_ARGB32);
    for (int x = 0; x < thePixels.size(); ++x)
        image.setPixel(x, 0, thePixels[x]);
    return image.convertToFormat(theFormat);
}

// The setting is a percentage: 200 doubles every channel and 100 leaves it unchanged.
QImage adjusted(const QImage &theSource, double thePercent)
{
    RVImageProcessorAdjustRGBIntensity intensity(theSource);
    intensity.setIntensityParameters(thePercent);
    return intensity.result();
}

} // namespace

TEST(RVPixelBlocksTest, IntensityIsTheLargestChannel)
{
    const QImage source = oneRow({qRgb(10, 200, 30), qRgb(255, 0, 0), qRgb(0, 0, 0), qRgba(255, 255, 255, 0)});
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_RGB888}) {
        const QImage grey = RVImageProcessorIntensity(source.convertToFormat(format)).result();
        ASSERT_EQ(grey.format(), QImage::Format_Indexed8) << format;
        EXPECT_EQ(grey.colorTable(), greyIndexed({0}).colorTable());
        // The largest of (10, 200, 30) is 200, and pure red counts as full 255, unlike in a
        // weighted grey. The fourth pixel, the transparent one, is checked separately below.
        const int expected[] = {200, 255, 0};
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(grey.pixelIndex(x, 0), expected[x]) << format << " " << x;
    }
    // Alpha is not read: transparent white is white.
    EXPECT_EQ(RVImageProcessorIntensity(source).result().pixelIndex(3, 0), 255);
    // Indexed8 is read through its colours.
    QImage palette = greyIndexed({0, 1});
    // Index 1 now stands for a colour whose largest channel is 90. An effect that took the index
    // itself for the grey would give 1.
    palette.setColor(1, qRgb(3, 90, 7));
    EXPECT_EQ(RVImageProcessorIntensity(palette).result().pixelIndex(1, 0), 90);
}

// Each result is the root of the sum of both squares: 3 and 4 give 5, 0 and 7 give 7, and 255 with
// 255 would give about 361 and stops at 255.
TEST(RVPixelBlocksTest, CombineIsTheVectorLength)
{
    const QImage indices = RVImageProcessorCombine(greyIndexed({3, 255, 0}), greyIndexed({4, 255, 7})).result();
    ASSERT_EQ(indices.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indices.pixelIndex(0, 0), 5);
    EXPECT_EQ(indices.pixelIndex(1, 0), 255);
    EXPECT_EQ(indices.pixelIndex(2, 0), 7);

    const QImage colours =
        RVImageProcessorCombine(oneRow({qRgba(200, 3, 0, 90)}), oneRow({qRgba(200, 4, 9, 10)})).result();
    // Every colour channel is combined on its own: 200 with 200 is capped at 255, 3 with 4 gives
    // 5, 0 with 9 gives 9. Alpha is not combined but taken from the first image, 90.
    EXPECT_EQ(colours.pixel(0, 0), qRgba(255, 5, 9, 90));

    // Different formats meet in ARGB32: index 3 is the grey (3, 3, 3).
    const QImage mixed = RVImageProcessorCombine(greyIndexed({3}), oneRow({qRgb(4, 0, 4)})).result();
    ASSERT_EQ(mixed.format(), QImage::Format_ARGB32);
    EXPECT_EQ(mixed.pixel(0, 0), qRgb(5, 3, 5));
}

// A smaller second image would be read past its end.
TEST(RVPixelBlocksTest, CombineOfDifferentSizesIsNull)
{
    const QImage large = rvTestPicture(20, 10);
    EXPECT_TRUE(RVImageProcessorCombine(large, rvTestPicture(19, 10)).result().isNull());
    EXPECT_TRUE(RVImageProcessorCombine(large, rvTestPicture(20, 9)).result().isNull());
    EXPECT_TRUE(RVImageProcessorCombine(large, QImage()).result().isNull());
    EXPECT_TRUE(RVImageProcessorCombine().result().isNull());
    RVImageProcessorCombine combine(large, rvTestPicture(20, 10, true));
    EXPECT_EQ(combine.generatePreview(QRect(2, 2, 5, 5)).size(), QSize(5, 5));
    // The aspect ratio is kept, so 20 x 10 fits into the square as 10 x 5. Both sources have to be
    // reduced alike, or they would no longer match in size.
    EXPECT_EQ(combine.generatePreview(QSize(10, 10)).size(), QSize(10, 5));
}

// Values above 255 wrap around instead of stopping at white: 128 * 2 = 256 becomes 0, 200 * 2 =
// 400 becomes 144, and 255 * 2 = 510 becomes 254.
TEST(RVPixelBlocksTest, RGBIntensityKeepsTheLowEightBits)
{
    const QImage doubled = adjusted(greyIndexed({100, 128, 200, 255}), 200);
    const int expected[] = {200, 0, 144, 254};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(doubled.pixelIndex(x, 0), expected[x]) << x;
    // Half of 255 is 127.5, and the fraction is cut off.
    EXPECT_EQ(adjusted(greyIndexed({255}), 50).pixelIndex(0, 0), 127);
    EXPECT_EQ(adjusted(oneRow({qRgba(100, 128, 255, 77)}), 200).pixel(0, 0), qRgba(200, 0, 254, 77));
    const QImage picture = rvTestPicture(9, 7, true);
    EXPECT_EQ(adjusted(picture, 100), picture);
    // The preview starts from the factor 1.
    RVImageProcessorAdjustRGBIntensity intensity(picture);
    intensity.setIntensityParameters(200);
    EXPECT_EQ(intensity.generatePreview(QRect(0, 0, 4, 4)), picture.copy(0, 0, 4, 4));
}

TEST(RVPixelBlocksTest, BlocksAndTemplateHaveNoNameOrProperties)
{
    // Built without a picture, since only their names, properties and parameters are read.
    const std::unique_ptr<RVImageProcessor> blocks[] = {
        std::make_unique<RVImageProcessorIntensity>(), std::make_unique<RVImageProcessorInvert>(),
        std::make_unique<RVImageProcessorCombine>(), std::make_unique<RVImageProcessorAdjustRGBIntensity>(),
        std::make_unique<RVImageProcessorTemplate>()};
    for (const auto &block : blocks) {
        EXPECT_TRUE(block->effectName().isEmpty());
        EXPECT_TRUE(block->dynamicPropertyNames().isEmpty());
        EXPECT_FALSE(block->parameterContainer().hasVisibleParameters());
    }
}

TEST(RVPixelBlocksTest, TemplateGivesNullImages)
{
    RVImageProcessorTemplate effect(rvTestPicture(8, 8));
    QSignalSpy finished(&effect, &RVImageProcessor::finished);
    EXPECT_TRUE(effect.result().isNull());
    // The signal is sent even though there is no image, so a listener waiting for the end is not
    // left hanging.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(effect.generatePreview(QSize(4, 4)).isNull());
    EXPECT_TRUE(effect.generatePreview(QRect(0, 0, 4, 4)).isNull());
}

TEST(RVPixelBlocksTest, Invert)
{
    const QImage indices = RVImageProcessorInvert(greyIndexed({0, 100, 255})).result();
    ASSERT_EQ(indices.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indices.pixelIndex(0, 0), 255);
    EXPECT_EQ(indices.pixelIndex(1, 0), 155);
    EXPECT_EQ(indices.pixelIndex(2, 0), 0);
    EXPECT_EQ(indices.colorTable(), greyIndexed({0}).colorTable());

    const QImage colours = RVImageProcessorInvert(oneRow({qRgba(10, 20, 30, 128), qRgba(0, 0, 0, 0)})).result();
    // Each colour channel becomes 255 minus its value, but alpha is set to opaque rather than
    // inverted or kept, so even the fully transparent pixel comes out as solid white.
    EXPECT_EQ(colours.pixel(0, 0), qRgba(245, 235, 225, 255));
    EXPECT_EQ(colours.pixel(1, 0), qRgba(255, 255, 255, 255));

    // A narrow format is read through its ARGB32 form.
    const QImage narrow = RVImageProcessorInvert(oneRow({qRgb(10, 20, 30)}, QImage::Format_RGB888)).result();
    EXPECT_EQ(narrow.format(), QImage::Format_ARGB32);
    EXPECT_EQ(narrow.pixel(0, 0), qRgb(245, 235, 225));
    EXPECT_TRUE(RVImageProcessorInvert(QImage()).result().isNull());
}

// The charcoal effect shows the block's progress through applySubProcessor.
TEST(RVPixelBlocksTest, InvertReportsEachRow)
{
    RVImageProcessorInvert invert(rvTestPicture(4, 3));
    QStringList reports;
    QObject::connect(&invert, &RVImageProcessor::progress,
                     [&](QString theName, QString theStep, int theRow, int theTotal) {
                         reports << QStringLiteral("%1|%2|%3|%4").arg(theName, theStep).arg(theRow).arg(theTotal);
                     });
    invert.result();
    // The total is the index of the last row, not the number of rows: three rows report 0, 1 and 2
    // of 2, so the final report reaches the total. The gap between the bars is the empty step
    // name.
    EXPECT_EQ(reports, (QStringList {"Invertieren||0|2", "Invertieren||1|2", "Invertieren||2|2"}));
}
