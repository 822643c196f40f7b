#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * A drawing of the photo's contours from the Laplace kernel on its grey intensity, as dark
 * lines on a ground of 254. The result is Indexed8 with the 256 greys, of any source format;
 * a cancel between the stages gives the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorWeakContur : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorWeakContur();
    explicit RVImageProcessorWeakContur(const QImage &theSource);
    ~RVImageProcessorWeakContur() override;
};
