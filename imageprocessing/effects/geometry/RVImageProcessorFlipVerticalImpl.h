/*
 * Declares the worker that computes the left-to-right mirror in result(), wraps a preview image in
 * a processor of the same kind and overrides the progress label with its own text.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorFlipVertical.
class RVImageProcessorFlipVerticalImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorFlipVerticalImpl(const QImage &theSource);
    ~RVImageProcessorFlipVerticalImpl() override;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
