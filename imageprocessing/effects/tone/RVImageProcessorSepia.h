#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * The grey picture tinted in one hue (26) whose saturation follows the parameter
 * "Strength" (0 to 100, default 50; outside that range taken as its nearest end): 0 is
 * plain grey. The result is opaque ARGB32. Runs to its end whatever cancels.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorSepia : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourStrengthParameter;

    RVImageProcessorSepia();
    explicit RVImageProcessorSepia(const QImage &theSource);
    ~RVImageProcessorSepia() override;

    /// Sets "Strength".
    void setStrength(double theStrength);
};
