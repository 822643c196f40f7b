// The radial soft lens: sharp centre, a ramp to 60 % of half the width, the blurred ring
// as ImageMagick's command line blurs it, and previews with the softness scaled.
#include "imageprocessing/effects/distort/RVImageProcessorSoftLense.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "imageprocessing/tests/RVMagickCommandLine.h"
#include "testsupport/RVTestEnvironment.h"

#include <QStandardPaths>

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Black and white squares: the blur turns them into an even grey.
QImage checkerboard(int theWidth, int theHeight, int theSide)
{
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    for (int y = 0; y < theHeight; ++y) {
        for (int x = 0; x < theWidth; ++x)
            image.setPixel(x, y, (x / theSide + y / theSide) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return image;
}

} // namespace

TEST(RVSoftLenseTest, SharpCentreBlurredRingAndTheRampBetween)
{
    if (QStandardPaths::findExecutable(QStringLiteral("convert-im6.q16")).isEmpty())
        FAIL() << "convert-im6.q16 is missing: scripts/install-deps installs imagemagick-6.q16";
    const QImage source = checkerboard(1000, 600, 2);
    const QImage result = RVImageProcessorSoftLense(source).result();
    ASSERT_EQ(result.size(), source.size());
    EXPECT_EQ(result.pixel(500, 300), source.pixel(500, 300));

    const RVTestTree tree;
    const CliResult blurred = convert(source, {QStringLiteral("-blur"), QStringLiteral("15x10")}, tree);
    ASSERT_FALSE(blurred.image.isNull()) << qPrintable(blurred.error);
    // The ring from 60 % of the radius 500 outwards, without the painter's black outline
    // in the first row and column.
    double sum = 0;
    int pixels = 0;
    for (int y = 1; y < 600; y += 3) {
        for (int x = 1; x < 1000; x += 3) {
            if (std::hypot(x - 500.0, y - 300.0) < 302)
                continue;
            sum += std::abs(qRed(result.pixel(x, y)) - qRed(blurred.image.pixel(x, y)));
            ++pixels;
        }
    }
    EXPECT_LE(sum / pixels, 1.0);
    EXPECT_NEAR(qRed(result.pixel(100, 300)), qRed(blurred.image.pixel(100, 300)), 1);

    // Distance 150: half sharp, half blurred.
    const double half = (qRed(source.pixel(500, 150)) + qRed(blurred.image.pixel(500, 150))) / 2.0;
    EXPECT_NEAR(qRed(result.pixel(500, 150)), half, 6);
}

TEST(RVSoftLenseTest, PreviewScalesTheSoftness)
{
    // Squares of 2 pixels in the preview.
    const QImage source = checkerboard(1000, 600, 8);
    RVImageProcessorSoftLense lens(source);
    const QImage preview = lens.generatePreview(QSize(250, 250));
    ASSERT_EQ(preview.size(), QSize(250, 150));
    RVImageProcessorSoftLense softer(source.scaled(QSize(250, 250), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    softer.setLenseParameters(2);
    EXPECT_EQ(preview, softer.result());
    softer.setLenseParameters(3);
    EXPECT_NE(preview, softer.result());
}
