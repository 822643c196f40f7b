/*
 * Wraps the intensity worker for callers; the source passes through the constructor, and no
 * settings exist to forward.
 */
#include "imageprocessing/effects/tone/RVImageProcessorIntensity.h"

#include "imageprocessing/effects/tone/RVImageProcessorIntensityImpl.h"

RVImageProcessorIntensity::RVImageProcessorIntensity()
    : RVImageProcessorIntensity(QImage())
{
}

RVImageProcessorIntensity::RVImageProcessorIntensity(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorIntensityImpl(theSource))
{
}

RVImageProcessorIntensity::~RVImageProcessorIntensity() = default;
