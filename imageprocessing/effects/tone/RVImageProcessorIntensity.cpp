#include "RVImageProcessorIntensity.h"

#include "RVImageProcessorIntensityImpl.h"

RVImageProcessorIntensity::RVImageProcessorIntensity()
    : RVImageProcessorIntensity(QImage())
{
}

RVImageProcessorIntensity::RVImageProcessorIntensity(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorIntensityImpl(theSource))
{
}

RVImageProcessorIntensity::~RVImageProcessorIntensity() = default;
