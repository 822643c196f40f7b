#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * ImageMagick's motion blur along "Angle" degrees (0 to 360, default 0) with sigma "Sigma"
 * (1 to 10, default 1) and radius 6 sigma. A cancel gives a null image.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorMotionBlur : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourAngleParameter;
    static const QString ourSigmaParameter;

    RVImageProcessorMotionBlur();
    explicit RVImageProcessorMotionBlur(const QImage &theSource);
    ~RVImageProcessorMotionBlur() override;
};
