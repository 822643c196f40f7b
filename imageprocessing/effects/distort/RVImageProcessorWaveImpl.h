/*
 * Declares a worker that takes a source image and two settings, a number of maxima and an
 * amplitude, and gives its image through result(), with a preview processor and progress label of
 * its own.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorWave.
class RVImageProcessorWaveImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorWaveImpl(const QImage &theSource);
    ~RVImageProcessorWaveImpl() override;

    void setWaveParameters(int theNumberOfMaxima, double theAmplitude);
    int numOfMaxima() const;
    double amplitude() const;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
