/*
 * Checks the kernels handed out by the shared convolution kernel generator: Gauss weights as
 * doubles and as scaled integers, the fixed Sobel and Laplace matrices, and the difference matrix
 * of variable side. Each call fills a kernel and a divisor passed in by the caller, and several
 * tests hand in used containers to show that the old content is replaced. The last two tests cover
 * sharing: a caller may change its kernel without touching the next one, even when eight threads
 * ask for the first time at once.
 */
#include "imageprocessing/effects/artistic/RVConvolutionKernelGenerator.h"

#include "testsupport/RVTestChild.h"
#include "testsupport/RVThreadsTogether.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

RVConvolutionKernelGenerator &generator()
{
    return *RVConvolutionKernelGenerator::instance();
}

} // namespace

// The double and the integer Gauss kernels side by side: the integer one is the double one
// scaled by a power of ten and truncated, its divisor the scaled double sum.
TEST(RVConvolutionKernelGeneratorTest, GaussKernelsAsDoublesAndIntegers)
{
    // A radius of 0 leaves the number of taps to sigma: sigma 1 gives seven, three on each side.
    // Otherwise there are 2 * radius + 1 taps. With sigma 0 all weights are 1.
    struct Case
    {
        double sigma;
        int radius;
        std::vector<double> weights;
        double factor;
    };
    const double e45 = std::exp(-4.5), e2 = std::exp(-2.0), e05 = std::exp(-0.5);
    std::vector<double> sigma3(9);
    // The weight at distance d from the middle is exp(-d² / (2 * sigma²)) with sigma² = 9: 1 at i
    // = 4 and exp(-16 / 18), about 0.411, at both ends.
    for (int i = 0; i < 9; ++i)
        sigma3[size_t(i)] = std::exp((4 - i) * (4 - i) * -0.5 / 9.0);
    const Case cases[] = {
        {1.0, 0, {e45, e2, e05, 1.0, e05, e2, e45}, 1e7},
        {3.0, 4, sigma3, 1e5},
        {0.0, 2, {1, 1, 1, 1, 1}, 1.0},
        {0.0, 0, {1}, 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "sigma " << c.sigma << " radius " << c.radius);
        double sum = 0.0;
        for (const double weight : c.weights)
            sum += weight;
        QVector<double> doubles;
        double doubleDivisor = 0.0;
        generator().generateGaussFilter(c.sigma, c.radius, doubles, doubleDivisor);
        ASSERT_EQ(doubles.size(), int(c.weights.size()));
        for (int i = 0; i < doubles.size(); ++i)
            EXPECT_DOUBLE_EQ(doubles[i], c.weights[size_t(i)]) << i;
        EXPECT_DOUBLE_EQ(doubleDivisor, sum);

        // The 42 must be gone afterwards; a generator that appended would fail the size check.
        QVector<int> integers {42};
        double integerDivisor = 0.0;
        generator().generateGaussFilter(c.sigma, c.radius, integers, integerDivisor);
        ASSERT_EQ(integers.size(), int(c.weights.size()));
        // The cast cuts off: 1e7 * exp(-4.5) = 111089.97 becomes 111089.
        for (int i = 0; i < integers.size(); ++i)
            EXPECT_EQ(integers[i], int(c.factor * c.weights[size_t(i)])) << i;
        // The divisor is the scaled sum of the uncut weights, so the integer weights can add up to
        // slightly less than it.
        EXPECT_DOUBLE_EQ(integerDivisor, c.factor * sum);
    }
    double divisor = 0.0;
    QVector<double> kernel;
    generator().generateGaussFilter(1.0, 0, kernel, divisor);
    // 1 + 2 * (0.60653 + 0.13534 + 0.01111) = 2.50595.
    EXPECT_NEAR(divisor, 2.50595, 1e-5);
}

TEST(RVConvolutionKernelGeneratorTest, FixedKernels)
{
    // Kernel and divisor are reused for the three calls, so each call must overwrite both. The
    // outer index is the row: the vertical Sobel subtracts the row below from the row above, the
    // horizontal one the right column from the left.
    QVector<QVector<int>> kernel;
    double divisor = 0.0;
    generator().generateVerticalSobel(kernel, divisor);
    EXPECT_EQ(kernel, (QVector<QVector<int>> {{1, 2, 1}, {0, 0, 0}, {-1, -2, -1}}));
    EXPECT_EQ(divisor, 4.0);
    generator().generateHorizontalSobel(kernel, divisor);
    EXPECT_EQ(kernel, (QVector<QVector<int>> {{1, 0, -1}, {2, 0, -2}, {1, 0, -1}}));
    EXPECT_EQ(divisor, 4.0);
    generator().generateLaplace(kernel, divisor);
    EXPECT_EQ(kernel, (QVector<QVector<int>> {{1, 1, 1}, {1, -8, 1}, {1, 1, 1}}));
    EXPECT_EQ(divisor, 8.0);
}

// The fixed kernels are shared: writing to a copy must detach it, not change the next one.
TEST(RVConvolutionKernelGeneratorTest, WritingToAReturnedKernelLeavesTheNextUnchanged)
{
    QVector<QVector<int>> first;
    double divisor = 0.0;
    generator().generateLaplace(first, divisor);
    // This write goes to an inner row and the append below to the outer vector, so sharing is
    // tested on both levels.
    first[1][1] = 99;
    first.append(QVector<int> {7});
    QVector<QVector<int>> second;
    generator().generateLaplace(second, divisor);
    EXPECT_EQ(second, (QVector<QVector<int>> {{1, 1, 1}, {1, -8, 1}, {1, 1, 1}}));
}

TEST(RVConvolutionKernelGeneratorTest, DifferenceKernelSizes)
{
    // Sizes below 4 give side 3, and an even size is raised to the next odd one so that the matrix
    // has a centre.
    const struct
    {
        int size;
        int side;
    } cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 5}, {5, 5}, {6, 7}};
    for (const auto &c : cases) {
        QVector<QVector<int>> kernel {{5}};
        double divisor = 0.0;
        generator().generateHVDifferenceFilter(kernel, divisor, c.size);
        ASSERT_EQ(kernel.size(), c.side) << c.size;
        EXPECT_EQ(divisor, 1.0);
        int sum = 0;
        for (int row = 0; row < c.side; ++row) {
            ASSERT_EQ(kernel[row].size(), c.side);
            for (int column = 0; column < c.side; ++column) {
                const bool centre = row == c.side / 2 && column == c.side / 2;
                // The centre outweighs the -1 of the other cells: for side 5 it is 24 against 24
                // cells of -1. The sum of 0 makes a uniform area vanish.
                EXPECT_EQ(kernel[row][column], centre ? c.side * c.side - 1 : -1) << c.size;
                sum += kernel[row][column];
            }
        }
        EXPECT_EQ(sum, 0) << c.size;
    }
}

TEST(RVConvolutionKernelGeneratorConcurrencyTest, FirstUseFromEightThreadsAtOnce)
{
    // A fresh process, so that the threads below make the generator and its kernels.
    if (!RVTestChild::inFreshProcess())
        return;
    const int threadCount = 8;
    // Both vectors have their full size before the threads start, and each thread writes just its
    // own slot, so no lock is needed.
    std::vector<RVConvolutionKernelGenerator *> generators(threadCount);
    std::vector<QVector<QVector<int>>> kernels(threadCount);
    rvRunTogether(threadCount, [&](int i) {
        generators[size_t(i)] = RVConvolutionKernelGenerator::instance();
        double divisor = 0.0;
        generators[size_t(i)]->generateLaplace(kernels[size_t(i)], divisor);
        // Each thread writes into a kernel that may still share its data with the others. A
        // missing detach would show up as a foreign number in the first cell.
        kernels[size_t(i)][0][0] = i;
    });
    for (int i = 0; i < threadCount; ++i) {
        EXPECT_EQ(generators[size_t(i)], generators[0]);
        EXPECT_EQ(kernels[size_t(i)], (QVector<QVector<int>> {{i, 1, 1}, {1, -8, 1}, {1, 1, 1}}));
    }
}
