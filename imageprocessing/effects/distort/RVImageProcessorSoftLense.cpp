/*
 * Public side of the radial soft lens: it creates the working object around the source, or around
 * a null image by default, and forwards the softness to it. The name defined here is the key of
 * that parameter.
 */
#include "imageprocessing/effects/distort/RVImageProcessorSoftLense.h"

#include "imageprocessing/effects/distort/RVImageProcessorSoftLenseImpl.h"

const QString RVImageProcessorSoftLense::ourSoftnessParameter = QStringLiteral("ASoftness");

RVImageProcessorSoftLense::RVImageProcessorSoftLense()
    : RVImageProcessorSoftLense(QImage())
{
}

RVImageProcessorSoftLense::RVImageProcessorSoftLense(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorSoftLenseImpl(theSource))
{
    setProperty("ToolTip", tr("Radialer Weichzeichner"));
    setProperty("IconName", QStringLiteral("ico_radial_blur"));
}

RVImageProcessorSoftLense::~RVImageProcessorSoftLense() = default;

void RVImageProcessorSoftLense::setLenseParameters(int theSoftness)
{
    implementation<RVImageProcessorSoftLenseImpl>()->setLenseParameters(theSoftness);
}
