/*
 * Declares the worker that computes the top-to-bottom mirror in result() and wraps a preview image
 * in a new processor of the same kind.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorFlipHorizontal.
class RVImageProcessorFlipHorizontalImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorFlipHorizontalImpl(const QImage &theSource);
    ~RVImageProcessorFlipHorizontalImpl() override;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
};
