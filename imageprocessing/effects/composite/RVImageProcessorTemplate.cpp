#include "RVImageProcessorTemplate.h"

#include "RVImageProcessorTemplateImpl.h"

RVImageProcessorTemplate::RVImageProcessorTemplate()
    : RVImageProcessorTemplate(QImage())
{
}

RVImageProcessorTemplate::RVImageProcessorTemplate(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorTemplateImpl(theSource))
{
}

RVImageProcessorTemplate::~RVImageProcessorTemplate() = default;
