#pragma once

#include "rvimageprocessing_export.h"

#include <QVector>

#include <memory>

struct RVConvolutionKernelGeneratorImpl;

/*
 * The weight kernels that effects hand to RVImageProcessorConvolution: a one-dimensional
 * Gauss kernel (as doubles, or scaled to integers), the two 3 x 3 Sobel kernels, the 3 x 3
 * Laplace kernel and a square difference kernel. Each call replaces the whole kernel
 * argument and sets the divisor by which a weighted sum is to be divided.
 *
 * One generator per process, made at the first instance() call (from any thread, also
 * several at once) and never destroyed. The fixed kernels are built with it and handed out
 * as shared copies; writing to a copy leaves them as they are.
 */
class RVIMAGEPROCESSING_EXPORT RVConvolutionKernelGenerator
{
public:
    static RVConvolutionKernelGenerator *instance();

    /// 2r + 1 weights exp(-(r - i)^2 / 2 sigma^2), centre 1.0, not normalised; a radius of 0
    /// becomes 3 sigma (truncated), a sigma of 0 gives weights of 1. Divisor: their sum.
    void generateGaussFilter(double theSigma, int theRadius, QVector<double> &theKernel, double &theDivisor) const;
    /// The same weights scaled by a power of ten and truncated, so that the smallest keeps
    /// its leading digits. The divisor (the scaled sum) reaches about 2.5 x 10^7 at sigma
    /// 1: weighted sums of 8-bit values need 64 bits.
    void generateGaussFilter(double theSigma, int theRadius, QVector<int> &theKernel, double &theDivisor) const;
    /// Rows (1, 2, 1), (0, 0, 0), (-1, -2, -1); divisor 4.
    void generateVerticalSobel(QVector<QVector<int>> &theKernel, double &theDivisor) const;
    /// Rows (1, 0, -1), (2, 0, -2), (1, 0, -1); divisor 4.
    void generateHorizontalSobel(QVector<QVector<int>> &theKernel, double &theDivisor) const;
    /// Rows (1, 1, 1), (1, -8, 1), (1, 1, 1); divisor 8.
    void generateLaplace(QVector<QVector<int>> &theKernel, double &theDivisor) const;
    /// n x n weights of -1 around a centre of n^2 - 1, with n = theSize made odd and at least
    /// 3 (4 gives 5); divisor 1.
    void generateHVDifferenceFilter(QVector<QVector<int>> &theKernel, double &theDivisor, int theSize) const;

private:
    RVConvolutionKernelGenerator();
    ~RVConvolutionKernelGenerator();
    RVConvolutionKernelGenerator(const RVConvolutionKernelGenerator &) = delete;
    RVConvolutionKernelGenerator &operator=(const RVConvolutionKernelGenerator &) = delete;

    const std::unique_ptr<RVConvolutionKernelGeneratorImpl> d;
};
