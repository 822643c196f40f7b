#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * The negative, as a building block (no name, tool tip or icon): Indexed8 indices v become
 * 255 - v with the colour table kept; 32-bit pixels get 255 minus each of red, green and
 * blue and become opaque. Other formats are converted to ARGB32 first. Reports
 * ("Invertieren", "", row, height - 1) after each row; runs to its end whatever cancels.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorInvert : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorInvert();
    explicit RVImageProcessorInvert(const QImage &theSource);
    ~RVImageProcessorInvert() override;
};
