/*
 * Declares the intensity worker, which adds no state of its own: result() depends on the inherited
 * source alone.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorIntensity.
class RVImageProcessorIntensityImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorIntensityImpl(const QImage &theSource);
    ~RVImageProcessorIntensityImpl() override;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
};
