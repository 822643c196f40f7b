#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/// Tone separation: ImageMagick reduces the picture to two grey levels, dithered. A
/// cancel gives a null image.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorBlackWhite : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorBlackWhite();
    explicit RVImageProcessorBlackWhite(const QImage &theSource);
    ~RVImageProcessorBlackWhite() override;

    /// Stored only: the quantisation always dithers.
    void setDitherParameters(bool theDitherFlag);
};
