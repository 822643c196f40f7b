/*
 * Bends the source into waves with ImageMagick. Both settings live in the parameters as whole
 * numbers, a count and a percentage; result turns them into pixels from the size of the current
 * source at each run. A null source is answered before the progress is connected.
 */
#include "imageprocessing/effects/distort/RVImageProcessorWaveImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/distort/RVImageProcessorWave.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include <algorithm>

RVImageProcessorWaveImpl::RVImageProcessorWaveImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Welle"))
{
    // Read before adding, so that row + 1 is directly below the first parameter.
    const int row = parameters().nextFreeRow();
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorWave::ourMaximaParameter, tr("Wellenlänge"), 1, 1, 100), row,
        0);
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorWave::ourAmplitudeParameter, tr("Amplitude"), 1, 1, 100),
        row + 1, 0);
}

RVImageProcessorWaveImpl::~RVImageProcessorWaveImpl() = default;

void RVImageProcessorWaveImpl::setWaveParameters(int theNumberOfMaxima, double theAmplitude)
{
    parameters().setValue(RVImageProcessorWave::ourMaximaParameter, theNumberOfMaxima);
    parameters().setValue(RVImageProcessorWave::ourAmplitudeParameter, RVMath::truncateToInt(theAmplitude));
}

int RVImageProcessorWaveImpl::numOfMaxima() const
{
    return parameterContainer().value(RVImageProcessorWave::ourMaximaParameter).toInt();
}

double RVImageProcessorWaveImpl::amplitude() const
{
    return parameterContainer().value(RVImageProcessorWave::ourAmplitudeParameter).toInt();
}

QImage RVImageProcessorWaveImpl::result()
{
    const QImage source = sourceImage();
    if (source.isNull()) {
        // Emitted here as well, so a listener sees the end of the run on this path too.
        emit finished(false);
        return QImage();
    }
    const int width = source.width();
    // At least one half wave: images under 4 pixels wide (and n <= 0) would divide by 0.
    const int maxima = std::max(std::min(numOfMaxima(), width / 4), 1);
    // A full wave is two half waves, hence the 2: width 800 with 4 of them gives 400 pixels. At
    // width 100 a setting of 40 is capped to 25, which gives 8 pixels.
    const double waveLength = 2.0 * width / maxima;
    // 5 percent of a height of 600 gives 30 pixels.
    const double waveAmplitude = amplitude() * 0.01 * source.height();
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().wave(source, waveLength, waveAmplitude);
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorWaveImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorWave>(theSource);
}

QString RVImageProcessorWaveImpl::progressLabel() const
{
    return QStringLiteral("Welle");
}
