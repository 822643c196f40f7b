#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * The smallest complete effect: every operation of the family and no pixel work. Its result
 * and its previews are null images.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorTemplate : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorTemplate();
    explicit RVImageProcessorTemplate(const QImage &theSource);
    ~RVImageProcessorTemplate() override;
};
