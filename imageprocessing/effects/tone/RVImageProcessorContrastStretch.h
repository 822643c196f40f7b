#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Own code: black and white points where 1 % of the pixels lie below and above, and a linear
 * stretch of the brightness (HSV value) between them, hue and saturation kept, the result
 * opaque. An 8-bit indexed source keeps its pixel bytes and gets a stretched grey palette
 * from its index statistics. Other sources that are not 32-bit are converted to ARGB32.
 * No tooltip, icon or parameter: the last step of the charcoal effect. Runs to its end
 * whatever cancels.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorContrastStretch : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorContrastStretch();
    explicit RVImageProcessorContrastStretch(const QImage &theSource);
    ~RVImageProcessorContrastStretch() override;
};
