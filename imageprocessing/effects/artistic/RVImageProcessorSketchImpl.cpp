#include "imageprocessing/effects/artistic/RVImageProcessorSketchImpl.h"

#include "imageprocessing/effects/artistic/RVImageProcessorSketch.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorSketchImpl::RVImageProcessorSketchImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Strichzeichnung"))
{
}

RVImageProcessorSketchImpl::~RVImageProcessorSketchImpl() = default;

QImage RVImageProcessorSketchImpl::result()
{
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().sketch(sourceImage(), 20.0, 20.0, 120.0);
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorSketchImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorSketch>(theSource);
}

QString RVImageProcessorSketchImpl::progressLabel() const
{
    return QStringLiteral("Sketch");
}
