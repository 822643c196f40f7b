/*
 * Checks the charcoal effect on two levels: the edge convolution of the implementation class,
 * called directly through a small subclass, and whole runs started by result(). The convolution is
 * compared with a slow reference that adds up the full window for each pixel, then with pictures
 * whose edges can be worked out by hand. The whole runs look at the format and greyness of the
 * picture, at the progress and finished signals and at what a cancel leaves behind. The radius has
 * to be set before the call it is meant for, since the window side follows from it.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorCharcoal.h"
#include "imageprocessing/effects/artistic/RVImageProcessorCharcoalImpl.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

QImage greyBytes(int theWidth, int theHeight, uchar theValue)
{
    // The table maps each index to the grey of the same value, so an index can be read as a grey
    // level.
    QImage image(theWidth, theHeight, QImage::Format_Indexed8);
    QVector<QRgb> greys(256);
    for (int i = 0; i < 256; ++i)
        greys[i] = qRgb(i, i, i);
    image.setColorTable(greys);
    image.fill(theValue);
    return image;
}

// N² × pixel minus the full N x N window sum, edges clamped, limited to 0..255.
QImage referenceEdges(const QImage &theImage, int theRadius)
{
    // The side is odd so that the window has a centre pixel: radii below 4 give 3, 4 and 5 give 5,
    // 6 gives 7 and 100 gives 101.
    const int side = theRadius < 4 ? 3 : theRadius + (theRadius % 2 == 0 ? 1 : 0);
    const int half = (side - 1) / 2;
    // The copy supplies size and colour table. The sums read theImage, so pixels already written
    // do not feed into later windows.
    QImage result = theImage.copy();
    for (int y = 0; y < theImage.height(); ++y) {
        for (int x = 0; x < theImage.width(); ++x) {
            int window = 0;
            for (int dy = -half; dy <= half; ++dy) {
                for (int dx = -half; dx <= half; ++dx)
                    window += theImage.pixelIndex(std::clamp(x + dx, 0, theImage.width() - 1),
                                                  std::clamp(y + dy, 0, theImage.height() - 1));
            }
            // The product fits an int even for the largest side used here: 101 * 101 * 255 =
            // 2601255. A pixel darker than its window's mean goes negative and ends at 0.
            result.setPixel(x, y, uint(std::clamp(side * side * theImage.pixelIndex(x, y) - window, 0, 255)));
        }
    }
    return result;
}

class RVTestCharcoal : public RVImageProcessorCharcoal
{
public:
    using RVImageProcessorCharcoal::RVImageProcessorCharcoal;
    // Gives the tests the implementation object, so that convolute() can run without the other
    // steps of the effect.
    RVImageProcessorCharcoalImpl *impl() const { return implementation<RVImageProcessorCharcoalImpl>(); }
};

} // namespace

// The window sum carried along each row equals the full sum, also on images narrower than
// the half window.
TEST(RVCharcoalTest, RunningSumEqualsTheFullWindow)
{
    // The fixed seed repeats the same sizes, radii and pixels on each run, so a failing round can
    // be reproduced.
    QRandomGenerator random(37);
    for (int round = 0; round < 80; ++round) {
        const int width = 1 + int(random.bounded(40));
        const int height = 1 + int(random.bounded(12));
        // The first ten rounds take the radii 0 to 9 in order, which covers the change from side 3
        // to side 5 at radius 4. Later rounds draw from 0 to 100, where half the window can be 50
        // pixels on an image one pixel wide.
        const int radius = round < 10 ? round : int(random.bounded(101));
        QImage image = greyBytes(width, height, 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, random.bounded(256));
        }
        RVTestCharcoal charcoal;
        charcoal.setRadius(radius);
        EXPECT_EQ(charcoal.impl()->convolute(image), referenceEdges(image, radius))
            << width << " x " << height << ", radius " << radius;
    }
}

TEST(RVCharcoalTest, EdgesOfUniformAndLonePixels)
{
    RVTestCharcoal charcoal;
    // The default radius of 50 gives side 51, and 2601 * 170 minus a window sum of 2601 * 170 is
    // 0.
    const QImage uniform = charcoal.impl()->convolute(greyBytes(30, 20, 170));
    EXPECT_EQ(uniform, greyBytes(30, 20, 0));

    QImage lone = greyBytes(31, 21, 0);
    // The white pixel is off the border, so clamped coordinates never repeat it: its own value is
    // 2601 * 255 - 255, limited to 255, while a black pixel gets 0 minus a sum and stays 0.
    lone.setPixel(15, 10, 255);
    const QImage edges = charcoal.impl()->convolute(lone);
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 31; ++x)
            ASSERT_EQ(edges.pixelIndex(x, y), x == 15 && y == 10 ? 255 : 0) << x << ", " << y;
    }

    // The window side by radius: a dark pixel in white lights the N² - 1 pixels around it.
    for (const auto &[radius, side] : {std::pair(3, 3), std::pair(4, 5), std::pair(6, 7), std::pair(50, 51)}) {
        // The image is large enough for the widest window: side 51 reaches 25 pixels from the
        // centre at 30. A white pixel that sees the dark one gets N² * 255 - (N² - 1) * 255 = 255,
        // one that does not gets 0. Side 3 therefore lights 8 pixels and side 5 lights 24.
        QImage dark = greyBytes(61, 61, 255);
        dark.setPixel(30, 30, 0);
        charcoal.setRadius(radius);
        const QImage ring = charcoal.impl()->convolute(dark);
        int lit = 0;
        for (int y = 0; y < 61; ++y) {
            for (int x = 0; x < 61; ++x)
                lit += ring.pixelIndex(x, y) == 255 ? 1 : 0;
        }
        EXPECT_EQ(lit, side * side - 1) << radius;
    }
    // The expected values are half the radius, held between 1 and 5.
    for (const auto &[radius, sigma] :
         {std::pair(0.0, 1.0), std::pair(1.0, 1.0), std::pair(4.0, 2.0), std::pair(10.0, 5.0), std::pair(100.0, 5.0)})
        EXPECT_EQ(RVImageProcessorCharcoalImpl::blurSigma(radius), sigma) << radius;
}

TEST(RVCharcoalTest, DrawsAGreyPicture)
{
    RVImageProcessorCharcoal charcoal(rvTestPicture(60, 40, true));
    EXPECT_EQ(charcoal.parameterContainer().value(QStringLiteral("Radius")), QVariant(50));
    // The fraction is cut off, not rounded: 6.9 is stored as 6.
    charcoal.setRadius(6.9);
    EXPECT_EQ(charcoal.parameterContainer().value(QStringLiteral("Radius")), QVariant(6));
    // The spies must be connected before result(), because the signals are sent while that call
    // runs.
    QSignalSpy finished(&charcoal, &RVImageProcessor::finished);
    QSignalSpy progress(&charcoal, &RVImageProcessor::progress);
    const QImage result = charcoal.result();
    ASSERT_EQ(result.format(), QImage::Format_ARGB32);
    ASSERT_EQ(result.size(), QSize(60, 40));
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const QRgb p = result.pixel(x, y);
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qAlpha(p) == 255);
        }
    }
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    // The edge convolution reports each row.
    int rows = 0;
    // Argument 0 is the name of the step and argument 3 the last row number, 39 for 40 rows. The
    // count is a lower bound, so more reports of the same name and total do no harm.
    for (const QList<QVariant> &report : progress)
        rows += report.at(0).toString() == QLatin1String("Faltung") && report.at(3).toInt() == 39 ? 1 : 0;
    EXPECT_GE(rows, 40);
}

// A cancel in the grey step or in the rows of the edge convolution ends the run with the source.
TEST(RVCharcoalTest, ACancelReturnsTheSource)
{
    const QImage source = rvTestPicture(80, 60);
    // With 60 rows, report 1 falls into the grey step and report 70 is the tenth row of the edge
    // convolution.
    for (const int cancelAt : {1, 70}) {
        RVImageProcessorCharcoal charcoal(source);
        int reports = 0;
        QObject::connect(
            &charcoal, &RVImageProcessor::progress, &charcoal,
            [&] {
                // The direct connection runs this inside the emission, so the cancel is set before
                // the effect goes on to its next row.
                if (++reports == cancelAt)
                    charcoal.cancel();
            },
            Qt::DirectConnection);
        QSignalSpy finished(&charcoal, &RVImageProcessor::finished);
        EXPECT_EQ(charcoal.result(), source) << cancelAt;
        // The grey step runs to its end (60 rows); the edge rows stop at the next row.
        EXPECT_EQ(reports, std::max(cancelAt, 60)) << cancelAt;
        ASSERT_GE(finished.count(), 1);
        EXPECT_FALSE(finished.last().at(0).toBool());
        // The next run is whole again.
        QObject::disconnect(&charcoal, &RVImageProcessor::progress, &charcoal, nullptr);
        // A result that differs from the source shows that the earlier cancel did not stay set.
        EXPECT_NE(charcoal.result(), source);
    }
}

TEST(RVCharcoalTest, DegenerateSources)
{
    for (const QImage &image :
         {rvTestPicture(1, 1), rvTestPicture(3, 1), rvTestPicture(7, 5).convertToFormat(QImage::Format_Grayscale8),
          rvTestPicture(7, 5).convertToFormat(QImage::Format_RGB888),
          rvTestPicture(7, 5).convertToFormat(QImage::Format_RGB16)}) {
        // The radii reach from the smallest window, side 3, to side 101, far wider than these
        // images. The result has to be ARGB32 whatever the source format.
        for (const double radius : {0.0, 3.0, 100.0}) {
            RVImageProcessorCharcoal charcoal(image);
            charcoal.setRadius(radius);
            const QImage result = charcoal.result();
            EXPECT_EQ(result.size(), image.size());
            EXPECT_EQ(result.format(), QImage::Format_ARGB32);
        }
    }
}
