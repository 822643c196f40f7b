/*
 * Declares the worker that stores a width and a height factor and applies them to the source in
 * result().
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorScale.
class RVImageProcessorScaleImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorScaleImpl(const QImage &theSource);
    ~RVImageProcessorScaleImpl() override;

    void setScaleParameters(double theHorizontalFactor, double theVerticalFactor);

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;

private:
    // Both start at 1.0, which keeps the size until setScaleParameters() is called.
    double myScaleX = 1.0;
    double myScaleY = 1.0;
};
