#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/// An engraving: ImageMagick reduces the photo to 256 grey levels and embosses it (radius 0,
/// sigma 1.2). No colour is left. A cancel gives a null image.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorEmboss : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorEmboss();
    explicit RVImageProcessorEmboss(const QImage &theSource);
    ~RVImageProcessorEmboss() override;
};
