#pragma once

#include "imageprocessing/framework/RVImageProcessorComposer.h"

/// Sample composer: the Gauss example with sigma 10 (radius 30), then the grey example.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorExampleComposer : public RVImageProcessorComposer
{
    Q_OBJECT

public:
    RVImageProcessorExampleComposer();
    explicit RVImageProcessorExampleComposer(const QImage &theSource);
    ~RVImageProcessorExampleComposer() override;
};
