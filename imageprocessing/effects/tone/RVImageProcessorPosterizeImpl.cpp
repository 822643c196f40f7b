/*
 * Runs ImageMagick's posterize with the stored level count and dither flag. The settings are read
 * when result() runs, so they must be set before it.
 */
#include "imageprocessing/effects/tone/RVImageProcessorPosterizeImpl.h"

#include "imageprocessing/effects/tone/RVImageProcessorPosterize.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorPosterizeImpl::RVImageProcessorPosterizeImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Poster"))
{
}

RVImageProcessorPosterizeImpl::~RVImageProcessorPosterizeImpl() = default;

void RVImageProcessorPosterizeImpl::setDitherParameters(int theLevels, bool theDither)
{
    myLevels = theLevels;
    myDither = theDither;
}

QImage RVImageProcessorPosterizeImpl::result()
{
    // The wrapper call has to stay between connecting and disconnecting, or it would run without
    // the progress link.
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().posterize(sourceImage(), myLevels, myDither);
    disconnectProgressSignalizer();
    emit finished(true);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorPosterizeImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorPosterize>(theSource);
}

void RVImageProcessorPosterizeImpl::adjustPreview(RVImageProcessorImpl &thePreview, const QImage &) const
{
    // A new preview starts with 4 levels and no dithering, so both settings are copied to match
    // the real result. The cast relies on previewProcessor() creating a poster processor.
    static_cast<RVImageProcessorPosterizeImpl &>(thePreview).setDitherParameters(myLevels, myDither);
}

QString RVImageProcessorPosterizeImpl::progressLabel() const
{
    return QStringLiteral("Poster");
}
