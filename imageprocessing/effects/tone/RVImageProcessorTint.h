#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Tint: every pixel takes one HSV hue ("Hue", degrees, taken modulo 360) with its own
 * saturation and value, blended with the unchanged pixel by "Saturation" (percent, 0 keeps
 * the photo); greys keep their channels and every pixel its alpha. Both start at 0. A
 * cancel, noticed every 10 rows, returns the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorTint : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourSaturationParameter;
    static const QString ourHueParameter;

    RVImageProcessorTint();
    explicit RVImageProcessorTint(const QImage &theSource);
    ~RVImageProcessorTint() override;

    /// theHue in degrees, theSaturationFactor 0 to 1.
    void setHSVParameters(double theHue, double theSaturationFactor);
};
