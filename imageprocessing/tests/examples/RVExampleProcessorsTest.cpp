/*
 * Exercises the example processors: a greyscale that works row by row, a Gaussian blur in two
 * passes, and a composer whose result is both blurred and grey. Signals are counted exactly, since
 * the number and numbering of progress steps follow from the image's height and width. The blur's
 * filter is also checked directly, because its integer weights and truncation explain the small
 * losses expected in uniform images.
 */
#include "imageprocessing/examples/RVImageProcessorExampleComposer.h"
#include "imageprocessing/examples/RVImageProcessorExampleGauss.h"
#include "imageprocessing/examples/RVImageProcessorExampleGaussImpl.h"
#include "imageprocessing/examples/RVImageProcessorExampleGrayscale.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(RVExampleGrayscaleTest, GreyImagesComeBackWithoutSignals)
{
    QImage grey(10, 120, QImage::Format_RGB32);
    grey.fill(qRgb(90, 90, 90));
    RVImageProcessorExampleGrayscale processor(grey);
    QSignalSpy progress(&processor, &RVImageProcessor::progress);
    QSignalSpy finished(&processor, &RVImageProcessor::finished);
    // Equal cache keys mean that the result shares the source's data and no copy was made.
    EXPECT_EQ(processor.result().cacheKey(), grey.cacheKey());
    EXPECT_EQ(progress.count(), 0);
    EXPECT_EQ(finished.count(), 0);
}

TEST(RVExampleGrayscaleTest, GreyRowsWithProgressPausesAndCancel)
{
    QImage colour(3, 120, QImage::Format_ARGB32);
    colour.fill(qRgba(255, 0, 0, 10));
    RVImageProcessorExampleGrayscale processor(colour);
    QSignalSpy progress(&processor, &RVImageProcessor::progress);
    QSignalSpy finished(&processor, &RVImageProcessor::finished);
    QElapsedTimer timer;
    timer.start();
    const QImage grey = processor.result();
    // Pauses at rows 0, 50 and 100.
    EXPECT_GE(timer.elapsed(), 300);
    EXPECT_EQ(grey.format(), QImage::Format_RGB32);
    // Red 255 weighs 11 / 32, which gives 87; the source's alpha of 10 is gone from the RGB32
    // result.
    EXPECT_EQ(grey.pixel(1, 119), qRgb(87, 87, 87));
    ASSERT_EQ(progress.count(), 120);
    EXPECT_EQ(progress.at(119), (QList<QVariant> {QStringLiteral("Example"), QString(), 119, 119}));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());

    // The spies stay connected, so they are emptied to count the second run alone.
    progress.clear();
    finished.clear();
    QObject::connect(&processor, &RVImageProcessor::progress, [&](QString, QString, int theStep) {
        if (theStep == 2)
            processor.cancel();
    });
    // A cancel at step 2 leaves the reports 0, 1 and 2 and hands back the source in its own
    // format, not a half-grey image.
    EXPECT_EQ(processor.result(), colour);
    EXPECT_EQ(progress.count(), 3);
    // Only the cancel's own finished(false).
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
}

TEST(RVExampleGaussTest, FilterRadiusAndNormalisation)
{
    QVector<int> filter;
    double norm = 0.0;
    RVImageProcessorExampleGaussImpl::constructFilter(1.0, 3, filter, norm);
    // Radius 3 makes 2 × 3 + 1 taps with the peak at index 3. Weights are integers scaled by
    // 100000: exp(0) gives 100000 at the centre, and three sigmas out exp(-4.5) gives 1110.
    ASSERT_EQ(filter.size(), 7);
    EXPECT_EQ(filter[3], 100000);
    EXPECT_EQ(filter[0], int(std::exp(-4.5) * 100000));
    int sum = 0;
    for (int tap : filter)
        sum += tap;
    // The norm comes from the truncated weights, so it makes up for what the truncation took from
    // them.
    EXPECT_DOUBLE_EQ(norm, 1.0 / sum);

    // Braces are needed: with parentheses, the line would declare a function.
    RVImageProcessorExampleGaussImpl gauss {QImage()};
    gauss.setSigmaAndBoxSize(2.5, 0);
    // A box size of 0 lets sigma decide the radius; any other size, such as the 4 below, is taken
    // as the radius itself.
    EXPECT_EQ(gauss.radius(), 7);
    gauss.setSigmaAndBoxSize(2.5, 4);
    EXPECT_EQ(gauss.radius(), 4);
}

// Truncating the normalised sums lowers most channel values by one in each pass with sigma
// 1; with sigma 10 every value stays.
TEST(RVExampleGaussTest, UniformColoursThroughTheFilter)
{
    // A blur cannot change a uniform image except through rounding, so each row of the table shows
    // the arithmetic loss alone.
    struct Row
    {
        int value;
        // The value after both passes: 100 loses one in each and ends at 98, while 0 and 17 lose
        // nothing.
        int afterSigma1;
    };
    const Row table[] = {{100, 98}, {128, 126}, {200, 198}, {255, 253}, {0, 0}, {17, 17}};
    for (const Row &row : table) {
        QImage uniform(12, 9, QImage::Format_ARGB32);
        uniform.fill(qRgba(row.value, row.value, row.value, 80));
        RVImageProcessorExampleGauss gauss(uniform);
        const QImage blurred = gauss.result();
        // The source's alpha of 80 comes out opaque.
        EXPECT_EQ(blurred.pixel(5, 4), qRgb(row.afterSigma1, row.afterSigma1, row.afterSigma1)) << row.value;
        gauss.setSigmaAndBoxSize(10.0, 0);
        EXPECT_EQ(gauss.result().pixel(5, 4), qRgb(row.value, row.value, row.value)) << row.value;
    }
}

TEST(RVExampleGaussTest, ProgressRunsOverBothPasses)
{
    RVImageProcessorExampleGauss gauss(rvTestPicture(7, 5));
    QSignalSpy progress(&gauss, &RVImageProcessor::progress);
    QSignalSpy finished(&gauss, &RVImageProcessor::finished);
    gauss.result();
    // 5 rows and then 7 columns give 12 reports. The second pass starts again at the first one's
    // last step, so 4 appears twice and the steps end at 4 + 6 = 10.
    ASSERT_EQ(progress.count(), 12);
    EXPECT_EQ(progress.at(0).at(2).toInt(), 0);
    EXPECT_EQ(progress.at(4).at(2).toInt(), 4);
    EXPECT_EQ(progress.at(5).at(2).toInt(), 4);
    EXPECT_EQ(progress.at(11), (QList<QVariant> {QStringLiteral("ExampleGauss"), QString(), 10, 10}));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
}

TEST(RVExampleComposerTest, BlursThenGreys)
{
    QImage source(40, 30, QImage::Format_ARGB32);
    source.fill(qRgb(200, 20, 20));
    // The green dot must differ from the red in grey as well, or the last check on it would prove
    // nothing: 250 × 16 / 32 = 125 against 81 for the background.
    source.setPixel(20, 15, qRgb(0, 250, 0));
    RVImageProcessorExampleComposer composer(source);
    const QImage result = composer.result();
    ASSERT_EQ(result.size(), source.size());
    EXPECT_TRUE(result.allGray());
    // Both corners are far from the dot, so they show the plain background.
    EXPECT_EQ(result.pixel(0, 0), result.pixel(39, 29));
    EXPECT_NE(result.pixel(20, 15), result.pixel(0, 0));
    EXPECT_TRUE(composer.generatePreview(QSize(8, 8)).allGray());
}
