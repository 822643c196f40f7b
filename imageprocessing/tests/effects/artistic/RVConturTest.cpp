/*
 * Checks the strong and the weak contour effect, which draw dark lines on a light ground as an
 * indexed grey image. The helpers run a fresh processor on a source and compare the resulting
 * indices row by row with a hand-computed line. A grey step between two halves serves as the edge,
 * so the filter response and the resulting index can be worked out from the height of the step.
 * Names, previews and cancelling are tested on the processors themselves.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorStrongContur.h"
#include "imageprocessing/effects/artistic/RVImageProcessorWeakContur.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <gtest/gtest.h>

namespace {

QImage strong(const QImage &theSource)
{
    return RVImageProcessorStrongContur(theSource).result();
}

QImage weak(const QImage &theSource)
{
    return RVImageProcessorWeakContur(theSource).result();
}

/// theLeft in the left half, theRight in the right half.
QImage border(int theLeft, int theRight)
{
    // The step lies between columns 4 and 5, so a window three pixels wide crosses it at just
    // these two columns. The rows are all alike, so one expected row describes the whole image.
    QImage image(10, 6, QImage::Format_RGB32);
    image.fill(qRgb(theLeft, theLeft, theLeft));
    for (int y = 0; y < 6; ++y)
        for (int x = 5; x < 10; ++x)
            image.setPixel(x, y, qRgb(theRight, theRight, theRight));
    return image;
}

/// Each row of theImage's indices must be theRow.
void expectRows(const QImage &theImage, const QVector<int> &theRow)
{
    // These assertions leave this helper but not the calling test, which goes on with its next
    // check.
    ASSERT_EQ(theImage.format(), QImage::Format_Indexed8);
    ASSERT_EQ(theImage.width(), theRow.size());
    for (int y = 0; y < theImage.height(); ++y)
        for (int x = 0; x < theImage.width(); ++x)
            ASSERT_EQ(theImage.pixelIndex(x, y), theRow[x]) << x << "," << y;
}

} // namespace

TEST(RVConturTest, UniformGroundIs254)
{
    for (const QSize size : {QSize(1, 1), QSize(7, 5)}) {
        QImage uniform(size, QImage::Format_ARGB32);
        // No neighbour differs, so the edge e is 0 and 254 - 2e gives 254. The size 1 x 1 checks
        // that an image smaller than the filter window works too.
        uniform.fill(qRgba(30, 160, 90, 40));
        for (const QImage &result : {strong(uniform), weak(uniform)}) {
            expectRows(result, QVector<int>(size.width(), 254));
            EXPECT_EQ(result.size(), size);
            EXPECT_EQ(result.colorTable().size(), 256);
            EXPECT_EQ(result.color(254), qRgb(254, 254, 254));
        }
    }
}

// Edges up to 127 keep 254 - 2e; stronger ones stay black instead of wrapping into light
// bands (a black/white border used to come out 6 and 4).
TEST(RVConturTest, EdgesDarkenAndSaturateAtBlack)
{
    const QVector<int> ground(10, 254);
    QVector<int> line = ground;
    // A step of 255 gives a Sobel sum of 4 * 255 = 1020, far beyond the 127 at which the line is
    // already black.
    line[4] = line[5] = 0;
    expectRows(strong(border(0, 255)), line);
    expectRows(weak(border(0, 255)), line);
    // The falling step gives sums of the opposite sign and must draw the same line, as the amount
    // of the edge counts.
    expectRows(strong(border(255, 0)), line);
    // A step of 10: the horizontal Sobel gives 40, the Laplace 30.
    line[4] = line[5] = 254 - 80;
    expectRows(strong(border(0, 10)), line);
    line[4] = line[5] = 254 - 60;
    expectRows(weak(border(0, 10)), line);
    // A step of 40 gives a Sobel edge of 160, past the wrap.
    line[4] = line[5] = 0;
    // Without saturation 254 - 2 * 160 = -66 would be stored in a byte as 190, a light grey.
    expectRows(strong(border(0, 40)), line);
}

TEST(RVConturTest, NamesPropertiesAndPreviews)
{
    RVImageProcessorStrongContur strongEffect(rvTestPicture(40, 30));
    EXPECT_EQ(strongEffect.effectName(), QStringLiteral("Starke Konturen"));
    EXPECT_EQ(strongEffect.property("ToolTip").toString(), QStringLiteral("Kontur zeichnen, stark"));
    EXPECT_EQ(strongEffect.property("IconName").toString(), QStringLiteral("ico_strong_contur"));
    RVImageProcessorWeakContur weakEffect(rvTestPicture(40, 30));
    EXPECT_EQ(weakEffect.effectName(), QStringLiteral("Schwache Konturen"));
    EXPECT_EQ(weakEffect.property("ToolTip").toString(), QStringLiteral("Kontur zeichnen, schwach"));
    EXPECT_EQ(weakEffect.property("IconName").toString(), QStringLiteral("ico_weak_contur"));
    EXPECT_FALSE(weakEffect.parameterContainer().hasVisibleParameters());

    // Keeping the aspect ratio turns 40 x 30 into 20 x 15. A preview by size must equal the effect
    // run on the scaled source, one by rectangle the effect run on the cut-out, so pixels outside
    // the rectangle have no influence on its edges.
    const QImage scaled = rvTestPicture(40, 30).scaled(QSize(20, 20), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(strongEffect.generatePreview(QSize(20, 20)), strong(scaled));
    EXPECT_EQ(weakEffect.generatePreview(QRect(3, 4, 10, 10)), weak(rvTestPicture(40, 30).copy(3, 4, 10, 10)));
    EXPECT_TRUE(strong(QImage()).isNull());
}

TEST(RVConturTest, ACancelGivesTheSource)
{
    const QImage source = rvTestPicture(12, 9, true);
    RVImageProcessorStrongContur strongEffect(source);
    // The cancel comes before the run starts and must still be honoured by the next result().
    strongEffect.cancel();
    EXPECT_EQ(strongEffect.result(), source);
    // The run cleared the cancel: the next one works.
    EXPECT_EQ(strongEffect.result().format(), QImage::Format_Indexed8);
    RVImageProcessorWeakContur weakEffect(source);
    weakEffect.cancel();
    EXPECT_EQ(weakEffect.result(), source);
}
