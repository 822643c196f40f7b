/*
 * Shades the source into a relief with a single ImageMagick call that takes nothing but the image.
 * The progress signalizer is connected just for the length of that call.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorShadeImpl.h"

#include "imageprocessing/effects/artistic/RVImageProcessorShade.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorShadeImpl::RVImageProcessorShadeImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Relief"))
{
}

RVImageProcessorShadeImpl::~RVImageProcessorShadeImpl() = default;

QImage RVImageProcessorShadeImpl::result()
{
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().shade(sourceImage());
    disconnectProgressSignalizer();
    // Follows the disconnect and is sent even if a cancel left the image null.
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorShadeImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorShade>(theSource);
}

QString RVImageProcessorShadeImpl::progressLabel() const
{
    return tr("Relief");
}
