#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/// Turns the picture upside down: the rows in reverse order (a mirror at the horizontal
/// middle line). Runs to its end whatever cancels.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorFlipHorizontal : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorFlipHorizontal();
    explicit RVImageProcessorFlipHorizontal(const QImage &theSource);
    ~RVImageProcessorFlipHorizontal() override;
};
