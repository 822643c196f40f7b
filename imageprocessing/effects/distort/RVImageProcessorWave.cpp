/*
 * Public side of the wave effect: it creates the working object for the source and forwards the
 * number of maxima and the amplitude to it in one call. The two names defined here are the keys
 * under which the working object registers and reads these values.
 */
#include "imageprocessing/effects/distort/RVImageProcessorWave.h"

#include "imageprocessing/effects/distort/RVImageProcessorWaveImpl.h"

const QString RVImageProcessorWave::ourMaximaParameter = QStringLiteral("NumberOfMaxima");
const QString RVImageProcessorWave::ourAmplitudeParameter = QStringLiteral("Amplitude");

RVImageProcessorWave::RVImageProcessorWave()
    : RVImageProcessorWave(QImage())
{
}

RVImageProcessorWave::RVImageProcessorWave(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorWaveImpl(theSource))
{
    setProperty("ToolTip", tr("Dieser Effekt verformt das Foto wellenförmig "));
    setProperty("IconName", QStringLiteral("ico_wave"));
}

RVImageProcessorWave::~RVImageProcessorWave() = default;

void RVImageProcessorWave::setWaveParameters(int theNumberOfMaxima, double theAmplitude)
{
    implementation<RVImageProcessorWaveImpl>()->setWaveParameters(theNumberOfMaxima, theAmplitude);
}
