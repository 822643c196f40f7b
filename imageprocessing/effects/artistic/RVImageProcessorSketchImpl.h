#pragma once

#include "imageprocessing/framework/RVImageProcessorImpl.h"

/// The working half of RVImageProcessorSketch.
class RVImageProcessorSketchImpl : public RVImageProcessorImpl
{
    Q_OBJECT

public:
    using RVImageProcessorImpl::generatePreview;

    explicit RVImageProcessorSketchImpl(const QImage &theSource);
    ~RVImageProcessorSketchImpl() override;

    /// A preview's strokes: radius and sigma in pixels, drawn band by band at once
    /// (RVMagickWandWrapper::sketchInBands), since one call keeps to one core.
    void setPreviewStrokes(double theStrokeSize);

public slots:
    QImage result() override;
    /// Strokes of the full photo's size drawn on the reduced copy would look coarser than
    /// the result and cost seconds (the stroke window grows with the square of the radius),
    /// so they shrink as charcoal and oil painting do.
    QImage generatePreview(QSize theTargetSize) override;

protected:
    std::unique_ptr<RVImageProcessor> previewProcessor(const QImage &theSource) const override;
    QString progressLabel() const override;

private:
    double myStrokeSize;
    bool myInBands = false;
};
