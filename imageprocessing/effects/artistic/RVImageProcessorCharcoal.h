#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * A charcoal drawing in own code, on one byte per pixel: grey, an edge convolution whose
 * window side follows "Radius" (0 to 100, default 50: N = 3 below 4, else the radius made
 * odd), inversion, a Gaussian blur of sigma radius / 2 within 1 to 5, and a contrast
 * stretch; the result is ARGB32. A cancel stops it between the steps and between the rows of
 * the edge convolution, and the result is then the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorCharcoal : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourRadiusParameter;

    RVImageProcessorCharcoal();
    explicit RVImageProcessorCharcoal(const QImage &theSource);
    ~RVImageProcessorCharcoal() override;

    /// "Radius" = theRadius truncated, unclamped.
    void setRadius(double theRadius);
};
