/*
 * Front of the explosion effect: it names the strength parameter, creates the
 * RVImageProcessorExplodeImpl and forwards the strength to it.
 */
#include "imageprocessing/effects/distort/RVImageProcessorExplode.h"

#include "imageprocessing/effects/distort/RVImageProcessorExplodeImpl.h"

// Registering, setting and reading the strength share this constant, so they cannot drift apart.
const QString RVImageProcessorExplode::ourStrengthParameter = QStringLiteral("Strength");

RVImageProcessorExplode::RVImageProcessorExplode()
    : RVImageProcessorExplode(QImage())
{
}

RVImageProcessorExplode::RVImageProcessorExplode(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorExplodeImpl(theSource))
{
    setProperty("ToolTip", tr("Dieser Effekt vermittelt den Eindruck einer Explosion "));
    setProperty("IconName", QStringLiteral("ico_explosion"));
}

RVImageProcessorExplode::~RVImageProcessorExplode() = default;

void RVImageProcessorExplode::setStrength(double theStrength)
{
    implementation<RVImageProcessorExplodeImpl>()->setStrength(theStrength);
}
