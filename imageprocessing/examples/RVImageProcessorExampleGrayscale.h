#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Sample effect with its own pixel loop: opaque grey, (11 R + 16 G + 5 B) / 32, one row at
 * a time with a progress report and a cancel check per row and a pause of 100 ms every 50
 * rows, so that its progress can be watched. An image that is already grey comes back
 * unchanged without any signal; a cancel returns the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorExampleGrayscale : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorExampleGrayscale();
    explicit RVImageProcessorExampleGrayscale(const QImage &theSource);
    ~RVImageProcessorExampleGrayscale() override;
};
