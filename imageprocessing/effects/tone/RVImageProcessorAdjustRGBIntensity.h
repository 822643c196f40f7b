#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Multiplies red, green and blue (Indexed8: the index) by a factor, in float, truncated,
 * keeping the low eight bits: at 200 percent 128 becomes 0. Alpha is kept. Other formats are
 * converted to ARGB32 first. No progress; runs to its end whatever cancels; previews work
 * with the factor 1.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorAdjustRGBIntensity : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorAdjustRGBIntensity();
    explicit RVImageProcessorAdjustRGBIntensity(const QImage &theSource);
    ~RVImageProcessorAdjustRGBIntensity() override;

    /// The factor in percent: 200 doubles.
    void setIntensityParameters(double thePercent);
};
