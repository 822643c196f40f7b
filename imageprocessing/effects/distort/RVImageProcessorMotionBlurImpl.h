/*
 * Declares an image processor without fields or setters of its own; result takes its settings from
 * the parameters registered by the constructor.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorMotionBlur.
class RVImageProcessorMotionBlurImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorMotionBlurImpl(const QImage &theSource);
    ~RVImageProcessorMotionBlurImpl() override;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
