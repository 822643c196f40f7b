/*
 * Fronts the contrast and brightness effect: the constructor creates the worker and sets the tool
 * tip and icon, and setGammaAndStrength() passes both numbers on in the same order, strength
 * before gamma.
 */
#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrast.h"

#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrastImpl.h"

// The worker registers, writes and reads its parameters under these two names, so both classes
// depend on them.
const QString RVImageProcessorAdjustContrast::ourStrengthParameter = QStringLiteral("Strength");
const QString RVImageProcessorAdjustContrast::ourGammaParameter = QStringLiteral("Gamma");

RVImageProcessorAdjustContrast::RVImageProcessorAdjustContrast()
    : RVImageProcessorAdjustContrast(QImage())
{
}

RVImageProcessorAdjustContrast::RVImageProcessorAdjustContrast(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorAdjustContrastImpl(theSource))
{
    setProperty("ToolTip", tr("Kontrast und Helligkeit anpassen "));
    setProperty("IconName", QStringLiteral("ico_contrast"));
}

RVImageProcessorAdjustContrast::~RVImageProcessorAdjustContrast() = default;

void RVImageProcessorAdjustContrast::setGammaAndStrength(double theStrength, double theGamma)
{
    implementation<RVImageProcessorAdjustContrastImpl>()->setGammaAndStrength(theStrength, theGamma);
}
