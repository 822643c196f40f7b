#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Grey by (11 R + 16 G + 5 B) / 32: a 32-bit result that keeps each pixel's alpha, or with
 * setImageParamters(QImage::Format_Indexed8) an 8-bit image with a palette of 256 greys.
 * Sources of other formats are converted to ARGB32 first. Runs to its end whatever cancels.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorGrayscale : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorGrayscale();
    explicit RVImageProcessorGrayscale(const QImage &theSource);
    ~RVImageProcessorGrayscale() override;

    /// QImage::Format_Indexed8 for the indexed result; any other format means ARGB32.
    void setImageParamters(QImage::Format theFormat);
};
