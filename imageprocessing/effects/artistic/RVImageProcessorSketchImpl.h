#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorSketch.
class RVImageProcessorSketchImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    explicit RVImageProcessorSketchImpl(const QImage &theSource);
    ~RVImageProcessorSketchImpl() override;

public slots:
    QImage result() override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;
};
