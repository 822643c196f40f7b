#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Spray: every pixel takes a random pixel of the "ADensity" x "ADensity" square around it
 * (0 to 100 pixels, default 10; 0 and below leave the photo as it is), clamped to the
 * image. Draws on rand(), which it does not seed. A cancel returns the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorSplash : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourDensityParameter;

    RVImageProcessorSplash();
    explicit RVImageProcessorSplash(const QImage &theSource);
    ~RVImageProcessorSplash() override;

    /// The side of the square in pixels.
    void setDensityParameters(int theDensity);
};
