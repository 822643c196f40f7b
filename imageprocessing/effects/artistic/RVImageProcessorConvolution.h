#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

#include <QPainterPath>
#include <QVector>

/*
 * Convolution as a building block of other effects (no name, tool tip or icon). Two modes,
 * chosen by the last setKernelParameters call:
 *
 * - Separable: the weight vector runs along the rows, then along the columns; each sum is
 *   formed in 64 bits (the integer Gauss kernels need it), divided by the divisor and kept
 *   within 0..255 (32-bit: truncated, every channel alpha included; Indexed8: rounded, on
 *   the indices). Edge pixels are repeated beyond the border. Pixels inside the region to
 *   avoid ("AAvoidRegion", tested at the pixel's own position) keep their values.
 * - Matrix: a square matrix, weight [i][j] on the pixel at (j - n/2, i - n/2). Indexed8:
 *   every index becomes min(|sum|, 255), edges repeated. 32 bits: only pixels at least n
 *   from every border are computed, from red, green and blue; a sum outside 0..255 makes the
 *   pixel opaque black, otherwise the sums are its opaque colour. An empty or non-square
 *   matrix returns the source unchanged.
 *
 * Other formats are converted to ARGB32 first. Both modes report progress ("Faltung")
 * after each row, and a cancel stops them within a row: the result is then the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorConvolution : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourRegionParameter;

    RVImageProcessorConvolution();
    explicit RVImageProcessorConvolution(const QImage &theSource);
    ~RVImageProcessorConvolution() override;

    /// Separable mode with theKernel (weights at offsets -n/2 ... n - 1 - n/2) and theDivisor.
    void setKernelParameters(const QVector<int> &theKernel, double theDivisor);
    /// Matrix mode with theKernel; the divisor is always 1.0, whatever is given.
    void setKernelParameters(const QVector<QVector<int>> &theKernel, double theDivisor);
    /// Sets "AAvoidRegion", in pixels of the source; the separable passes spare it.
    void setRegionToAvoid(const QPainterPath &theRegion);
};
