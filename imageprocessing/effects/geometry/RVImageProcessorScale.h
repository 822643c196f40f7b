#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/// Scales the picture by two factors, smoothly; previews show the picture unscaled.
/// Runs to its end whatever cancels.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorScale : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorScale();
    explicit RVImageProcessorScale(const QImage &theSource);
    ~RVImageProcessorScale() override;

    /// The factors of the width and the height, not checked.
    void setScaleParameters(double theHorizontalFactor, double theVerticalFactor);
};
