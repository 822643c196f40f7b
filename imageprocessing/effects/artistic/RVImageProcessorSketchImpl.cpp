/*
 * Sketches the source with strokes whose radius and sigma share one size. A normal processor keeps
 * the full size and sketches in one call; generatePreview() builds one with smaller strokes that
 * works in bands.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorSketchImpl.h"

#include "imageprocessing/effects/RVPreviewPixelSize.h"
#include "imageprocessing/effects/artistic/RVImageProcessorSketch.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

namespace {
// Radius and sigma of the strokes, in pixels of the full photo.
constexpr double STROKE_SIZE = 20.0;
constexpr double STROKE_ANGLE = 120.0;
} // namespace

RVImageProcessorSketchImpl::RVImageProcessorSketchImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Strichzeichnung"))
    , myStrokeSize(STROKE_SIZE)
{
}

RVImageProcessorSketchImpl::~RVImageProcessorSketchImpl() = default;

// Sets size and band mode together; no method here switches the bands off again, so the object
// stays a preview processor.
void RVImageProcessorSketchImpl::setPreviewStrokes(double theStrokeSize)
{
    myStrokeSize = theStrokeSize;
    myInBands = true;
}

QImage RVImageProcessorSketchImpl::result()
{
    connectProgressSignalizer();
    const RVMagickWandWrapper wrapper = createMagickWandWrapper();
    // Both branches take the same radius, sigma and angle; the banded one is also given the thread
    // limit.
    const QImage image = myInBands ? wrapper.sketchInBands(sourceImage(), myStrokeSize, myStrokeSize, STROKE_ANGLE,
                                                           RVMagickWandWrapper::threadLimit())
                                   : wrapper.sketch(sourceImage(), myStrokeSize, myStrokeSize, STROKE_ANGLE);
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorSketchImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorSketch>(theSource);
}

QImage RVImageProcessorSketchImpl::generatePreview(QSize theTargetSize)
{
    // A reduction from 4000 to 1000 pixels in width turns strokes of 20 into 5. The processor
    // lives on the stack, so it exists only until runPreview() returns.
    RVImageProcessorSketch preview(sourceImageScaled(theTargetSize),
                                   rvPreviewPixelSize(myStrokeSize, sourceImage().width(), theTargetSize.width()));
    return runPreview(preview);
}

QString RVImageProcessorSketchImpl::progressLabel() const
{
    return QStringLiteral("Sketch");
}
