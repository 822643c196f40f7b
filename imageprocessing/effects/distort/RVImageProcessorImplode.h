#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * ImageMagick's implosion with the amount "Strength" (0 to 100, default 0).
 * A cancel gives a null image.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorImplode : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourStrengthParameter;

    RVImageProcessorImplode();
    explicit RVImageProcessorImplode(const QImage &theSource);
    ~RVImageProcessorImplode() override;

    /// "Strength" = theStrength truncated.
    void setStrength(double theStrength);
};
