#include "imageprocessing/effects/tone/RVImageProcessorTint.h"

#include "imageprocessing/effects/tone/RVImageProcessorTintImpl.h"

RVImageProcessorTint::RVImageProcessorTint()
    : RVImageProcessorTint(QImage())
{
}

RVImageProcessorTint::RVImageProcessorTint(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorTintImpl(theSource))
{
}

RVImageProcessorTint::~RVImageProcessorTint() = default;

void RVImageProcessorTint::setHSVParameters(double theHue, double theSaturationFactor)
{
    implementation<RVImageProcessorTintImpl>()->setHSVParameters(theHue, theSaturationFactor);
}
