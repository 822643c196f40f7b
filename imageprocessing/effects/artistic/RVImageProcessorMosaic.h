#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Block mosaic: square blocks ("ABlockSize", percent of the shorter side, 1 to 100,
 * default 10; at least one pixel) painted opaque in the colour of their top-left pixel;
 * blocks at the right and bottom edge are cut by the image. A cancel returns the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorMosaic : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourBlockSizeParameter;

    RVImageProcessorMosaic();
    explicit RVImageProcessorMosaic(const QImage &theSource);
    ~RVImageProcessorMosaic() override;

    void setBlockParameters(int theBlockSize);
};
