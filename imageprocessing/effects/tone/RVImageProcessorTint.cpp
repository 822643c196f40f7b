/*
 * Forms the public face of the tint effect and holds no pixel code: the constructors hand a new
 * implementation object to the base class, and the HSV setter forwards to it.
 */
#include "imageprocessing/effects/tone/RVImageProcessorTint.h"

#include "imageprocessing/effects/tone/RVImageProcessorTintImpl.h"

// The implementation registers and reads its parameters under these same strings.
const QString RVImageProcessorTint::ourSaturationParameter = QStringLiteral("Saturation");
const QString RVImageProcessorTint::ourHueParameter = QStringLiteral("Hue");

// Starts from a null image, so the effect can be created before there is a photo.
RVImageProcessorTint::RVImageProcessorTint()
    : RVImageProcessorTint(QImage())
{
}

RVImageProcessorTint::RVImageProcessorTint(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorTintImpl(theSource))
{
    // Its command and dock button show an icon like every other effect's.
    setProperty("IconName", QStringLiteral("ico_tint"));
}

RVImageProcessorTint::~RVImageProcessorTint() = default;

void RVImageProcessorTint::setHSVParameters(double theHue, double theSaturationFactor)
{
    implementation<RVImageProcessorTintImpl>()->setHSVParameters(theHue, theSaturationFactor);
}
