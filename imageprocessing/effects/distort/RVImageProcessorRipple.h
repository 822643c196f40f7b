#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Water rings: every pixel takes the bilinear sample moved by a sine of its distance from
 * the image centre. Wave length ("AWaveLength", 0 to 100, default 1) and amplitude
 * ("BAmplitude", 1 to 100, default 1) are percent of the longer side; the wave length is
 * at least one pixel. Samples come from the unchanged source; outside the image they read
 * as transparent white. A cancel returns the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorRipple : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourWaveLengthParameter;
    static const QString ourAmplitudeParameter;

    RVImageProcessorRipple();
    explicit RVImageProcessorRipple(const QImage &theSource);
    ~RVImageProcessorRipple() override;

    /// Both in percent of the longer side.
    void setWaveParameters(int theWaveLength, int theAmplitude);
};
