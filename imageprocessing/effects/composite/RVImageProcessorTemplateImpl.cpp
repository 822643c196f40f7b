/*
 * Working half without pixel work: result() ignores the source and returns a null image, and a
 * preview is another processor of the same kind.
 */
#include "imageprocessing/effects/composite/RVImageProcessorTemplateImpl.h"

#include "imageprocessing/effects/composite/RVImageProcessorTemplate.h"

RVImageProcessorTemplateImpl::RVImageProcessorTemplateImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, QString())
{
}

RVImageProcessorTemplateImpl::~RVImageProcessorTemplateImpl() = default;

QImage RVImageProcessorTemplateImpl::result()
{
    // Emitted even without work, so listeners still see the run end.
    emit finished(false);
    return QImage();
}

std::unique_ptr<RVImageProcessor> RVImageProcessorTemplateImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorTemplate>(theSource);
}
