/*
 * Embosses the source image with one ImageMagick call, bracketed by connecting and disconnecting
 * the progress signalizer. No state is held between calls.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorEmbossImpl.h"

#include "imageprocessing/effects/artistic/RVImageProcessorEmboss.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorEmbossImpl::RVImageProcessorEmbossImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Gravur"))
{
}

RVImageProcessorEmbossImpl::~RVImageProcessorEmbossImpl() = default;

QImage RVImageProcessorEmbossImpl::result()
{
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().emboss(sourceImage(), 0.0, 1.2);
    disconnectProgressSignalizer();
    // Emitted on every path through the method, so a cancelled run that yields a null image also
    // signals its end.
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorEmbossImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorEmboss>(theSource);
}

QString RVImageProcessorEmbossImpl::progressLabel() const
{
    return tr("Gravur");
}
