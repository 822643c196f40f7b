/*
 * Offers the sepia effect to callers and forwards the strength to the implementation object, where
 * it is kept as a parameter.
 */
#include "imageprocessing/effects/tone/RVImageProcessorSepia.h"

#include "imageprocessing/effects/tone/RVImageProcessorSepiaImpl.h"

// The implementation registers the parameter and looks it up under this same key.
const QString RVImageProcessorSepia::ourStrengthParameter = QStringLiteral("Strength");

RVImageProcessorSepia::RVImageProcessorSepia()
    : RVImageProcessorSepia(QImage())
{
}

RVImageProcessorSepia::RVImageProcessorSepia(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorSepiaImpl(theSource))
{
    setProperty("ToolTip", tr("Farben des Fotos in Sepiafarben umwandeln "));
    setProperty("IconName", QStringLiteral("ico_sepia"));
}

RVImageProcessorSepia::~RVImageProcessorSepia() = default;

void RVImageProcessorSepia::setStrength(double theStrength)
{
    implementation<RVImageProcessorSepiaImpl>()->setStrength(theStrength);
}
