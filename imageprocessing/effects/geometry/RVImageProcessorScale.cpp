/*
 * Fronts the scaling: the constructor creates the worker, with a null image if no source is given,
 * and sets the tool tip and icon. Both factors go through setScaleParameters() to the worker,
 * which keeps them.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorScale.h"

#include "imageprocessing/effects/geometry/RVImageProcessorScaleImpl.h"

RVImageProcessorScale::RVImageProcessorScale()
    : RVImageProcessorScale(QImage())
{
}

RVImageProcessorScale::RVImageProcessorScale(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorScaleImpl(theSource))
{
    setProperty("toolTip", tr("Breite und Höhe des Fotos ändern "));
    setProperty("IconName", QStringLiteral("ico_scale"));
}

RVImageProcessorScale::~RVImageProcessorScale() = default;

void RVImageProcessorScale::setScaleParameters(double theHorizontalFactor, double theVerticalFactor)
{
    implementation<RVImageProcessorScaleImpl>()->setScaleParameters(theHorizontalFactor, theVerticalFactor);
}
