#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * A drawing of the photo's contours: the horizontal and the vertical Sobel gradient of its
 * grey intensity, joined as a vector length, as dark lines on a ground of 254. The result is
 * Indexed8 with the 256 greys, of any source format; a cancel between the stages gives the
 * source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorStrongContur : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorStrongContur();
    explicit RVImageProcessorStrongContur(const QImage &theSource);
    ~RVImageProcessorStrongContur() override;
};
