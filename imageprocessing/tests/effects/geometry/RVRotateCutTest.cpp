/*
 * Pins the geometry of turning and cropping: which source pixel lands where, how large the result
 * is and what fills the area outside the photo. Two helpers run a fresh processor for each call,
 * so no setting carries over between checks. Crops are compared with QImage::copy() on the same
 * source, and previews with a crop of the scaled photo. The last test fixes the names, properties
 * and parameter defaults that callers look up by string.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorCut.h"
#include "imageprocessing/effects/geometry/RVImageProcessorRotate.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <limits>

namespace {

QImage rotated(const QImage &theSource, double theDegrees)
{
    RVImageProcessorRotate rotate(theSource);
    rotate.setDegrees(theDegrees);
    return rotate.result();
}

QImage cut(const QImage &theSource, const QRectF &theRect)
{
    RVImageProcessorCut cutter(theSource);
    cutter.setRect(theRect);
    return cutter.result();
}

} // namespace

// Quarter turns move every pixel exactly; the first row after a turn is a column of the source.
TEST(RVRotateCutTest, QuarterTurnsMoveEveryPixel)
{
    const QImage source = rvTestPicture(400, 300, true);
    const QImage none = rotated(source, 0);
    EXPECT_EQ(none.size(), source.size());
    // QImage's comparison also covers the format, so the result is brought to the source's format
    // first.
    EXPECT_EQ(none.convertToFormat(QImage::Format_ARGB32), source);

    const QImage clockwise = rotated(source, 90).convertToFormat(QImage::Format_ARGB32);
    const QImage counter = rotated(source, -90).convertToFormat(QImage::Format_ARGB32);
    // Stops here on a wrong size, since the loops below read pixels by these dimensions.
    ASSERT_EQ(clockwise.size(), QSize(300, 400));
    ASSERT_EQ(counter.size(), QSize(300, 400));
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 300; ++x) {
            // Clockwise: row y is source column y read from bottom to top.
            ASSERT_EQ(clockwise.pixel(x, y), source.pixel(y, 299 - x)) << x << "," << y;
            // Counter-clockwise: row y is source column 399 - y read from top to bottom.
            ASSERT_EQ(counter.pixel(x, y), source.pixel(399 - y, x)) << x << "," << y;
        }
}

TEST(RVRotateCutTest, FortyFiveDegreesGivesTheBoundingBoxWithTransparentCorners)
{
    QImage square(100, 100, QImage::Format_ARGB32);
    square.fill(qRgb(200, 10, 10));
    const QImage turned = rotated(square, 45).convertToFormat(QImage::Format_ARGB32);
    // The diagonal of the square is 141.4 pixels; the tolerance leaves room for rounding the box
    // to whole pixels.
    EXPECT_NEAR(turned.width(), 100 * std::sqrt(2.0), 2);
    EXPECT_EQ(turned.width(), turned.height());
    // The turned square touches the box only near the middle of its sides, so the corners hold no
    // source pixel.
    EXPECT_EQ(qAlpha(turned.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(turned.pixel(turned.width() - 1, turned.height() - 1)), 0);
    EXPECT_EQ(turned.pixel(turned.width() / 2, turned.height() / 2), qRgb(200, 10, 10));
}

TEST(RVRotateCutTest, CropTruncatesEachNumberAndDoesNotClip)
{
    const QImage source = rvTestPicture(400, 300, true);
    // 10.7, 20.2, 100.9 and 50.5 become 10, 20, 100 and 50; rounding would give 11, 20, 101 and
    // 51.
    EXPECT_EQ(cut(source, QRectF(10.7, 20.2, 100.9, 50.5)), source.copy(QRect(10, 20, 100, 50)));
    // Without setRect() the photo comes back whole, whereas a rectangle with just one side of zero
    // gives a null image.
    EXPECT_EQ(RVImageProcessorCut(source).result(), source);
    EXPECT_TRUE(cut(source, QRectF(0, 0, 0, 50)).isNull());
    EXPECT_TRUE(cut(source, QRectF(5, 5, 40, 0)).isNull());
    // The rectangle spans columns 390 to 409 and rows 290 to 319, but the photo ends at 399 and
    // 299. Pixel (9, 9) is therefore the last one from the photo, and column 10 is already outside
    // and fully transparent.
    const QImage outside = cut(source, QRectF(390, 290, 20, 30));
    ASSERT_EQ(outside.size(), QSize(20, 30));
    EXPECT_EQ(outside.pixel(9, 9), source.pixel(399, 299));
    EXPECT_EQ(outside.pixel(10, 0), 0u);
    EXPECT_TRUE(cut(QImage(), QRectF(1, 1, 5, 5)).isNull());
}

// A rectangle of numbers no int holds (from a damaged project file) crops nothing.
TEST(RVRotateCutTest, ARectangleOfUnusableNumbersKeepsThePhoto)
{
    const QImage source = rvTestPicture(40, 30, true);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each rectangle has exactly one unusable number and three good ones, so a check that forgets
    // one of the four fields fails here. 1e20 and -1e12 are finite but beyond the range of int.
    for (const QRectF &rect : {QRectF(nan, 0, 10, 10), QRectF(0, 0, inf, 10), QRectF(0, -inf, 10, 10),
                               QRectF(0, 0, 10, nan), QRectF(1e20, 0, 10, 10), QRectF(0, 0, 10, -1e12)}) {
        SCOPED_TRACE(testing::Message() << rect.x() << " " << rect.y() << " " << rect.width() << " " << rect.height());
        EXPECT_EQ(cut(source, rect), source);
    }
}

TEST(RVRotateCutTest, PreviewsScaleTheCropRectangle)
{
    QImage source(4000, 3000, QImage::Format_ARGB32);
    source.fill(Qt::white);
    // A mark at the crop's corners shows where the preview cut.
    for (int y = 1000; y < 1010; ++y)
        for (int x = 1000; x < 1010; ++x)
            source.setPixel(x, y, qRgb(255, 0, 0));
    RVImageProcessorCut cutter(source);
    // The preview is a tenth of the photo's size, so the rectangle shrinks to (100, 100) with 200
    // by 100 pixels.
    cutter.setRect(QRectF(1000, 1000, 2000, 1000));
    const QImage preview = cutter.generatePreview(QSize(400, 300));
    ASSERT_EQ(preview.size(), QSize(200, 100));
    const QImage scaled = source.scaled(QSize(400, 300), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(preview, scaled.copy(100, 100, 200, 100));

    RVImageProcessorRotate rotate(rvTestPicture(40, 30));
    rotate.setDegrees(90);
    // Fitted into the box, the 40 by 30 photo measures 20 by 15, and the quarter turn swaps the
    // sides. The 10 by 4 region comes back as 4 by 10 for the same reason.
    EXPECT_EQ(rotate.generatePreview(QSize(20, 20)).size(), QSize(15, 20));
    EXPECT_EQ(rotate.generatePreview(QRect(0, 0, 10, 4)).size(), QSize(4, 10));
}

TEST(RVRotateCutTest, NamesPropertiesAndParameters)
{
    RVImageProcessorRotate rotate;
    EXPECT_EQ(rotate.effectName(), QStringLiteral("Rotieren"));
    // Property names are case-sensitive: this processor answers to toolTip, the cutter below to
    // ToolTip. The trailing space belongs to the expected text.
    EXPECT_EQ(rotate.property("toolTip").toString(), QStringLiteral("Aktuelles Foto rotieren "));
    EXPECT_FALSE(rotate.property("ToolTip").isValid());
    EXPECT_FALSE(rotate.property("IconName").isValid());
    EXPECT_EQ(rotate.parameterContainer().value(QStringLiteral("Degrees")).toInt(), 0);
    // The editor's counter-clockwise quarter turn lies outside the range and is kept.
    rotate.setDegrees(-90);
    EXPECT_EQ(rotate.parameterContainer().value(QStringLiteral("Degrees")).toDouble(), -90.0);

    RVImageProcessorCut cutter;
    EXPECT_EQ(cutter.effectName(), QStringLiteral("Ausschneiden"));
    EXPECT_EQ(cutter.property("ToolTip").toString(), QStringLiteral("Ausschneiden"));
    EXPECT_EQ(cutter.property("IconName").toString(), QStringLiteral("ico_cut"));
    EXPECT_EQ(cutter.parameterContainer().value(QStringLiteral("Rect")).toRectF(), QRectF());
    EXPECT_TRUE(cutter.parameterContainer().hasVisibleParameters());

    // Even a cutter without a photo reports the end of its run once.
    QSignalSpy finished(&cutter, &RVImageProcessor::finished);
    cutter.result();
    EXPECT_EQ(finished.count(), 1);
}
