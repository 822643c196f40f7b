/*
 * Checks how images are turned and mirrored by orientation code, from small cases to large ones. A
 * 3 x 2 image with numbered pixels is compared with a table written by hand, random images with a
 * reference built on Qt's transforms, and camera photos with each other. The remaining tests cover
 * pixel formats, null input and failed allocations. The allocation seam is static state that
 * outlives a call, so the test that arms it also resets it at its end.
 */
#include "imageloader/loader/RVImageRotator.h"

#include "testsupport/RVImageOrientationReference.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QImageReader>

#include <gtest/gtest.h>
#include <random>

namespace {

// Pixel values 1 to 6 in rows: 1 2 3 / 4 5 6.
QImage threeByTwo()
{
    // Each value sits in the low byte, the blue channel, under full alpha: pixel (2, 1) gets 1 * 3
    // + 2 + 1 = 6. rows() reads that byte back.
    QImage image(3, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, 0xFF000000u | uint(y * 3 + x + 1));
    }
    return image;
}

// The image's pixels as rows of their low bytes, for example "12 34".
QString rows(const QImage &theImage)
{
    // Numbers within a row are joined without a separator, so the text is unambiguous only for
    // values of one digit, as threeByTwo() makes them.
    QStringList lines;
    for (int y = 0; y < theImage.height(); ++y) {
        QString line;
        for (int x = 0; x < theImage.width(); ++x)
            line += QString::number(theImage.pixel(x, y) & 0xFF);
        lines << line;
    }
    return lines.join(QLatin1Char(' '));
}

TEST(RVImageRotatorTest, EveryOrientationOnAThreeByTwoImage)
{
    struct Row
    {
        int orientation;
        const char *pixels;
    };
    // Code 6 turns clockwise: the left column read upwards, 4 then 1, becomes the top row "41".
    // Code 5 swaps rows and columns, so the left column read downwards gives "14". Codes 0 and 9
    // lie outside the EXIF range of 1 to 8 and leave the image as it is.
    const Row table[] = {{0, "123 456"},  {1, "123 456"},  {2, "321 654"},  {3, "654 321"},  {4, "456 123"},
                         {5, "14 25 36"}, {6, "41 52 63"}, {7, "63 52 41"}, {8, "36 25 14"}, {9, "123 456"}};
    const QImage source = threeByTwo();
    for (const Row &row : table) {
        const QImage turned = RVImageRotator::rotate(source, RVImageOrientation(row.orientation));
        EXPECT_EQ(rows(turned), QString::fromUtf8(row.pixels)) << "orientation " << row.orientation;
        EXPECT_EQ(turned.format(), QImage::Format_ARGB32) << "orientation " << row.orientation;
    }
    // Equal cache keys mean that both QImage objects share the same data, so the source came back
    // without a copy. Comparing pixels could not show that.
    EXPECT_EQ(RVImageRotator::rotate(source, RVImageOrientation(0)).cacheKey(), source.cacheKey());
    EXPECT_EQ(RVImageRotator::rotate(source, RVImageOrientation(-2)).cacheKey(), source.cacheKey());
    // The named operations must agree with the table: clockwise with code 6, counter-clockwise
    // with 8, the horizontal mirror with 2 and the vertical one with 4.
    EXPECT_EQ(rows(RVImageRotator::rotateCW(source)), QStringLiteral("41 52 63"));
    EXPECT_EQ(rows(RVImageRotator::rotateCCW(source)), QStringLiteral("36 25 14"));
    EXPECT_EQ(rows(RVImageRotator::mirrorHorizontal(source)), QStringLiteral("321 654"));
    EXPECT_EQ(rows(RVImageRotator::mirrorVertical(source)), QStringLiteral("456 123"));
}

TEST(RVImageRotatorTest, NormalisationOfFormats)
{
    QImage indexed(3, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(40, 50, 60)});
    indexed.fill(1);
    // Nothing is turned for the normal orientation, so the palette format survives. A real turn
    // converts to RGB32 first, as the next check shows.
    EXPECT_EQ(RVImageRotator::rotate(indexed, IMAGE_ORIENTATION_NORMAL).format(), QImage::Format_Indexed8);
    const QImage turned = RVImageRotator::rotate(indexed, IMAGE_ORIENTATION_ROTATE_90_CW);
    EXPECT_EQ(turned.format(), QImage::Format_RGB32);
    EXPECT_EQ(turned.size(), QSize(2, 3));
    // After the turn (1, 2) is the bottom right corner of the 2 x 3 image. Its colour must be
    // palette entry 1, the index the image was filled with, and not the index itself.
    EXPECT_EQ(turned.pixel(1, 2), qRgb(40, 50, 60));

    // A fully transparent source is the hardest case for the conversion: the result has to be
    // opaque all the same.
    QImage premultiplied(2, 2, QImage::Format_ARGB32_Premultiplied);
    premultiplied.fill(qRgba(0, 0, 0, 0));
    const QImage flat = RVImageRotator::normalizeRGB32(premultiplied);
    EXPECT_EQ(flat.format(), QImage::Format_RGB32);
    EXPECT_EQ(qAlpha(flat.pixel(0, 0)), 255);

    const QImage argb = threeByTwo();
    // ARGB32 passes through the normalisation untouched, alpha included, and even shares its data
    // with the source.
    EXPECT_EQ(RVImageRotator::normalizeRGB32(argb).cacheKey(), argb.cacheKey());
}

TEST(RVImageRotatorTest, NullInputGivesNullWithoutWarnings)
{
    // Null input has to be told apart from a failed allocation, which also ends in a null image
    // but logs messages.
    RVMessageCapture capture;
    for (int orientation = 2; orientation <= 8; ++orientation)
        EXPECT_TRUE(RVImageRotator::rotate(QImage(), RVImageOrientation(orientation)).isNull());
    EXPECT_TRUE(RVImageRotator::rotateCW(QImage()).isNull());
    EXPECT_TRUE(RVImageRotator::rotateCCW(QImage()).isNull());
    EXPECT_TRUE(RVImageRotator::mirrorHorizontal(QImage()).isNull());
    EXPECT_TRUE(RVImageRotator::normalizeRGB32(QImage()).isNull());
    EXPECT_TRUE(capture.messages().isEmpty());
}

// The generator is passed by reference so that each call continues the sequence; a copy would give
// every image the same values. The distribution covers all of uint, so alpha is random too.
QImage randomImage(std::mt19937 &theRandom, const QSize &theSize, QImage::Format theFormat)
{
    std::uniform_int_distribution<uint> any;
    QImage image(theSize, QImage::Format_ARGB32);
    for (int y = 0; y < theSize.height(); ++y) {
        for (int x = 0; x < theSize.width(); ++x)
            image.setPixel(x, y, any(theRandom));
    }
    // Colours lost in the reduction to a palette do no harm to the comparison, because the rotator
    // and the reference both start from the converted image.
    if (theFormat == QImage::Format_Indexed8)
        return image.convertToFormat(theFormat, Qt::ThresholdDither | Qt::AvoidDither);
    return image.convertToFormat(theFormat);
}

TEST(RVImageRotatorTest, MatchesQtsTransformsOverSizesAndFormats)
{
    // The fixed seed repeats the same images in each run, so a failure can be reproduced.
    std::mt19937 random(30);
    // The formats differ in row layout as well as in depth: QImage pads rows to four bytes, so an
    // RGB888 row of width 1 has three bytes of pixel and one of padding.
    const QImage::Format formats[] = {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_Indexed8,
                                      QImage::Format_RGB888};
    // Small sizes include single rows, single columns and squares, where mistakes at the edges or
    // swapped sides show up.
    for (int width = 1; width <= 9; ++width) {
        for (int height = 1; height <= 7; ++height) {
            for (const QImage::Format format : formats) {
                const QImage source = randomImage(random, QSize(width, height), format);
                for (int orientation = 2; orientation <= 8; ++orientation) {
                    const QImage expected = RVImageOrientationReference::turned(source, orientation);
                    const QImage turned = RVImageRotator::rotate(source, RVImageOrientation(orientation));
                    ASSERT_EQ(turned.format(), expected.format());
                    // Format and size are asserted before the pixels, so the loops bounded by the
                    // turned image never read outside the expected one.
                    ASSERT_EQ(turned.size(), expected.size());
                    for (int y = 0; y < turned.height(); ++y) {
                        for (int x = 0; x < turned.width(); ++x)
                            ASSERT_EQ(turned.pixel(x, y), expected.pixel(x, y))
                                << width << "x" << height << " format " << format << " orientation " << orientation
                                << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

// Tiles of the 90-degree turns end inside the image on both axes.
TEST(RVImageRotatorTest, TurnsImagesLargerThanOneTile)
{
    std::mt19937 random(31);
    // Both sides are odd, so no even tile size divides either of them and the last tile on each
    // axis is cut short. Codes 5 to 8 are the ones that swap the sides, here to 45 x 77.
    const QImage source = randomImage(random, QSize(77, 45), QImage::Format_ARGB32);
    for (int orientation = 5; orientation <= 8; ++orientation)
        EXPECT_EQ(RVImageRotator::rotate(source, RVImageOrientation(orientation)),
                  RVImageOrientationReference::turned(source, orientation))
            << "orientation " << orientation;
}

// The mean difference per channel of two images reduced to 40 x 30 (or 30 x 40).
double meanDifference(const QImage &theFirst, const QImage &theSecond)
{
    // The first image alone picks the target shape, and the second is squeezed into it whatever
    // its own shape. Both therefore have the same size, and one pair of coordinates is valid in
    // each.
    const QSize size = theFirst.width() >= theFirst.height() ? QSize(40, 30) : QSize(30, 40);
    const QImage a = theFirst.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = theSecond.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // The divisor counts three channels per pixel. If red alone were off by 30 everywhere, the
    // result would be 10; the range is 0 to 255.
    return sum / (3.0 * size.width() * size.height());
}

QImage photo(const QString &theSet, int theOrientation)
{
    QImageReader reader(
        RVTestEnvironment::photoPath(QStringLiteral("orientation/%1_%2.jpg").arg(theSet).arg(theOrientation)));
    // The reader must hand over the pixels as stored. If it applied the orientation tag itself,
    // the rotator would turn the picture a second time.
    reader.setAutoTransform(false);
    return reader.read();
}

// Real camera files stored in each orientation: turned by the code in their name, 2 to 8
// show the same upright picture. Orientation 1 carries no colour profile, unlike the
// others, so it is only checked for its upright size here.
TEST(RVImageRotatorTest, RealPhotosComeOutUpright)
{
    for (const QString &set : {QStringLiteral("landscape"), QStringLiteral("portrait")}) {
        // Nine entries let the orientation code serve as the index; entry 0 stays a null image.
        QImage upright[9];
        for (int orientation = 1; orientation <= 8; ++orientation) {
            const QImage stored = photo(set, orientation);
            ASSERT_FALSE(stored.isNull()) << set.toStdString() << " " << orientation;
            upright[orientation] = RVImageRotator::rotate(stored, RVImageOrientation(orientation));
            // Entry 1 is filled in the first pass, so it is ready when the later codes are
            // compared with it.
            EXPECT_EQ(upright[orientation].size(), upright[1].size()) << set.toStdString() << " " << orientation;
        }
        // The right code lands within about one level of the others, a wrong one 30 and more away.
        for (int orientation = 3; orientation <= 8; ++orientation)
            EXPECT_LT(meanDifference(upright[orientation], upright[2]), 3.0) << set.toStdString() << " " << orientation;
        // The counter-check proves that the limit of 3.0 can tell a wrong turn from a right one.
        // The wrong code is the next one, and 8 wraps to 2 so that code 1 is never used. A wrong
        // turn may swap the sides, which meanDifference() evens out by scaling.
        for (int orientation = 2; orientation <= 8; ++orientation) {
            const RVImageOrientation wrong = RVImageOrientation(orientation == 8 ? 2 : orientation + 1);
            EXPECT_GT(meanDifference(RVImageRotator::rotate(photo(set, orientation), wrong), upright[2]), 20.0)
                << set.toStdString() << " " << orientation;
        }
    }
}

// The using declaration republishes the base class's allocation seam, so that the tests can call
// it through this class.
class RotatorWithSeam : public RVImageRotator
{
public:
    using RVImageRotator::failAllocationAfter;
};

// Every image the rotator makes may fail to be allocated: the normalised copy and the
// turned image. Each failure gives a null image with warnings, and the next call works.
TEST(RVImageRotatorTest, FailedAllocationInEachStepGivesANullImage)
{
    QImage indexed(5, 3, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3)});
    indexed.fill(0);
    struct Source
    {
        QImage image;
        int allocations;
    };
    // The count is the number of images that rotate() creates: ARGB32 needs only the turned image,
    // while Indexed8 first needs an RGB32 copy.
    const Source sources[] = {{threeByTwo(), 1}, {indexed, 2}};
    for (const Source &source : sources) {
        for (int orientation = 2; orientation <= 8; ++orientation) {
            // The value is the number of allocations that still succeed: for the indexed image 0
            // fails the normalised copy and 1 the turned image.
            for (int before = 0; before < source.allocations; ++before) {
                RVMessageCapture capture;
                RotatorWithSeam::failAllocationAfter(before);
                EXPECT_TRUE(RVImageRotator::rotate(source.image, RVImageOrientation(orientation)).isNull())
                    << "orientation " << orientation << " after " << before;
                // One report per failure: when the normalised copy fails, the turn that follows
                // must not report the null image again.
                EXPECT_EQ(capture.count(QStringLiteral("Fehler in RVImageRotator::")), 1);
                EXPECT_EQ(capture.count(QStringLiteral("Target Size : ")), 1);
                // The seam fails a single allocation and is then spent, so this call succeeds
                // without resetting it.
                EXPECT_FALSE(RVImageRotator::rotate(source.image, RVImageOrientation(orientation)).isNull());
            }
        }
    }
    RVMessageCapture capture;
    RotatorWithSeam::failAllocationAfter(0);
    EXPECT_TRUE(RVImageRotator::rotateCW(threeByTwo()).isNull());
    // The exact list fixes the order of the four messages. Turning 3 x 2 pixels asks for 2 x 3,
    // and the created size of 0 x 0 is that of a null image.
    EXPECT_EQ(capture.messages(),
              (QStringList {QStringLiteral("Fehler in RVImageRotator::rotateCW (const QImage & source)"),
                            QStringLiteral("Target Size : QSize(2, 3)"), QStringLiteral("Source Size : QSize(3, 2)"),
                            QStringLiteral("Size of created Target Image : QSize(0, 0)")}));
    // The seam's count belongs to the class and not to an object, so it is set back here for
    // whatever runs next.
    RotatorWithSeam::failAllocationAfter(-1);
}

} // namespace
