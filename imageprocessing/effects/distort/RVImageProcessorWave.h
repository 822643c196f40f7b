#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * ImageMagick's wave: "NumberOfMaxima" n (1 to 100, default 1) half waves across the width,
 * at most one per 4 pixels and at least one, and an amplitude of "Amplitude" percent of the
 * height (1 to 100, default 1), on transparent white. A null source gives a null image, as
 * does a cancel or an amplitude whose result ImageMagick refuses (logged).
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorWave : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourMaximaParameter;
    static const QString ourAmplitudeParameter;

    RVImageProcessorWave();
    explicit RVImageProcessorWave(const QImage &theSource);
    ~RVImageProcessorWave() override;

    /// The amplitude truncated to whole percent.
    void setWaveParameters(int theNumberOfMaxima, double theAmplitude);
};
