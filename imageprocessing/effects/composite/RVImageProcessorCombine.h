#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Joins two images of the same size pixel by pixel as the length of the vector (a, b), as a
 * horizontal and a vertical gradient are joined; a building block (no name, tool tip or
 * icon). Indexed8 indices, or red, green and blue each, become min(255, sqrt(a^2 + b^2));
 * alpha is the first image's. When the formats differ both are read as ARGB32, and so is any
 * format other than Indexed8, ARGB32 and RGB32. Images of different sizes give a null image.
 * No progress; runs to its end whatever cancels.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorCombine : public RVImageProcessor
{
    Q_OBJECT

public:
    /// Without images: the result is null.
    RVImageProcessorCombine();
    /// theFirst is the source image.
    RVImageProcessorCombine(const QImage &theFirst, const QImage &theSecond);
    ~RVImageProcessorCombine() override;
};
