/*
 * Declares the least an effect overrides here: result() for the work and previewProcessor() for a
 * fresh processor on the preview's source.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorTemplate.
class RVImageProcessorTemplateImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorTemplateImpl(const QImage &theSource);
    ~RVImageProcessorTemplateImpl() override;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
};
