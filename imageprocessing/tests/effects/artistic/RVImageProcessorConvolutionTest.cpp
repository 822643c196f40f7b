/*
 * Checks the convolution processor in its two modes: a list of weights, run across the rows and
 * then down the columns with a divisor for each pass, and a square matrix applied once without a
 * divisor. Small helpers run one mode on a source, and slow reference versions work out the same
 * result pixel by pixel for comparison. Indexed and colour images follow different rules for
 * borders, alpha and sums out of range, so most matrix tests treat them apart. Further tests cover
 * the region to avoid, cancelling, progress reports and the reach of even kernels.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorConvolution.h"

#include "core/kernel/RVMetaTypeCoreRegistry.h"
#include "imageprocessing/effects/artistic/RVConvolutionKernelGenerator.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

/// Pixels of no pattern, so that every blur changes them.
QImage noise(int theWidth, int theHeight, QImage::Format theFormat = QImage::Format_ARGB32)
{
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    // A fixed start value makes the same picture each time. The multiplication below relies on
    // unsigned 32-bit arithmetic wrapping around.
    quint32 state = 12345;
    for (int y = 0; y < theHeight; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < theWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = state;
        }
    }
    // The random top byte is the alpha value, which a conversion to RGB32 drops.
    return image.convertToFormat(theFormat);
}

// The colours differ from their indices, for example index 77 is (77, 178, 38), so a convolution
// that worked on colours instead of indices would be noticed.
QImage indexed(int theWidth, int theHeight, uchar theIndex)
{
    QImage image(theWidth, theHeight, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table << qRgb(i, 255 - i, i / 2);
    image.setColorTable(table);
    image.fill(theIndex);
    return image;
}

// Runs the list mode. The same weights and divisor serve both passes, so a kernel {2} with divisor
// 1 multiplies by 4 in the end.
QImage separable(const QImage &theSource, const QVector<int> &theKernel, double theDivisor)
{
    RVImageProcessorConvolution convolution(theSource);
    convolution.setKernelParameters(theKernel, theDivisor);
    return convolution.result();
}

// Runs the matrix mode. The divisor may be left out because it has no effect there.
QImage matrix(const QImage &theSource, const QVector<QVector<int>> &theKernel, double theDivisor = 1.0)
{
    RVImageProcessorConvolution convolution(theSource);
    convolution.setKernelParameters(theKernel, theDivisor);
    return convolution.result();
}

// Picks the pixel itself. On indices this changes nothing, on colours it makes the pixels inside
// the border opaque.
const QVector<QVector<int>> theCentre {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}};

/// The separable Gauss blur as drop shadow and charcoal run it, in doubles: each pass
/// truncates its channels.
QImage referenceGauss(const QImage &theSource, double theSigma)
{
    // Radius 0 lets the generator choose the number of taps from sigma.
    QVector<double> kernel;
    double divisor = 0.0;
    RVConvolutionKernelGenerator::instance()->generateGaussFilter(theSigma, 0, kernel, divisor);
    const int half = kernel.size() / 2;
    QImage image = theSource;
    for (int pass = 0; pass < 2; ++pass) {
        // The first scanLine() call below detaches image, so input keeps the pixels from before
        // this pass. Reading from image itself would mix in values already blurred.
        const QImage input = image;
        for (int y = 0; y < image.height(); ++y) {
            QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                double sums[4] = {};
                for (int j = 0; j < kernel.size(); ++j) {
                    // The first pass moves along x, the second along y, and clamping repeats the
                    // edge pixel for taps outside the image.
                    const int sx = pass == 0 ? std::clamp(x - half + j, 0, image.width() - 1) : x;
                    const int sy = pass == 1 ? std::clamp(y - half + j, 0, image.height() - 1) : y;
                    const QRgb pixel = input.pixel(sx, sy);
                    sums[0] += kernel[j] * qBlue(pixel);
                    sums[1] += kernel[j] * qGreen(pixel);
                    sums[2] += kernel[j] * qRed(pixel);
                    sums[3] += kernel[j] * qAlpha(pixel);
                }
                // The sums are held as blue, green, red, alpha, hence the reversed order in
                // qRgba() below. Cutting to int after each pass is part of the expected result, as
                // the second pass starts from the cut values.
                int channels[4];
                for (int c = 0; c < 4; ++c)
                    channels[c] = std::clamp(int(sums[c] / divisor), 0, 255);
                out[x] = qRgba(channels[2], channels[1], channels[0], channels[3]);
            }
        }
    }
    return image;
}

// Returns the greatest difference in a single channel, alpha included. The second image must be at
// least as large as the first, whose size sets the loops.
int largestDifference(const QImage &theFirst, const QImage &theSecond)
{
    int largest = 0;
    for (int y = 0; y < theFirst.height(); ++y)
        for (int x = 0; x < theFirst.width(); ++x) {
            const QRgb a = theFirst.pixel(x, y);
            const QRgb b = theSecond.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    return largest;
}

/// Indices of no pattern.
QImage randomIndices(int theWidth, int theHeight)
{
    QImage image = indexed(theWidth, theHeight, 0);
    quint32 state = 777;
    for (int y = 0; y < theHeight; ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < theWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            // The top byte is used because the low bits of such a generator repeat after short
            // periods.
            row[x] = uchar(state >> 24);
        }
    }
    return image;
}

/// The matrix mode pixel by pixel: indices everywhere from repeated edges, |sum| up to 255;
/// colours inside a border of the matrix size only, opaque, black when a sum leaves 0..255.
QImage referenceMatrix(const QImage &theSource, const QVector<QVector<int>> &theKernel)
{
    const int n = theKernel.size();
    const int w = theSource.width();
    const int h = theSource.height();
    const bool indices = theSource.format() == QImage::Format_Indexed8;
    // The copy already holds what skipped border pixels must show, along with the colour table.
    QImage result = theSource.copy();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With n = 3 a colour image needs at least 7 pixels each way to have a computed pixel;
            // at 6 the conditions x >= 3 and x < 3 exclude each other.
            if (!indices && (x < n || x >= w - n || y < n || y >= h - n))
                continue;
            // 64 bits are needed: a weight of 2147483647 times 255 already leaves 32 bits, and up
            // to 49 products are added.
            qint64 sums[3] = {};
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    // For an even n the window starts n / 2 before the pixel and ends n / 2 - 1
                    // after it. The clamping takes effect on indices alone, since the colour
                    // border keeps the window inside the image.
                    const int sx = std::clamp(x - n / 2 + j, 0, w - 1);
                    const int sy = std::clamp(y - n / 2 + i, 0, h - 1);
                    const qint64 weight = theKernel[i][j];
                    if (indices) {
                        sums[0] += weight * theSource.pixelIndex(sx, sy);
                    } else {
                        const QRgb pixel = theSource.pixel(sx, sy);
                        sums[0] += weight * qRed(pixel);
                        sums[1] += weight * qGreen(pixel);
                        sums[2] += weight * qBlue(pixel);
                    }
                }
            if (indices) {
                result.setPixel(x, y, uint(std::min<qint64>(std::abs(sums[0]), 255)));
                continue;
            }
            // One channel out of range blackens the whole pixel, even if the other two would fit.
            const bool inRange =
                std::all_of(sums, sums + 3, [](qint64 theSum) { return theSum >= 0 && theSum <= 255; });
            result.setPixel(x, y, inRange ? qRgb(int(sums[0]), int(sums[1]), int(sums[2])) : qRgb(0, 0, 0));
        }
    return result;
}

/// A square matrix of theSize with weights from -theLimit to theLimit.
QVector<QVector<int>> randomMatrix(int theSize, int theLimit, quint32 theSeed)
{
    // The seed is a by-value parameter that serves as the running state, so equal arguments give
    // equal matrices.
    QVector<QVector<int>> kernel(theSize, QVector<int>(theSize));
    for (QVector<int> &row : kernel)
        for (int &weight : row) {
            theSeed = theSeed * 1664525u + 1013904223u;
            // The remainder runs from 0 to 2 * theLimit and is then shifted down: a limit of 2
            // gives 0 to 4 and so -2 to 2. For 2147483647 the modulus is 4294967295, which just
            // fits 32 unsigned bits, and the subtraction needs the 64-bit type.
            weight = int(qint64(theSeed % (2 * quint32(theLimit) + 1)) - theLimit);
        }
    return kernel;
}

} // namespace

// Kernels of one to seven rows, with weights small enough to stay in range and so large that
// their sums leave 32 bits, on images smaller than the kernel up to odd sizes: pixel for pixel
// as worked out above, in every format the block reads.
TEST(RVImageProcessorConvolutionTest, MatrixPixelsAsWorkedOut)
{
    QVector<QVector<int>> sobel;
    QVector<QVector<int>> laplace;
    double divisor = 0.0;
    RVConvolutionKernelGenerator::instance()->generateHorizontalSobel(sobel, divisor);
    RVConvolutionKernelGenerator::instance()->generateLaplace(laplace, divisor);
    const QVector<QVector<int>> kernels[] = {
        {{1}},
        {{-2}},
        {{0, 1}, {-1, 2}},
        sobel,
        laplace,
        theCentre,
        QVector<QVector<int>>(3, QVector<int>(3, 1)),
        randomMatrix(3, 2, 1),
        randomMatrix(4, 3, 2),
        randomMatrix(5, 1, 3),
        randomMatrix(7, 2, 4),
        randomMatrix(3, 1 << 30, 5),
        randomMatrix(5, 2147483647, 6),
        {{0, 0, 0}, {0, 2147483647, 0}, {0, 0, 0}},
    };
    // The 7 x 7 matrix leaves colour pixels to compute only from 15 pixels each way: 15 x 16 has a
    // single column of them, 17 x 13 none.
    const QSize sizes[] = {{1, 1}, {3, 2}, {2, 9}, {6, 6}, {7, 7}, {8, 5}, {15, 16}, {17, 13}, {40, 31}};
    for (const QSize size : sizes) {
        // One source takes the index path. The two colour sources differ in whether the spared
        // border carries an alpha value.
        const QImage sources[] = {randomIndices(size.width(), size.height()),
                                  noise(size.width(), size.height(), QImage::Format_RGB32),
                                  noise(size.width(), size.height())};
        for (const QImage &source : sources)
            for (size_t k = 0; k < std::size(kernels); ++k) {
                const QImage result = matrix(source, kernels[k]);
                EXPECT_EQ(result, referenceMatrix(source, kernels[k]))
                    << "kernel " << k << " on " << size.width() << "x" << size.height() << " format "
                    << source.format();
                EXPECT_EQ(result.colorTable(), source.colorTable());
            }
    }
}

// A grey image of four flat levels: most 3 x 3 sums of the sharpening kernel stay in range.
TEST(RVImageProcessorConvolutionTest, MatrixKeepsColoursWhoseSumsStayInRange)
{
    QImage image(30, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixel(x, y, qRgba(40 + 50 * (x / 8), 60 + 10 * (y / 5), 100, 17));
    // The weights add up to 1, so flat areas keep their colour. Next to a step a sum can leave the
    // range: in column 7 the red is 5 * 40 - 3 * 40 - 90 = -10, and the pixel turns black.
    const QVector<QVector<int>> sharpen {{0, -1, 0}, {-1, 5, -1}, {0, -1, 0}};
    const QImage result = matrix(image, sharpen);
    EXPECT_EQ(result, referenceMatrix(image, sharpen));
    // The neighbours of (5, 7) lie on the same level, so the colour stays, but the alpha of 17
    // becomes 255.
    EXPECT_EQ(result.pixel(5, 7), qRgb(40, 70, 100));
}

TEST(RVImageProcessorConvolutionTest, SeparableIdentityAndEdgeRepetition)
{
    const QImage colours = rvTestPicture(9, 6, true);
    // The list mode keeps the alpha values, unlike the matrix mode on colours.
    EXPECT_EQ(separable(colours, {1}, 1.0), colours);
    const QImage indices = indexed(5, 4, 77);
    const QImage result = separable(indices, {1}, 1.0);
    EXPECT_EQ(result, indices);
    EXPECT_EQ(result.colorTable(), indices.colorTable());

    // With one pixel the three taps all read it: (10 + 2 * 10 + 10) / 4 = 10.
    QImage single(1, 1, QImage::Format_ARGB32);
    single.setPixel(0, 0, qRgba(10, 200, 33, 120));
    EXPECT_EQ(separable(single, {1, 2, 1}, 4.0), single);
    EXPECT_EQ(separable(indexed(1, 1, 201), {1, 2, 1}, 4.0).pixelIndex(0, 0), 201);
}

// Channels out of range are clamped, not wrapped: -1 stays 0 and 400 becomes 255.
TEST(RVImageProcessorConvolutionTest, SeparableKeepsChannelsInRange)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(1, 0, 200, 1));
    image.setPixel(1, 0, qRgba(255, 128, 20, 255));
    // The first pass gives -1, 0, -200 and -1, which are clamped to 0 before the second pass could
    // turn the sign back.
    EXPECT_EQ(separable(image, {-1}, 1.0).pixel(0, 0), qRgba(0, 0, 0, 0));
    const QImage doubled = separable(image, {2}, 1.0);
    // Each pass doubles.
    EXPECT_EQ(doubled.pixel(0, 0), qRgba(4, 0, 255, 4));
    // Red and alpha are already full, green goes 128, 256 and is limited to 255, blue goes 20, 40,
    // 80.
    EXPECT_EQ(doubled.pixel(1, 0), qRgba(255, 255, 80, 255));
    EXPECT_EQ(separable(indexed(3, 3, 200), {2}, 1.0).pixelIndex(1, 1), 255);
    EXPECT_EQ(separable(indexed(3, 3, 200), {-1}, 1.0).pixelIndex(1, 1), 0);
}

// The integer Gauss divisor is 10^7 times the double one: 255 times it leaves 32 bits.
TEST(RVImageProcessorConvolutionTest, IntegerGaussKeepsAUniformImage)
{
    QVector<int> kernel;
    double divisor = 0.0;
    RVConvolutionKernelGenerator::instance()->generateGaussFilter(1.0, 0, kernel, divisor);
    QImage white(12, 10, QImage::Format_ARGB32);
    white.fill(qRgba(255, 255, 255, 255));
    const QImage result = separable(white, kernel, divisor);
    // Truncated weights sum to a little less than the divisor: each pass loses one level.
    QImage expected(white.size(), QImage::Format_ARGB32);
    // 255 comes out just below 255 and is cut to 254, and the second pass takes 254 to 253 in the
    // same way. Alpha is treated like the colours.
    expected.fill(qRgba(253, 253, 253, 253));
    EXPECT_EQ(result, expected);
}

TEST(RVImageProcessorConvolutionTest, IntegerGaussMatchesADoubleReference)
{
    const QImage source = noise(40, 30);
    for (const double sigma : {1.0, 2.0, 5.0}) {
        QVector<int> kernel;
        double divisor = 0.0;
        RVConvolutionKernelGenerator::instance()->generateGaussFilter(sigma, 0, kernel, divisor);
        // One level of difference is allowed because the integer weights are cut off: a sum that
        // reaches a whole level in doubles can fall just short of it here.
        EXPECT_LE(largestDifference(separable(source, kernel, divisor), referenceGauss(source, sigma)), 1) << sigma;
    }
}

TEST(RVImageProcessorConvolutionTest, RegionParameterHoldsAPainterPath)
{
    // A processor without a source has no name and no dynamic properties, but its region parameter
    // is already there.
    RVImageProcessorConvolution convolution;
    EXPECT_TRUE(convolution.effectName().isEmpty());
    EXPECT_TRUE(convolution.dynamicPropertyNames().isEmpty());
    const QVariant empty = convolution.parameterContainer().value(QStringLiteral("AAvoidRegion"));
    // The type must be the registered painter path type even while the path is empty, not an
    // invalid variant.
    EXPECT_EQ(empty.userType(), RVMetaTypeCoreRegistry::instance()->qPainterPathVariantUserType());
    EXPECT_TRUE(empty.value<QPainterPath>().isEmpty());
    QPainterPath region;
    region.addEllipse(1, 2, 3, 4);
    convolution.setRegionToAvoid(region);
    EXPECT_EQ(convolution.parameterContainer().value(QStringLiteral("AAvoidRegion")).value<QPainterPath>(), region);
}

// An L that its transposition does not cover: a pass that tested (row, column) would blur
// some of its pixels.
TEST(RVImageProcessorConvolutionTest, RegionToAvoidKeepsItsPixelsInBothPasses)
{
    const QImage source = noise(20, 14);
    QPainterPath region;
    region.addRect(2, 1, 10, 2);
    region.addRect(10, 1, 2, 9);
    // The two bars overlap at their corner, which the default odd-even fill would count as
    // outside. Simplifying merges them into one outline.
    region = region.simplified();
    RVImageProcessorConvolution convolution(source);
    // A plain mean of five pixels in each direction, wide enough to change nearly each noise
    // pixel.
    convolution.setKernelParameters(QVector<int> {1, 1, 1, 1, 1}, 5.0);
    convolution.setRegionToAvoid(region);
    const QImage result = convolution.result();
    int kept = 0;
    int blurred = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            // The test point is (column, row). For (11, 8) in the upright bar the swapped point
            // (8, 11) lies outside, which is how a mix-up would show.
            if (region.contains(QPointF(x, y))) {
                EXPECT_EQ(result.pixel(x, y), source.pixel(x, y)) << x << "," << y;
                ++kept;
            } else if (result.pixel(x, y) != source.pixel(x, y)) {
                ++blurred;
            }
        }
    EXPECT_GT(kept, 20);
    // Up to four pixels outside the region may match the source by chance.
    EXPECT_GT(blurred, source.width() * source.height() - kept - 5);
}

TEST(RVImageProcessorConvolutionTest, MatrixOnColoursSparesABorderOfTheMatrixSize)
{
    // The weight sits left of the centre, so each computed pixel takes the colour of its left
    // neighbour.
    const QVector<QVector<int>> shiftRight {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    const QImage small = rvTestPicture(6, 6, true);
    EXPECT_EQ(matrix(small, shiftRight), small);
    const QImage seven = rvTestPicture(7, 7, true);
    const QImage result = matrix(seven, shiftRight);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            // In a 7 x 7 image just (3, 3) has three pixels on each side. It becomes opaque, while
            // the spared pixels keep their alpha.
            const QRgb expected = x == 3 && y == 3 ? (seven.pixel(2, 3) | 0xFF000000u) : seven.pixel(x, y);
            EXPECT_EQ(result.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(RVImageProcessorConvolutionTest, MatrixOnColoursTurnsSumsOutOfRangeBlack)
{
    QImage image(7, 7, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 40));
    EXPECT_EQ(matrix(image, theCentre).pixel(3, 3), qRgba(10, 20, 30, 255));
    image.fill(qRgba(100, 20, 30, 40));
    const QImage tripled = matrix(image, {{0, 0, 0}, {0, 3, 0}, {0, 0, 0}});
    // Red gives 300 and blackens the pixel although green at 60 and blue at 90 would fit.
    EXPECT_EQ(tripled.pixel(3, 3), qRgba(0, 0, 0, 255));
    // Column 2 belongs to the spared border and keeps its colour and alpha.
    EXPECT_EQ(tripled.pixel(2, 3), qRgba(100, 20, 30, 40));
    EXPECT_EQ(matrix(image, {{0, 0, 0}, {0, -1, 0}, {0, 0, 0}}).pixel(3, 3), qRgba(0, 0, 0, 255));
}

// Indexed: |sum| limited to 255 (a sum of -260 no longer wraps to 4); the divisor handed
// with a matrix has no effect.
TEST(RVImageProcessorConvolutionTest, MatrixOnIndicesSaturates)
{
    const QVector<QVector<int>> times(3, QVector<int>(3, 0));
    // Builds a matrix that multiplies the pixel itself by theWeight and ignores its neighbours.
    auto centre = [&](int theWeight) {
        QVector<QVector<int>> kernel = times;
        kernel[1][1] = theWeight;
        return kernel;
    };
    EXPECT_EQ(matrix(indexed(3, 3, 130), centre(-2)).pixelIndex(1, 1), 255);
    EXPECT_EQ(matrix(indexed(3, 3, 50), centre(-2)).pixelIndex(1, 1), 100);
    // With the divisor applied 2 * 50 / 1000 would give 0.
    EXPECT_EQ(matrix(indexed(3, 3, 50), centre(2), 1000.0).pixelIndex(1, 1), 100);
    // Every pixel is computed, the corners from repeated edges.
    QVector<QVector<int>> ones(3, QVector<int>(3, 1));
    const QImage nine = matrix(indexed(4, 4, 20), ones);
    // The corner adds nine times 20, as the taps outside repeat the edge pixels.
    EXPECT_EQ(nine.pixelIndex(0, 0), 180);
    EXPECT_EQ(nine.colorTable(), indexed(1, 1, 0).colorTable());
}

TEST(RVImageProcessorConvolutionTest, EmptyOrNonSquareMatrixGivesTheSource)
{
    const QImage source = rvTestPicture(9, 8, true);
    // No kernel has been set at all. The lines below try no rows, a row without columns, rows of
    // unequal length and a single row of three.
    EXPECT_EQ(RVImageProcessorConvolution(source).result(), source);
    EXPECT_EQ(matrix(source, {}), source);
    EXPECT_EQ(matrix(source, {{}}), source);
    EXPECT_EQ(matrix(source, {{1, 1}, {1}}), source);
    EXPECT_EQ(matrix(indexed(5, 5, 9), {{1, 1, 1}}), indexed(5, 5, 9));
    RVImageProcessorConvolution preview(source);
    preview.setKernelParameters(QVector<int> {1, 1}, 2.0);
    // The kernel {1, 1} with divisor 2 would blur, yet the preview is the plain cut-out.
    EXPECT_EQ(preview.generatePreview(QRect(1, 1, 4, 4)), source.copy(1, 1, 4, 4));
}

TEST(RVImageProcessorConvolutionTest, ACancelStopsWithinARowAndGivesTheSource)
{
    const QImage source = noise(30, 40);
    for (const bool linear : {true, false}) {
        RVImageProcessorConvolution convolution(source);
        if (linear)
            convolution.setKernelParameters(QVector<int> {1, 2, 1}, 4.0);
        else
            convolution.setKernelParameters(QVector<QVector<int>> {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 1.0);
        // The matrix moves the picture by one pixel, so a finished run would differ from the
        // source. The tenth report falls into the first of the two list passes, as the image has
        // 40 rows.
        int rows = 0;
        QObject::connect(&convolution, &RVImageProcessor::progress, [&](QString theName, QString, int, int) {
            EXPECT_EQ(theName, QStringLiteral("Faltung"));
            if (++rows == 10)
                convolution.cancel();
        });
        EXPECT_EQ(convolution.result(), source) << linear;
        // An eleventh report would mean that a further row was worked on after the cancel.
        EXPECT_EQ(rows, 10) << linear;
    }
}

TEST(RVImageProcessorConvolutionTest, SeparableReportsEveryRowInEachPass)
{
    // The RGB888 source has to be converted, since the result is expected as ARGB32.
    RVImageProcessorConvolution convolution(noise(5, 4, QImage::Format_RGB888));
    convolution.setKernelParameters(QVector<int> {1, 1, 1}, 3.0);
    QList<int> steps;
    QObject::connect(&convolution, &RVImageProcessor::progress,
                     [&](QString, QString theStep, int theRow, int theTotal) {
                         EXPECT_TRUE(theStep.isEmpty());
                         // The total is the number of the last row, 3 for four rows, not the count
                         // of rows. The second pass starts again at 0.
                         EXPECT_EQ(theTotal, 3);
                         steps << theRow;
                     });
    EXPECT_EQ(convolution.result().format(), QImage::Format_ARGB32);
    EXPECT_EQ(steps, (QList<int> {0, 1, 2, 3, 0, 1, 2, 3}));
}

// An even kernel has one more tap before the pixel than after it: a weight in its first tap
// reads the pixel one up and to the left, one in its last tap the pixel itself.
TEST(RVImageProcessorConvolutionTest, EvenKernelsReachOneMoreTapBackwards)
{
    const QImage colours = noise(6, 5);
    // The tap before the pixel acts in both passes, so the shift is one pixel left and one up.
    const QImage backwards = separable(colours, {1, 0}, 1.0);
    EXPECT_EQ(separable(colours, {0, 1}, 1.0), colours);
    QImage indices(6, 5, QImage::Format_Indexed8);
    indices.setColorTable(indexed(1, 1, 0).colorTable());
    // The formula gives each of the 30 pixels its own index, at most 5 * 37 + 4 * 11 = 229, so a
    // wrong source position cannot go unnoticed.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            indices.setPixel(x, y, uint((x * 37 + y * 11) % 256));
    const QImage indexBackwards = matrix(indices, {{1, 0}, {0, 0}});
    EXPECT_EQ(matrix(indices, {{0, 0}, {0, 1}}), indices);
    const QImage seven = rvTestPicture(7, 7, true);
    // A matrix of side 2 spares two pixels on each side, which leaves 2 to 4 of the seven rows and
    // columns.
    const QImage colourBackwards = matrix(seven, {{1, 0}, {0, 0}});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            // In the first column and row the tap before the pixel falls outside and reads the
            // repeated edge pixel.
            const int sx = std::max(x - 1, 0);
            const int sy = std::max(y - 1, 0);
            EXPECT_EQ(backwards.pixel(x, y), colours.pixel(sx, sy)) << x << "," << y;
            EXPECT_EQ(indexBackwards.pixelIndex(x, y), indices.pixelIndex(sx, sy)) << x << "," << y;
        }
    // Inside the border the matrix spares on colours.
    for (int y = 2; y < 5; ++y)
        for (int x = 2; x < 5; ++x)
            EXPECT_EQ(colourBackwards.pixel(x, y), seven.pixel(x - 1, y - 1) | 0xFF000000u) << x << "," << y;
}
