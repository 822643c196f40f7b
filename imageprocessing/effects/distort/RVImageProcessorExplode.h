#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * ImageMagick's implosion with the amount "Strength" (0 to 100, default 0), negated: an explosion.
 * A cancel gives a null image.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorExplode : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourStrengthParameter;

    RVImageProcessorExplode();
    explicit RVImageProcessorExplode(const QImage &theSource);
    ~RVImageProcessorExplode() override;

    /// "Strength" = theStrength truncated.
    void setStrength(double theStrength);
};
