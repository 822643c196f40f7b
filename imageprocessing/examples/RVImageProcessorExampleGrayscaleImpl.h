/*
 * Declares the implementation of the sample grey effect, which has no parameters of its own and
 * only overrides the result and the choice of preview processor.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorExampleGrayscale.
class RVImageProcessorExampleGrayscaleImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorExampleGrayscaleImpl(const QImage &theSource);
    ~RVImageProcessorExampleGrayscaleImpl() override;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
};
