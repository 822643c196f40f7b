/*
 * Passes the kernel and the region on to the implementation object, which does the filtering in
 * result(). The type of the kernel selects the overload and thereby the mode, so the kernel has to
 * be set before the result is asked for.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorConvolution.h"

#include "imageprocessing/effects/artistic/RVImageProcessorConvolutionImpl.h"

const QString RVImageProcessorConvolution::ourRegionParameter = QStringLiteral("AAvoidRegion");

RVImageProcessorConvolution::RVImageProcessorConvolution()
    : RVImageProcessorConvolution(QImage())
{
}

RVImageProcessorConvolution::RVImageProcessorConvolution(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorConvolutionImpl(theSource))
{
}

RVImageProcessorConvolution::~RVImageProcessorConvolution() = default;

void RVImageProcessorConvolution::setKernelParameters(const QVector<int> &theKernel, double theDivisor)
{
    implementation<RVImageProcessorConvolutionImpl>()->setLinearKernel(theKernel, theDivisor);
}

// The divisor is left unnamed because it is not used; a matrix that needs scaling must carry it in
// its weights.
void RVImageProcessorConvolution::setKernelParameters(const QVector<QVector<int>> &theKernel, double)
{
    implementation<RVImageProcessorConvolutionImpl>()->setMatrixKernel(theKernel);
}

void RVImageProcessorConvolution::setRegionToAvoid(const QPainterPath &theRegion)
{
    implementation<RVImageProcessorConvolutionImpl>()->setRegionToAvoid(theRegion);
}
