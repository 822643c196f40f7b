/*
 * Builds the weight kernels and divisors for convolutions. Gauss weights are computed on each
 * call, with the integer version scaling the result of the floating-point one; Sobel and Laplace
 * kernels are copied from constant tables, and the difference kernel is filled to the requested
 * size.
 */
#include "imageprocessing/effects/artistic/RVConvolutionKernelGenerator.h"

#include <algorithm>
#include <cmath>

struct RVConvolutionKernelGeneratorImpl
{
    const QVector<QVector<int>> myVerticalSobel {{1, 2, 1}, {0, 0, 0}, {-1, -2, -1}};
    const QVector<QVector<int>> myHorizontalSobel {{1, 0, -1}, {2, 0, -2}, {1, 0, -1}};
    const QVector<QVector<int>> myLaplace {{1, 1, 1}, {1, -8, 1}, {1, 1, 1}};
};

RVConvolutionKernelGenerator::RVConvolutionKernelGenerator()
    : d(new RVConvolutionKernelGeneratorImpl)
{
}

RVConvolutionKernelGenerator::~RVConvolutionKernelGenerator() = default;

RVConvolutionKernelGenerator *RVConvolutionKernelGenerator::instance()
{
    // Never destroyed: effects may still ask for kernels from worker threads at exit.
    static RVConvolutionKernelGenerator *const theGenerator = new RVConvolutionKernelGenerator;
    return theGenerator;
}

void RVConvolutionKernelGenerator::generateGaussFilter(double theSigma, int theRadius, QVector<double> &theKernel,
                                                       double &theDivisor) const
{
    // Three sigma on each side covers nearly all of the curve. Sigma 1 gives radius 3 and 7
    // weights, from 0.0111 at the ends to 1.0 in the centre, with a sum of about 2.506.
    const int radius = theRadius == 0 ? int(theSigma * 3.0) : theRadius;
    const int size = int(radius * 2.0 + 1.0);
    const double variance = theSigma * theSigma;
    theKernel.clear();
    theKernel.resize(size);
    theDivisor = 0.0;
    for (int i = 0; i < size; ++i) {
        const double distance = radius - i;
        // A variance of 0 would divide 0 by 0 at the centre.
        theKernel[i] = variance == 0.0 ? 1.0 : std::exp(distance * distance * -0.5 / variance);
        theDivisor += theKernel[i];
    }
}

void RVConvolutionKernelGenerator::generateGaussFilter(double theSigma, int theRadius, QVector<int> &theKernel,
                                                       double &theDivisor) const
{
    QVector<double> weights;
    double sum = 0.0;
    generateGaussFilter(theSigma, theRadius, weights, sum);
    const auto [minimum, maximum] = std::minmax_element(weights.cbegin(), weights.cend());
    // The scale keeps 255 times the largest weight times the length within 32 bits, and
    // gives the smallest weight about as many digits as that headroom has, less two.
    long headroom = long(2147483647.0 / (255 * *maximum * weights.size()));
    long limit = 0;
    // For sigma 1 the headroom is 2147483647 / (255 * 7), about 1203072, and the limit becomes
    // 100000. With a headroom of 10 or less the limit stays 0 and the weights are not scaled.
    if (headroom > 10) {
        limit = 1;
        while ((headroom /= 10) > 10)
            limit *= 10;
    }
    double factor = 1.0;
    // Stops once the smallest weight is whole or has reached the limit. For sigma 1, 0.0111 takes
    // seven steps to pass 100000, so the factor is 10^7; weights of exactly 1 keep the factor 1.
    for (double smallest = *minimum; std::fmod(smallest, 1.0) > 0.0 && limit > smallest; smallest *= 10.0)
        factor *= 10.0;
    theKernel.clear();
    theKernel.reserve(weights.size());
    for (const double weight : weights)
        theKernel.append(int(factor * weight));
    // Taken from the weights before truncation, so the integer weights add up to slightly less or
    // the same.
    theDivisor = factor * sum;
}

void RVConvolutionKernelGenerator::generateVerticalSobel(QVector<QVector<int>> &theKernel, double &theDivisor) const
{
    // The weights sum to 0, so a flat area gives 0. The positive ones sum to 4, so the divisor
    // keeps results for 8-bit values within -255 to 255; the other Sobel and the Laplace kernel
    // follow the same rule.
    theKernel = d->myVerticalSobel;
    theDivisor = 4.0;
}

void RVConvolutionKernelGenerator::generateHorizontalSobel(QVector<QVector<int>> &theKernel, double &theDivisor) const
{
    theKernel = d->myHorizontalSobel;
    theDivisor = 4.0;
}

void RVConvolutionKernelGenerator::generateLaplace(QVector<QVector<int>> &theKernel, double &theDivisor) const
{
    theKernel = d->myLaplace;
    theDivisor = 8.0;
}

void RVConvolutionKernelGenerator::generateHVDifferenceFilter(QVector<QVector<int>> &theKernel, double &theDivisor,
                                                              int theSize) const
{
    // The side must be odd for a single centre cell to exist.
    int size = theSize < 4 ? 3 : theSize;
    if (size % 2 == 0)
        ++size;
    theKernel = QVector<QVector<int>>(size, QVector<int>(size, -1));
    // Balances the size * size - 1 cells of -1, so a flat area gives 0: a side of 3 has 8 in the
    // centre, a side of 5 has 24.
    theKernel[size / 2][size / 2] = size * size - 1;
    theDivisor = 1.0;
}
