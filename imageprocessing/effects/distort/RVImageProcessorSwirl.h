#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/// ImageMagick's swirl by "Angle" degrees (0 to 359, default 15). A cancel gives a null image.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorSwirl : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourAngleParameter;

    RVImageProcessorSwirl();
    explicit RVImageProcessorSwirl(const QImage &theSource);
    ~RVImageProcessorSwirl() override;

    /// "Angle" = theAngle, kept as a double.
    void setAngle(double theAngle);
};
