#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/// Exchanges left and right (a mirror at the vertical middle line). Runs to its end
/// whatever cancels.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorFlipVertical : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorFlipVertical();
    explicit RVImageProcessorFlipVertical(const QImage &theSource);
    ~RVImageProcessorFlipVertical() override;
};
