#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Radial soft lens: the photo blurred by ImageMagick ("ASoftness", 1 to 100, default 10:
 * sigma in pixels, radius 1.5 sigma) and laid over the sharp photo through a radial ramp
 * around the centre whose radius is half the width: sharp at the centre, fully blurred
 * from 60 % of that radius outwards. A cancel, also within the blur, returns the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorSoftLense : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourSoftnessParameter;

    RVImageProcessorSoftLense();
    explicit RVImageProcessorSoftLense(const QImage &theSource);
    ~RVImageProcessorSoftLense() override;

    void setLenseParameters(int theSoftness);
};
