/*
 * Checks the mirrors, the scaling and the random row shift on pictures small enough to work out by
 * hand. Helpers turn an image into a list of blue bytes, or a pixel row into a string of digits,
 * so a failure shows which pixel went where. The shift draws from rand(), so the single-row test
 * first searches for a seed that gives the wanted draw. The other shift tests pin the signals and
 * the returned image when nothing moves or a run is cancelled.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorFlipHorizontal.h"
#include "imageprocessing/effects/geometry/RVImageProcessorFlipVertical.h"
#include "imageprocessing/effects/geometry/RVImageProcessorScale.h"
#include "imageprocessing/effects/geometry/RVImageProcessorShift.h"
#include "imageprocessing/effects/geometry/RVImageProcessorShiftImpl.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <QSignalSpy>

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Pixels 1 2 in the top row and 3 4 below, in the blue byte.
QImage twoByTwo()
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(0, 0, 1));
    image.setPixel(1, 0, qRgb(0, 0, 2));
    image.setPixel(0, 1, qRgb(0, 0, 3));
    image.setPixel(1, 1, qRgb(0, 0, 4));
    return image;
}

// The blue bytes, row by row.
QVector<int> blues(const QImage &theImage)
{
    QVector<int> values;
    for (int y = 0; y < theImage.height(); ++y) {
        for (int x = 0; x < theImage.width(); ++x)
            values << qBlue(theImage.pixel(x, y));
    }
    return values;
}

// A seed after which rand() gives a shift of theShift (of at most theMaximum) in the
// direction asked for.
unsigned seedFor(int theMaximum, int theShift, bool theRight)
{
    // The draws follow the order in which the shift uses rand(): distance first, then direction.
    // Swapping them would find seeds for a different shift. A maximum of 3 gives rand() % 4, so
    // distances from 0 to 3.
    for (unsigned seed = 1; seed < 100000; ++seed) {
        std::srand(seed);
        const int shift = std::rand() % (theMaximum + 1);
        const bool right = std::rand() % 2 == 1;
        if (shift == theShift && right == theRight)
            return seed;
    }
    // No seed matched; the search starts at 1, so 0 cannot be a hit.
    return 0;
}

// The row p0 .. p7 as pixel numbers after one shift.
QString shiftedRow(int theMaximum, int theShift, bool theRight)
{
    quint32 row[8];
    for (quint32 i = 0; i < 8; ++i)
        row[i] = i;
    // The search has already advanced rand(), so the seed must be set again right before the row
    // is shifted.
    std::srand(seedFor(theMaximum, theShift, theRight));
    RVImageProcessorShiftImpl::processScanLine(8, 4, theMaximum, reinterpret_cast<unsigned char *>(row));
    QString text;
    for (quint32 pixel : row)
        text += QString::number(pixel);
    return text;
}

} // namespace

TEST(RVMirrorScaleTest, MirrorsAndScale)
{
    // The horizontal flip swaps the rows, the vertical one the columns.
    EXPECT_EQ(blues(RVImageProcessorFlipHorizontal(twoByTwo()).result()), (QVector<int> {3, 4, 1, 2}));
    EXPECT_EQ(blues(RVImageProcessorFlipVertical(twoByTwo()).result()), (QVector<int> {2, 1, 4, 3}));

    RVImageProcessorScale scale(rvTestPicture(100, 60));
    EXPECT_EQ(scale.result(), rvTestPicture(100, 60));
    scale.setScaleParameters(0.5, 0.5);
    EXPECT_EQ(scale.result().size(), QSize(50, 30));
    scale.setScaleParameters(2.0, 2.0);
    // The preview follows the box and not the factor 2: 100 by 60 fits into 50 by 50 as 50 by 30.
    EXPECT_EQ(scale.generatePreview(QSize(50, 50)).size(), QSize(50, 30));
    EXPECT_EQ(scale.generatePreview(QRect(0, 0, 10, 10)).size(), QSize(10, 10));
}

TEST(RVMirrorScaleTest, ACancelDoesNotStopTheTransformation)
{
    RVImageProcessorFlipVertical mirror(twoByTwo());
    QSignalSpy finished(&mirror, &RVImageProcessor::finished);
    mirror.cancel();
    EXPECT_EQ(blues(mirror.result()), (QVector<int> {2, 1, 4, 3}));
    // One signal comes from cancel() itself, the other from the run that completes after it.
    EXPECT_EQ(finished.count(), 2);
}

TEST(RVShiftTest, OneRowShiftedBothWays)
{
    // The gap is filled with the edge pixel, 0 at the left or 7 at the right. A shift by the row's
    // width or more leaves nothing but that pixel.
    EXPECT_EQ(shiftedRow(3, 3, true), QStringLiteral("00001234"));
    EXPECT_EQ(shiftedRow(3, 3, false), QStringLiteral("34567777"));
    EXPECT_EQ(shiftedRow(100, 8, true), QStringLiteral("00000000"));
    EXPECT_EQ(shiftedRow(100, 50, false), QStringLiteral("77777777"));

    // Depth 1: no bytes per pixel, nothing moves.
    QImage mono(16, 2, QImage::Format_Mono);
    mono.fill(0);
    mono.setPixel(0, 0, 1);
    RVImageProcessorShift shift(mono);
    shift.setShiftValue(5);
    EXPECT_EQ(shift.result(), mono);
}

TEST(RVShiftTest, NoShiftStillReportsEveryRow)
{
    const QImage source = rvTestPicture(9, 5);
    RVImageProcessorShift shift(source);
    for (int largest : {0, -1}) {
        shift.setShiftValue(largest);
        // The spies are created anew in each round, so the counts cover one run.
        QSignalSpy progress(&shift, &RVImageProcessor::progress);
        QSignalSpy finished(&shift, &RVImageProcessor::finished);
        EXPECT_EQ(shift.result(), source) << largest;
        EXPECT_EQ(progress.count(), 5) << largest;
        ASSERT_EQ(finished.count(), 1) << largest;
        EXPECT_TRUE(finished.at(0).at(0).toBool()) << largest;
    }
}

TEST(RVShiftTest, ACancelReturnsTheUnshiftedSource)
{
    const QImage source = rvTestPicture(30, 20);
    RVImageProcessorShift shift(source);
    shift.setShiftValue(20);
    QSignalSpy finished(&shift, &RVImageProcessor::finished);
    int reports = 0;
    QObject::connect(&shift, &RVImageProcessor::progress, [&] {
        // The test for exactly 10 fires once, so the second run at the end is not cancelled and
        // does shift the rows.
        if (++reports == 10)
            shift.cancel();
    });
    EXPECT_EQ(shift.result(), source);
    EXPECT_EQ(reports, 10);
    // Only the cancel's own finished(false).
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_NE(shift.result(), source);
}
