#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/// A pencil sketch: ImageMagick reduces the photo to 256 grey levels and sketches it (radius
/// 20, sigma 20, angle 120). No colour is left. A cancel gives a null image. A preview of
/// a reduced copy draws its strokes reduced alike, band by band at once.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorSketch : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorSketch();
    explicit RVImageProcessorSketch(const QImage &theSource);
    ~RVImageProcessorSketch() override;

private:
    friend class RVImageProcessorSketchImpl;

    /// A preview's sketch, with strokes of theStrokeSize pixels drawn in bands.
    RVImageProcessorSketch(const QImage &theSource, double theStrokeSize);
};
