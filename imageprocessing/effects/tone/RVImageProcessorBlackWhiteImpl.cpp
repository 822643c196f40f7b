/*
 * Runs the two-level reduction through a Magick wand wrapper made for a single call. result()
 * hands over the source picture, returns what the wrapper delivers and signals the end itself.
 */
#include "imageprocessing/effects/tone/RVImageProcessorBlackWhiteImpl.h"

#include "imageprocessing/effects/tone/RVImageProcessorBlackWhite.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorBlackWhiteImpl::RVImageProcessorBlackWhiteImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Tontrennung"))
{
}

RVImageProcessorBlackWhiteImpl::~RVImageProcessorBlackWhiteImpl() = default;

void RVImageProcessorBlackWhiteImpl::setDitherParameters(bool theDitherFlag)
{
    myDither = theDitherFlag;
}

QImage RVImageProcessorBlackWhiteImpl::result()
{
    // The signalizer has to be connected before the wrapper starts and released after it returns,
    // so the two calls must go on enclosing the ImageMagick call.
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().blackWhite(sourceImage());
    disconnectProgressSignalizer();
    // There is no early return above, so a null picture after a cancel is signalled as well.
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorBlackWhiteImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorBlackWhite>(theSource);
}
