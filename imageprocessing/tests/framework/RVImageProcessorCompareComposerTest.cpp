/*
 * Runs the comparison of two images and the composer that chains processors, both through the
 * public processor calls. A comparison takes one image in its constructor and the other through
 * setImageParameters(); result() must run before the error figures are read, because they come out
 * of that run. The composer feeds its source through the added processors in order and gives the
 * source back when it is empty or cancelled. Signal spies check what finished and progress report
 * on the way.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorFlipVertical.h"
#include "imageprocessing/effects/geometry/RVImageProcessorShift.h"
#include "imageprocessing/framework/RVImageProcessorCompare.h"
#include "imageprocessing/framework/RVImageProcessorComposer.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <limits>

namespace {
// The largest finite float held as a double, so the double error figures can be compared with it
// exactly.
const double theLargestFloat = 3.4028234663852886e38;
}

TEST(RVImageProcessorCompareTest, EqualImagesDifferNowhere)
{
    RVImageProcessorCompare compare(rvTestPicture(20, 10));
    compare.setImageParameters(rvTestPicture(20, 10));
    QSignalSpy finished(&compare, &RVImageProcessor::finished);
    const QImage difference = compare.result();
    EXPECT_EQ(difference.size(), QSize(20, 10));
    EXPECT_EQ(compare.absoluteError(), 0.0);
    EXPECT_EQ(compare.absoluteMeanError(), 0.0);
    EXPECT_EQ(compare.peakError(), 0.0);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());

    QImage changed = rvTestPicture(20, 10);
    changed.setPixel(3, 4, qRgb(255, 255, 255));
    changed.setPixel(5, 6, qRgb(0, 0, 0));
    compare.setImageParameters(changed);
    compare.result();
    // Two changed pixels give exactly 2.0: the absolute error counts differing pixels and does not
    // add up colour distances. The mean spreads those differences over the picture, so it stays
    // below the peak.
    EXPECT_EQ(compare.absoluteError(), 2.0);
    EXPECT_GT(compare.absoluteMeanError(), 0.0);
    EXPECT_GT(compare.peakError(), compare.absoluteMeanError());
}

TEST(RVImageProcessorCompareTest, DifferentSizesGiveRedAndTheLargestFloat)
{
    QImage source(100, 100, QImage::Format_ARGB32);
    source.fill(Qt::blue);
    // One extra row is enough to count as a different size; the result still takes the size of the
    // source.
    QImage second(100, 101, QImage::Format_ARGB32);
    second.fill(Qt::blue);
    RVImageProcessorCompare compare(source);
    compare.setImageParameters(second);
    const QImage result = compare.result();
    ASSERT_EQ(result.size(), QSize(100, 100));
    EXPECT_EQ(result.pixel(0, 0), QColor(Qt::red).rgba());
    EXPECT_EQ(result.pixel(99, 99), QColor(Qt::red).rgba());
    EXPECT_EQ(compare.absoluteError(), theLargestFloat);
    EXPECT_EQ(compare.absoluteMeanError(), theLargestFloat);
    EXPECT_EQ(compare.peakError(), theLargestFloat);
}

TEST(RVImageProcessorCompareTest, PreviewsLeaveTheErrorsAsTheyAre)
{
    RVImageProcessorCompare compare(rvTestPicture(40, 20));
    QImage second = rvTestPicture(40, 20);
    second.fill(Qt::black);
    compare.setImageParameters(second);
    compare.result();
    const double absolute = compare.absoluteError();
    ASSERT_GT(absolute, 0.0);
    // 40 x 20 fitted into 10 x 10 keeps its ratio and becomes 10 x 5, while the rectangle below
    // comes back at its own size.
    EXPECT_EQ(compare.generatePreview(QSize(10, 10)).size(), QSize(10, 5));
    EXPECT_EQ(compare.generatePreview(QRect(0, 0, 5, 5)).size(), QSize(5, 5));
    EXPECT_EQ(compare.absoluteError(), absolute);
}

TEST(RVImageProcessorComposerTest, EmptyComposerReturnsItsSource)
{
    RVImageProcessorComposer composer(rvTestPicture(5, 4));
    QSignalSpy finished(&composer, &RVImageProcessor::finished);
    EXPECT_EQ(composer.result(), rvTestPicture(5, 4));
    ASSERT_EQ(finished.count(), 1);
    // An empty composer still emits finished, but with false, where the comparison above ends with
    // true.
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_TRUE(composer.effectName().isEmpty());
}

TEST(RVImageProcessorComposerTest, ChainsItsProcessorsAndRunsAgainAfterACancel)
{
    const QImage source = rvTestPicture(6, 4);
    RVImageProcessorComposer composer(source);
    composer.addProcessor(new RVImageProcessorFlipVertical);
    auto *shift = new RVImageProcessorShift;
    // A shift of 0 leaves the pixels alone, so the chain must give exactly the mirrored source.
    shift->setShiftValue(0);
    composer.addProcessor(shift);
    // Qt's mirror gives premultiplied pixels.
    const QImage mirrored = source.mirrored(true, false).convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QSignalSpy progress(&composer, &RVImageProcessor::progress);
    EXPECT_EQ(composer.result(), mirrored);
    // The shift reports once per row, which gives 4 for this picture; the flip adds none.
    EXPECT_EQ(progress.count(), 4);

    // A cancel before the run ends it with the source; the next run is normal again.
    composer.cancel();
    EXPECT_EQ(composer.result(), source);
    progress.clear();
    EXPECT_EQ(composer.result(), mirrored);
    // One connection per step: the progress of a later run does not come twice.
    EXPECT_EQ(progress.count(), 4);
}

TEST(RVImageProcessorComposerTest, ACancelDuringAStepCancelsTheRunningProcessor)
{
    const QImage source = rvTestPicture(6, 40);
    RVImageProcessorComposer composer(source);
    auto *first = new RVImageProcessorShift;
    first->setShiftValue(0);
    composer.addProcessor(first);
    auto *second = new RVImageProcessorShift;
    composer.addProcessor(second);
    int reports = 0;
    // The lambda runs directly inside the emitting step, so the cancel arrives while a shift is
    // working. The first shift reports its 40 rows, and report 45 is then the fifth row of the
    // second.
    QObject::connect(&composer, &RVImageProcessor::progress, [&] {
        if (++reports == 45)
            composer.cancel();
    });
    EXPECT_EQ(composer.result(), source);
    // The second shift stopped at the row of the cancel.
    EXPECT_EQ(reports, 45);
}
