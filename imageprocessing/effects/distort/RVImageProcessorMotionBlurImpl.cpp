/*
 * Blurs the source along a direction with ImageMagick. The constructor registers angle and sigma
 * as integer parameters, and result reads both at the start of a run and passes them to the wand
 * wrapper, so this class caches nothing between runs.
 */
#include "imageprocessing/effects/distort/RVImageProcessorMotionBlurImpl.h"

#include "imageprocessing/effects/distort/RVImageProcessorMotionBlur.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorMotionBlurImpl::RVImageProcessorMotionBlurImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Bewegungsunschärfe"))
{
    // Taken once, before the first parameter is added, so that sigma lands in the row right below
    // the angle.
    const int row = parameters().nextFreeRow();
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorMotionBlur::ourAngleParameter, tr("Winkel"), 0, 0, 360), row,
        0);
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorMotionBlur::ourSigmaParameter, tr("Stärke"), 1, 1, 10),
        row + 1, 0);
}

RVImageProcessorMotionBlurImpl::~RVImageProcessorMotionBlurImpl() = default;

QImage RVImageProcessorMotionBlurImpl::result()
{
    const double sigma = parameterContainer().value(RVImageProcessorMotionBlur::ourSigmaParameter).toDouble();
    const double angle = parameterContainer().value(RVImageProcessorMotionBlur::ourAngleParameter).toDouble();
    connectProgressSignalizer();
    // Sigma comes first, then the angle; both are doubles, so the compiler would not notice a
    // swap.
    const QImage image = createMagickWandWrapper().motionBlur(sourceImage(), sigma, angle);
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorMotionBlurImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorMotionBlur>(theSource);
}

QString RVImageProcessorMotionBlurImpl::progressLabel() const
{
    return QStringLiteral("Bewegungsunschärfe");
}
