/*
 * Checks the convolution kernels, the image operations built on them and the edge statistics.
 * Small pictures with known edges give exact pixel values, while random pictures are compared with
 * a plain colour Sobel written out here. Both Sobel statistics stop early when their sum passes a
 * limit, and then log the row and average over the rows reached; captured messages confirm this.
 * An object holds one kernel at a time, chosen by its constructor or a configure method. Further
 * tests tie each configuration number to its operation and cover sizes too small to convolve.
 */
#include "imageprocessing/helpers/RVConvolution.h"

#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "testsupport/RVMessageCapture.h"

#include <QRandomGenerator>

#include <functional>
#include <gtest/gtest.h>

namespace {

// Black on the left half, white on the right: the step lies between columns 2 and 3.
QImage stepEdge()
{
    QImage image(6, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, x < 3 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    return image;
}

// The same seed gives the same picture, so a failure can be repeated. Alpha is forced to 255,
// which leaves only the colour channels random.
QImage randomImage(int theWidth, int theHeight, quint32 theSeed)
{
    QRandomGenerator random(theSeed);
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    for (int y = 0; y < theHeight; ++y) {
        for (int x = 0; x < theWidth; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    }
    return image;
}

// The colour Sobel statistic as written out, pixel by pixel, without the early stop.
qint64 referenceColorSobelSum(const QImage &theImage, int theDivisor, qint64 *theW, qint64 *theH)
{
    const int width = theImage.width();
    const int height = theImage.height();
    // The divisor shrinks the examined window, which stays centred in the picture. It must not be
    // 0 here.
    const int w = qRound(double(width) / theDivisor);
    const int h = qRound(double(height) / theDivisor);
    *theW = w;
    *theH = h;
    qint64 sum = 0;
    // The window starts one pixel inside the centred area and runs over h - 20 rows. A height of
    // 48 gives rows 1 to 28 with divisor 1; with divisor 2, h is 24 and rows 13 to 16 remain. At h
    // = 20 or less the loop does not run.
    for (int y = (height - h) / 2 + 1; y < (height - h) / 2 + 1 + h - 20; ++y) {
        for (int x = (width - w) / 2 + 1; x < (width - w) / 2 + 1 + w - 20; ++x) {
            // Red, green and blue are treated separately and their energies added; alpha takes no
            // part.
            for (const int shift : {16, 8, 0}) {
                const auto c = [&](int dx, int dy) { return int((theImage.pixel(x + dx, y + dy) >> shift) & 0xFF); };
                const qint64 gx = (c(-1, -1) + 2 * c(-1, 0) + c(-1, 1)) - (c(1, -1) + 2 * c(1, 0) + c(1, 1));
                const qint64 gy = (c(-1, -1) + 2 * c(0, -1) + c(1, -1)) - (c(-1, 1) + 2 * c(0, 1) + c(1, 1));
                // The gradient reaches at most 4 * 255 = 1020, and 1020 * 1020 / 16 = 65025, which
                // is 255 squared. The integer division drops the remainder, so its place in the
                // formula affects the sum.
                const qint64 ex = gx * gx / 16;
                const qint64 ey = gy * gy / 16;
                // The energies are squared once more, so one pixel can add up to 6 * 65025 * 65025
                // over three channels and two directions. That needs 64 bits.
                sum += ex * ex + ey * ey;
            }
        }
    }
    return sum;
}

unsigned referenceColorSobel(const QImage &theImage, int theDivisor)
{
    qint64 w = 0;
    qint64 h = 0;
    const qint64 sum = referenceColorSobelSum(theImage, theDivisor, &w, &h);
    // Divides by the full w and h, although only (w - 20) * (h - 20) pixels were added. Neither
    // may be 0.
    return unsigned(sum / w / h);
}

// Lowers the early-stop limit of the colour statistic for one test.
class RVLimitedConvolution : public RVConvolution
{
public:
    explicit RVLimitedConvolution(qint64 theLimit)
        : RVConvolution(SobelCombined)
    {
        setColorSobelLimit(theLimit);
    }
    // Sets the limit back when the object leaves its scope, which also happens when a failed
    // ASSERT ends the test early.
    ~RVLimitedConvolution() { setColorSobelLimit(1000000000000000000LL); }
};

} // namespace

TEST(RVConvolutionTest, StepEdgeGivesTheFullSobelResponse)
{
    RVConvolution convolution(RVConvolution::GreySobelV);
    // 8 is the sum of the absolute Sobel coefficients, 1 + 2 + 1 on either side.
    EXPECT_EQ(convolution.totalWeight(), 8);
    const QImage result = convolution.convolute(stepEdge());
    ASSERT_EQ(result.size(), QSize(6, 5));
    ASSERT_EQ(result.format(), QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y) {
        // 1020 / 4 next to the step, nothing elsewhere; the outer columns repeat their
        // neighbours.
        const int expected[] = {0, 0, 255, 255, 0, 0};
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(result.pixel(x, y), qRgb(expected[x], expected[x], expected[x])) << x << ", " << y;
    }
    // The combined Sobel: sqrt(255² + 0) on both sides of the step.
    RVConvolution sobel(RVConvolution::SobelCombined);
    EXPECT_EQ(qRed(sobel.convolute(stepEdge()).pixel(2, 2)), 255);
}

TEST(RVConvolutionTest, InvertDoublesTheDistanceToWhite)
{
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 127, 200, 77));
    image.setPixel(1, 0, qRgba(0, 128, 255, 255));
    const QImage inverted = RVConvolution(RVConvolution::SobelCombined).invert(image);
    // Twice the distance to white, taken modulo 256: 10 gives 2 * 245 = 490, so 234; 127 gives
    // 256, so 0; 200 gives 110. Alpha 77 is kept.
    EXPECT_EQ(inverted.pixel(0, 0), qRgba(234, 0, 110, 77));
    EXPECT_EQ(inverted.pixel(1, 0), qRgba(254, 254, 0, 255));
}

TEST(RVConvolutionTest, UniformImagesHaveNoEdges)
{
    QImage uniform(40, 30, QImage::Format_RGB32);
    uniform.fill(qRgb(90, 140, 30));
    RVConvolution convolution(RVConvolution::SobelCombined);
    // With equal neighbours the positive and negative halves of the kernel cancel, so the sums are
    // exactly 0 for whole and reduced windows.
    EXPECT_EQ(convolution.averageSobel(uniform, 1), 0u);
    EXPECT_EQ(convolution.averageColorSobel(uniform, 1), 0u);
    EXPECT_EQ(convolution.averageColorSobel(uniform, 2), 0u);
    const QImage edges = RVConvolution(RVConvolution::GreySobelH).convolute(uniform);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(edges.pixel(x, y), qRgb(0, 0, 0));
    }
}

TEST(RVConvolutionTest, ColorSobelMatchesThePlainReference)
{
    RVConvolution convolution(RVConvolution::SobelCombined);
    for (const QSize size : {QSize(64, 48), QSize(33, 71), QSize(21, 21), QSize(300, 200)}) {
        // The seed is built from the size, so each size has its own repeatable picture.
        const QImage image = randomImage(size.width(), size.height(), quint32(size.width() * 1000 + size.height()));
        for (int n : {1, 2, 3}) {
            // Windows of 20 pixels or less have nothing to sum and are left to the next test. 64 x
            // 48 runs with 1 and 2, but not with 3, where the height becomes 16.
            if (qRound(double(size.height()) / n) <= 20 || qRound(double(size.width()) / n) <= 20)
                continue;
            EXPECT_EQ(convolution.averageColorSobel(image, n), referenceColorSobel(image, n))
                << size.width() << " x " << size.height() << " / " << n;
        }
        // RGB32 reads the same channels.
        EXPECT_EQ(convolution.averageColorSobel(image.convertToFormat(QImage::Format_RGB32), 1),
                  referenceColorSobel(image, 1));
    }
}

TEST(RVConvolutionTest, ColorSobelWindowStopsTwentyPixelsShort)
{
    RVConvolution convolution(RVConvolution::SobelCombined);
    // 20 pixels visit nothing, 21 one row (or column).
    EXPECT_EQ(convolution.averageColorSobel(randomImage(50, 20, 1), 1), 0u);
    EXPECT_EQ(convolution.averageColorSobel(randomImage(20, 50, 2), 1), 0u);
    // A height of 21 leaves exactly one row to visit. The picture turned on its side follows, so
    // that a mix-up of width and height would show.
    const QImage tall = randomImage(50, 21, 3);
    const QImage wide = randomImage(21, 50, 4);
    EXPECT_GT(convolution.averageColorSobel(tall, 1), 0u);
    EXPECT_EQ(convolution.averageColorSobel(tall, 1), referenceColorSobel(tall, 1));
    EXPECT_EQ(convolution.averageColorSobel(wide, 1), referenceColorSobel(wide, 1));
}

TEST(RVConvolutionTest, SixtyFourBitFallbackStopsAtTheLimit)
{
    const QImage image = randomImage(80, 60, 7);
    qint64 w = 0;
    qint64 h = 0;
    // The full sum comes from the reference, which has no limit, so half of it is sure to be
    // crossed before the window ends.
    const qint64 total = referenceColorSobelSum(image, 1, &w, &h);
    // A limit of half the sum: the pass stops within the rows, after the pixel that crosses it.
    const RVLimitedConvolution convolution(total / 2);
    RVMessageCapture capture;
    const unsigned value = convolution.averageColorSobel(image, 1);
    ASSERT_EQ(capture.count(QStringLiteral("Sobel sprengt Integerbereich64, fallback used Zeile")), 1);
    // The message ends with the row number, which is read from behind the last space. The window
    // has 60 - 20 = 40 rows, so the bounds below place the stop after the first row and before the
    // last.
    const int row = capture.messages().first().section(QLatin1Char(' '), -1).toInt();
    EXPECT_GT(row, 1);
    EXPECT_LT(row, 40);
    // The sum at the stop lies between the sums of the rows before and the row itself.
    const qint64 low = total / 2 / w / row;
    EXPECT_GE(qint64(value), low);
    // The sum can pass the limit by at most one pixel's contribution, the 6 * 65025 * 65025 of the
    // reference. The LL is needed because 65025 squared already exceeds 32 bits.
    EXPECT_LE(qint64(value), (total / 2 + 6LL * 65025 * 65025) / w / row);
}

TEST(RVConvolutionTest, GreySobelFallsBackOnStripes)
{
    // Vertical stripes two pixels wide: every interior pixel has gx = ±1020, energy 65025,
    // so the 32-bit sum passes 2,000,000,000 at pixel 30,758, in row 156 of 198.
    QImage stripes(200, 200, QImage::Format_RGB32);
    // Columns x - 1 and x + 1 are two apart and the stripes two wide, so one is black and the
    // other white at each interior x.
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x)
            stripes.setPixel(x, y, (x / 2) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    RVMessageCapture capture;
    const unsigned value = RVConvolution(RVConvolution::SobelCombined).averageSobel(stripes, 1);
    ASSERT_EQ(capture.messages(),
              QStringList {QStringLiteral("Sobel sprengt Integerbereich, fallback used Zeile 156")});
    // The sum at the stop is 30758 * 65025 = 2,000,038,950. Divided by the width 200 and the 156
    // rows reached, it gives 64,103.
    EXPECT_EQ(value, 30758u * 65025u / 200u / 156u);
}

TEST(RVConvolutionTest, DispatchFollowsTheConfiguration)
{
    const QImage image = rvTestPicture(23, 17, true);
    using Expected = std::function<QImage(RVConvolution &)>;
    // Builds the expected call for a kernel. The member pointer is captured by value, because as a
    // parameter it is gone when the returned function runs; the image outlives the table and is
    // captured by reference.
    const auto grey = [&](void (RVConvolution::*theConfigure)()) {
        return Expected([&, theConfigure](RVConvolution &c) {
            (c.*theConfigure)();
            return c.convoluteBW(image);
        });
    };
    const auto colour = [&](void (RVConvolution::*theConfigure)()) {
        return Expected([&, theConfigure](RVConvolution &c) {
            (c.*theConfigure)();
            return c.convoluteColor(image);
        });
    };
    // The position in this table is the configuration number, so the order of the entries must
    // follow the numbering. Numbers 1 and 2 invert their result, and 0 and 11 expect the same
    // picture.
    const Expected expected[] = {
        colour(&RVConvolution::configureSobelH),
        [&](RVConvolution &c) {
            c.configureLaplace();
            return c.invert(c.convoluteBW(image));
        },
        [&](RVConvolution &c) { return c.invert(c.sobelCombined(image)); },
        [&](RVConvolution &c) { return c.sobelCombined(image); },
        grey(&RVConvolution::configureSobelV),
        grey(&RVConvolution::configureSobelH),
        colour(&RVConvolution::configureEdgeEnhance),
        grey(&RVConvolution::configureEmboss),
        colour(&RVConvolution::configureSharpen),
        colour(&RVConvolution::configureSoften),
        grey(&RVConvolution::configureLaplace),
        colour(&RVConvolution::configureSobelH),
    };
    for (int type = 0; type < 12; ++type) {
        RVConvolution convolution {RVConvolution::convolutionConfiguration(type)};
        // A new reference for each number keeps the kernel configured for one from reaching the
        // next.
        RVConvolution reference(RVConvolution::SobelCombined);
        const QImage result = convolution.convolute(image);
        EXPECT_EQ(result, expected[type](reference)) << type;
        EXPECT_EQ(result.format(), QImage::Format_ARGB32) << type;
    }
    // The weights of the kernels.
    RVConvolution c(RVConvolution::SobelCombined);
    const std::pair<void (RVConvolution::*)(), int> weights[] = {
        {&RVConvolution::configureSobelV, 8},    {&RVConvolution::configureSobelH, 8},
        {&RVConvolution::configureLaplace, 255}, {&RVConvolution::configureSoften, 16},
        {&RVConvolution::configureSharpen, 96},  {&RVConvolution::configureEdgeEnhance, 128},
        {&RVConvolution::configureEmboss, 5}};
    // One object is configured again and again, so each configure method must replace the weight
    // of the one before.
    for (const auto &[configure, weight] : weights) {
        (c.*configure)();
        EXPECT_EQ(c.totalWeight(), weight);
    }
}

TEST(RVConvolutionTest, ColourConvolutionKeepsHueAndGreys)
{
    QImage image(5, 5, QImage::Format_ARGB32);
    image.fill(qRgba(200, 40, 40, 180));
    // The white centre touches both (1, 1) and (3, 3), so the sharpening kernel sees a contrast at
    // each pixel checked below.
    image.setPixel(2, 2, qRgba(255, 255, 255, 255));
    image.setPixel(1, 1, qRgb(120, 120, 120));
    const QImage result = RVConvolution(RVConvolution::ColorSharpen).convolute(image);
    // Grey pixels stay as they are; saturated ones keep hue and saturation, value from the
    // kernel, alpha kept.
    EXPECT_EQ(result.pixel(1, 1), qRgb(120, 120, 120));
    // QColor made from a QRgb ignores the alpha, which is why alpha is checked on the pixel
    // itself.
    const QColor coloured(result.pixel(3, 3));
    EXPECT_EQ(coloured.hsvHue(), QColor(qRgb(200, 40, 40)).hsvHue());
    EXPECT_EQ(qAlpha(result.pixel(3, 3)), 180);
}

TEST(RVConvolutionTest, EdgesPerPixelMeansOfTheInterior)
{
    QImage image(10, 4, QImage::Format_RGB32);
    // Each pixel counts as 100, its largest channel; a mean of the channels would give 33 and a
    // different sum.
    image.fill(qRgb(100, 0, 0));
    // Interior 8 x 2 pixels: sum 1600, squares 160000, divided by 10 and by 4.
    EXPECT_EQ(RVConvolution(RVConvolution::SobelCombined).edgesPerPixel(image), qMakePair(40u, 4000u));
}

// Degenerate sizes and divisors: 0 from the statistics, the source back from the image
// operations, and no division by zero or read outside the image.
TEST(RVConvolutionTest, DegenerateInputsGiveDefinedValues)
{
    RVConvolution convolution(RVConvolution::SobelCombined);
    const QImage image = randomImage(30, 30, 9);
    // 0 and -1 are no usable divisors. 61 is the smallest whose window vanishes here: 30 / 61
    // rounds to 0, while 30 / 60 = 0.5 still rounds to 1.
    for (int n : {0, -1, 61, 1000}) {
        EXPECT_EQ(convolution.averageSobel(image, n), 0u) << n;
        EXPECT_EQ(convolution.averageColorSobel(image, n), 0u) << n;
    }
    // Pictures without a full 3 x 3 neighbourhood. QImage(0, 5) is a null image, so its size is 0
    // x 0 and the results must be empty too.
    for (const QImage &tiny :
         {randomImage(1, 1, 1), randomImage(2, 2, 2), randomImage(3, 1, 3), QImage(0, 5, QImage::Format_RGB32)}) {
        EXPECT_EQ(convolution.averageSobel(tiny, 1), 0u);
        EXPECT_EQ(convolution.averageColorSobel(tiny, 1), 0u);
        EXPECT_EQ(convolution.edgesPerPixel(tiny), qMakePair(0u, 0u));
        // Each configuration must cope with these pictures, since the paths for colour, grey and
        // combined Sobel differ.
        for (int type = 0; type < 12; ++type) {
            RVConvolution c {RVConvolution::convolutionConfiguration(type)};
            EXPECT_EQ(c.convolute(tiny).size(), tiny.size()) << type;
        }
        // Nothing to convolve: the colour convolution gives the source, the grey one its grey.
        RVConvolution soften(RVConvolution::ColorSoften);
        EXPECT_EQ(soften.convoluteColor(tiny), tiny);
        EXPECT_EQ(soften.convoluteBW(tiny), soften.createMaxImage(tiny));
    }
    // Other formats are read as 32-bit pixels.
    for (const QImage::Format format : {QImage::Format_Grayscale8, QImage::Format_RGB888, QImage::Format_RGB16,
                                        QImage::Format_Indexed8, QImage::Format_ARGB32_Premultiplied}) {
        const QImage other = image.convertToFormat(format);
        // The comparison starts from the converted picture and not from the original, because
        // formats such as grey or RGB16 have already lost colour that a conversion back cannot
        // restore.
        const QImage asRgb = other.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(convolution.averageColorSobel(other, 1), convolution.averageColorSobel(asRgb, 1)) << format;
        EXPECT_EQ(convolution.averageSobel(other, 1), convolution.averageSobel(asRgb, 1)) << format;
        EXPECT_EQ(RVConvolution(RVConvolution::ColorSoften).convolute(other),
                  RVConvolution(RVConvolution::ColorSoften).convolute(asRgb))
            << format;
    }
}
