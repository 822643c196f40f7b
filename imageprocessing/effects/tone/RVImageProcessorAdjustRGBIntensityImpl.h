/*
 * Holds one scaling factor, entered as a percentage, on top of the processor machinery inherited
 * from RVImageProcessorImpl, which also receives the source picture.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorAdjustRGBIntensity.
class RVImageProcessorAdjustRGBIntensityImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorAdjustRGBIntensityImpl(const QImage &theSource);
    ~RVImageProcessorAdjustRGBIntensityImpl() override;

    /// Stores thePercent / 100 as the factor.
    void setIntensityParameters(double thePercent);

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;

private:
    // Until setIntensityParameters() is called this equals 100 percent; an argument of 150 would
    // be stored as 1.5.
    float myFactor = 1.0F;
};
