#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/// A poster: ImageMagick's posterize, 4 levels per channel without dithering until
/// setDitherParameters says otherwise. A cancel gives a null image.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorPosterize : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorPosterize();
    explicit RVImageProcessorPosterize(const QImage &theSource);
    ~RVImageProcessorPosterize() override;

    void setDitherParameters(int theLevels, bool theDither);
};
