/*
 * Front of the empty effect: it creates a RVImageProcessorTemplateImpl for the given picture, or
 * for a null image when none is given.
 */
#include "imageprocessing/effects/composite/RVImageProcessorTemplate.h"

#include "imageprocessing/effects/composite/RVImageProcessorTemplateImpl.h"

RVImageProcessorTemplate::RVImageProcessorTemplate()
    : RVImageProcessorTemplate(QImage())
{
}

RVImageProcessorTemplate::RVImageProcessorTemplate(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorTemplateImpl(theSource))
{
}

RVImageProcessorTemplate::~RVImageProcessorTemplate() = default;
