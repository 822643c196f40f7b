/*
 * Checks the contrast stretch against values worked out by hand from a ramp in which one pixel is
 * one percent of the image. The 32-bit and the indexed path are pinned separately because they
 * differ: the first rewrites pixels and sends no finished signal, the second rewrites the palette
 * and sends finished(false). They also disagree on an image of a single value, which turns white
 * in one and black in the other.
 */
#include "imageprocessing/effects/tone/RVImageProcessorContrastStretch.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Grey g sits at column g % 10 and row g / 10; the tests rely on this layout to find a value
// again.
QImage greyRamp()
{
    // 100 grey pixels with the values 0 to 99, one each.
    QImage image(10, 10, QImage::Format_ARGB32);
    for (int i = 0; i < 100; ++i)
        image.setPixel(i % 10, i / 10, qRgb(i, i, i));
    return image;
}

} // namespace

TEST(RVContrastStretchTest, StretchesBetweenTheOnePercentPoints)
{
    // t = 1.0: black point 1, white point 98; 50 becomes int(49 × 255 / 97) = 128.
    RVImageProcessorContrastStretch stretch(greyRamp());
    QSignalSpy finished(&stretch, &RVImageProcessor::finished);
    const QImage result = stretch.result();
    ASSERT_EQ(result.format(), QImage::Format_ARGB32);
    const auto value = [&](int theGrey) { return result.pixel(theGrey % 10, theGrey / 10); };
    EXPECT_EQ(value(0), qRgb(0, 0, 0));
    EXPECT_EQ(value(1), qRgb(0, 0, 0));
    // int(1 × 255 / 97) = int(2.63) = 2, so the fraction is dropped and not rounded up.
    EXPECT_EQ(value(2), qRgb(2, 2, 2));
    EXPECT_EQ(value(50), qRgb(128, 128, 128));
    EXPECT_EQ(value(98), qRgb(255, 255, 255));
    EXPECT_EQ(value(99), qRgb(255, 255, 255));
    EXPECT_EQ(finished.count(), 0);

    // The same stretch through the other formats the photos arrive in.
    for (const QImage::Format format : {QImage::Format_Grayscale8, QImage::Format_RGB888, QImage::Format_RGB32}) {
        // Red, green and blue are equal in the ramp, so these conversions lose nothing and the
        // results must match exactly.
        RVImageProcessorContrastStretch other(greyRamp().convertToFormat(format));
        EXPECT_EQ(other.result().convertToFormat(QImage::Format_ARGB32), result) << format;
    }
}

TEST(RVContrastStretchTest, UniformImagesAndHue)
{
    // A uniform value lies on both points: the 32-bit path makes it white, keeping hue and
    // saturation; alpha becomes opaque.
    QImage uniform(4, 4, QImage::Format_ARGB32);
    uniform.fill(qRgba(100, 50, 50, 128));
    const QImage result = RVImageProcessorContrastStretch(uniform).result();
    const QColor colour(result.pixel(2, 2));
    // The value rises from 100 to 255 while the reddish hue stays; the grey image below has no
    // saturation and so ends as pure white.
    EXPECT_EQ(colour.value(), 255);
    EXPECT_EQ(colour.hsvHue(), QColor(qRgb(100, 50, 50)).hsvHue());
    EXPECT_EQ(qAlpha(result.pixel(2, 2)), 255);
    QImage grey(4, 4, QImage::Format_RGB32);
    grey.fill(qRgb(100, 100, 100));
    EXPECT_EQ(RVImageProcessorContrastStretch(grey).result().pixel(0, 0), qRgb(255, 255, 255));
}

TEST(RVContrastStretchTest, IndexedSourcesGetANewPalette)
{
    // The indexed path tests the black point first: all at index 200 turns black.
    QImage indexed(6, 3, QImage::Format_Indexed8);
    // Entry i holds grey i, so an index can be read as its grey value.
    QVector<QRgb> greys(256);
    for (int i = 0; i < 256; ++i)
        greys[i] = qRgb(i, i, i);
    indexed.setColorTable(greys);
    indexed.fill(200);
    RVImageProcessorContrastStretch stretch(indexed);
    QSignalSpy finished(&stretch, &RVImageProcessor::finished);
    const QImage result = stretch.result();
    ASSERT_EQ(result.format(), QImage::Format_Indexed8);
    // The pixel keeps its index and only the colour behind it changes. Entry 201 lies above the
    // white point and is rewritten too, although no pixel uses it.
    EXPECT_EQ(result.pixelIndex(3, 1), 200);
    EXPECT_EQ(result.pixel(3, 1), qRgb(0, 0, 0));
    EXPECT_EQ(result.color(201), qRgb(255, 255, 255));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
}

TEST(RVContrastStretchTest, DegenerateSources)
{
    // One percent of 1, 3 or 20 pixels is less than a whole pixel, and the null image has none.
    // Only the size is promised here, not the format or the colours.
    for (const QImage &image : {QImage(), rvTestPicture(1, 1), rvTestPicture(3, 1),
                                rvTestPicture(5, 4).convertToFormat(QImage::Format_RGB16)}) {
        const QImage result = RVImageProcessorContrastStretch(image).result();
        EXPECT_EQ(result.size(), image.size());
    }
}
