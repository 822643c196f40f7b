/*
 * Public side of the water ring effect: it builds the working object around the source and
 * forwards wave length and amplitude to it.
 */
#include "imageprocessing/effects/distort/RVImageProcessorRipple.h"

#include "imageprocessing/effects/distort/RVImageProcessorRippleImpl.h"

const QString RVImageProcessorRipple::ourWaveLengthParameter = QStringLiteral("AWaveLength");
const QString RVImageProcessorRipple::ourAmplitudeParameter = QStringLiteral("BAmplitude");

RVImageProcessorRipple::RVImageProcessorRipple()
    : RVImageProcessorRipple(QImage())
{
}

RVImageProcessorRipple::RVImageProcessorRipple(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorRippleImpl(theSource))
{
    setProperty("ToolTip", tr("Wasserringe"));
    setProperty("IconName", QStringLiteral("ico_water_wave"));
}

RVImageProcessorRipple::~RVImageProcessorRipple() = default;

void RVImageProcessorRipple::setWaveParameters(int theWaveLength, int theAmplitude)
{
    // The type named here must be the one the constructor created. Both values go in one call,
    // after which the working object updates its pixel sizes.
    implementation<RVImageProcessorRippleImpl>()->setWaveParameters(theWaveLength, theAmplitude);
}
