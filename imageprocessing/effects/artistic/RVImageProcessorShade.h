#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/// A relief: ImageMagick's grey shading, light from azimuth 45 at elevation 30 degrees. A
/// cancel gives a null image.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorShade : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorShade();
    explicit RVImageProcessorShade(const QImage &theSource);
    ~RVImageProcessorShade() override;
};
