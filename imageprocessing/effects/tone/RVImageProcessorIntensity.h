#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * The grey intensity as a building block (no name, tool tip or icon): an Indexed8 image
 * with the 256 opaque greys, each index the largest of the red, green and blue of its pixel
 * (its HSV value). Sources of any format are read through their ARGB32 form. No progress;
 * runs to its end whatever cancels.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorIntensity : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorIntensity();
    explicit RVImageProcessorIntensity(const QImage &theSource);
    ~RVImageProcessorIntensity() override;
};
