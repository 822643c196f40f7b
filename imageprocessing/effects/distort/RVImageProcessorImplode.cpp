/*
 * Public side of the implosion effect: it creates the working object around the source, hands it
 * to the base class and forwards the strength to it. The parameter name defined here is the key
 * under which the working object registers, writes and reads the value.
 */
#include "imageprocessing/effects/distort/RVImageProcessorImplode.h"

#include "imageprocessing/effects/distort/RVImageProcessorImplodeImpl.h"

const QString RVImageProcessorImplode::ourStrengthParameter = QStringLiteral("Strength");

RVImageProcessorImplode::RVImageProcessorImplode()
    : RVImageProcessorImplode(QImage())
{
}

RVImageProcessorImplode::RVImageProcessorImplode(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorImplodeImpl(theSource))
{
    setProperty("ToolTip", tr("Dieser Effekt vermittelt den Eindruck einer Implosion "));
    setProperty("IconName", QStringLiteral("ico_implosion"));
}

RVImageProcessorImplode::~RVImageProcessorImplode() = default;

void RVImageProcessorImplode::setStrength(double theStrength)
{
    implementation<RVImageProcessorImplodeImpl>()->setStrength(theStrength);
}
