/*
 * Supplies the edge step of the contour effect by convolving the grey image with two Sobel kernels
 * and combining the results.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorStrongConturImpl.h"

#include "imageprocessing/effects/artistic/RVConvolutionKernelGenerator.h"
#include "imageprocessing/effects/artistic/RVImageProcessorStrongContur.h"
#include "imageprocessing/effects/composite/RVImageProcessorCombine.h"

RVImageProcessorStrongConturImpl::RVImageProcessorStrongConturImpl(const QImage &theSource)
    : RVImageProcessorConturImpl(theSource, tr("Starke Konturen"))
{
}

RVImageProcessorStrongConturImpl::~RVImageProcessorStrongConturImpl() = default;

QImage RVImageProcessorStrongConturImpl::edges(const QImage &theGrey)
{
    QVector<QVector<int>> horizontal;
    QVector<QVector<int>> vertical;
    double divisor = 0.0;
    RVConvolutionKernelGenerator::instance()->generateHorizontalSobel(horizontal, divisor);
    RVConvolutionKernelGenerator::instance()->generateVerticalSobel(vertical, divisor);
    // Both passes start from the same grey image, so neither gradient is built on the other.
    const QImage across = convolved(theGrey, horizontal);
    // A null image tells the caller that no edges were computed; checking here also spares the
    // second convolution, and the later check spares the combination.
    if (isCancelled())
        return QImage();
    const QImage along = convolved(theGrey, vertical);
    if (isCancelled())
        return QImage();
    return RVImageProcessorCombine(across, along).result();
}

std::unique_ptr<RVImageProcessor> RVImageProcessorStrongConturImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorStrongContur>(theSource);
}
