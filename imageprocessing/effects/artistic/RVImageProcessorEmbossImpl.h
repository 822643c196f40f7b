/*
 * Declares an effect without settings of its own, overriding just the computation, the processor
 * used for previews and the label shown with the progress.
 */
#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorEmboss.
class RVImageProcessorEmbossImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorEmbossImpl(const QImage &theSource);
    ~RVImageProcessorEmbossImpl() override;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
