#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorOilPainting.
class RVImageProcessorOilPaintingImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorOilPaintingImpl(const QImage &theSource);
    ~RVImageProcessorOilPaintingImpl() override;
    using RVImageProcessorImpl::generatePreview;

    void setBrushSize(double theBrushSize);
    int brushSize() const;

public slots:
    QImage result() override;
    /// The brush shrunk by the whole factor of the reduction, at least 1.
    QImage generatePreview(QSize theTargetSize) override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
