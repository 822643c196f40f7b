/*
 * Fronts the colour scaling: the constructor creates the worker for the source, or for a null
 * image by default, and setIntensityParameters() passes the percentage on, which the worker turns
 * into a factor.
 */
#include "imageprocessing/effects/tone/RVImageProcessorAdjustRGBIntensity.h"

#include "imageprocessing/effects/tone/RVImageProcessorAdjustRGBIntensityImpl.h"

RVImageProcessorAdjustRGBIntensity::RVImageProcessorAdjustRGBIntensity()
    : RVImageProcessorAdjustRGBIntensity(QImage())
{
}

RVImageProcessorAdjustRGBIntensity::RVImageProcessorAdjustRGBIntensity(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorAdjustRGBIntensityImpl(theSource))
{
}

RVImageProcessorAdjustRGBIntensity::~RVImageProcessorAdjustRGBIntensity() = default;

void RVImageProcessorAdjustRGBIntensity::setIntensityParameters(double thePercent)
{
    implementation<RVImageProcessorAdjustRGBIntensityImpl>()->setIntensityParameters(thePercent);
}
