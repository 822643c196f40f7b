/*
 * Supplies the edge step that the contour base class applies to a grey picture, and the processor
 * it uses for previews.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorWeakConturImpl.h"

#include "imageprocessing/effects/artistic/RVConvolutionKernelGenerator.h"
#include "imageprocessing/effects/artistic/RVImageProcessorWeakContur.h"

RVImageProcessorWeakConturImpl::RVImageProcessorWeakConturImpl(const QImage &theSource)
    : RVImageProcessorConturImpl(theSource, tr("Schwache Konturen"))
{
}

RVImageProcessorWeakConturImpl::~RVImageProcessorWeakConturImpl() = default;

QImage RVImageProcessorWeakConturImpl::edges(const QImage &theGrey)
{
    QVector<QVector<int>> laplace;
    // generateLaplace() fills in a divisor as well, but convolved() gets the kernel alone, so the
    // value has no effect here.
    double divisor = 0.0;
    RVConvolutionKernelGenerator::instance()->generateLaplace(laplace, divisor);
    return convolved(theGrey, laplace);
}

std::unique_ptr<RVImageProcessor> RVImageProcessorWeakConturImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorWeakContur>(theSource);
}
