/*
 * Blurs, desaturates and whitens the source in a single ImageMagick call. The constructor
 * registers three checkable parameters, the strength getters read them back, and result() passes
 * them to the wrapper, with the blur first turned from a step into a sigma that fits the picture
 * size.
 */
#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImageImpl.h"

#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImage.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/framework/RVProgressSignalizer.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include <cmath>

RVImageProcessorBackgroundImageImpl::RVImageProcessorBackgroundImageImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Weichzeichner"))
{
    // Read once, before any parameter is added; the loop then counts up from it, giving each
    // parameter its own row.
    const int row = parameters().nextFreeRow();
    const QString names[] = {RVImageProcessorBackgroundImage::ourSaturationParameter,
                             RVImageProcessorBackgroundImage::ourUnsharpenParameter,
                             RVImageProcessorBackgroundImage::ourWhiteRatioParameter};
    const QString visibleNames[] = {tr("Entsättigen"), tr("Unschärfe"), tr("Nach weiß ausblenden")};
    for (int i = 0; i < 3; ++i) {
        // Starts at 0 with a range of 0 to 10, so a new processor has no effect selected.
        const QSharedPointer<RVParameterDescriptionAbstract> parameter =
            RVEffectImageTools::intParameter(names[i], visibleNames[i], 0, 0, 10);
        parameter->setCheckable(true);
        parameter->setEnabled(true);
        addParameter(parameter, row + i, 0);
    }
}

RVImageProcessorBackgroundImageImpl::~RVImageProcessorBackgroundImageImpl() = default;

void RVImageProcessorBackgroundImageImpl::setBlurParameters(int theWhiteRatio, int theBlur, int theDesaturation)
{
    setParameterValue(RVImageProcessorBackgroundImage::ourWhiteRatioParameter, theWhiteRatio);
    setParameterValue(RVImageProcessorBackgroundImage::ourUnsharpenParameter, theBlur);
    setParameterValue(RVImageProcessorBackgroundImage::ourSaturationParameter, theDesaturation);
}

int RVImageProcessorBackgroundImageImpl::saturationStrength() const
{
    // The true makes a cleared check box count as 0, whatever value is stored.
    return parameterIntValue(RVImageProcessorBackgroundImage::ourSaturationParameter, true);
}

int RVImageProcessorBackgroundImageImpl::unsharpenStrength() const
{
    return parameterIntValue(RVImageProcessorBackgroundImage::ourUnsharpenParameter, true);
}

int RVImageProcessorBackgroundImageImpl::whiteRatio() const
{
    return parameterIntValue(RVImageProcessorBackgroundImage::ourWhiteRatioParameter, true);
}

int RVImageProcessorBackgroundImageImpl::unsharpenStrengthDenormalized() const
{
    const QImage source = sourceImage();
    // Widened to double before the product, which could overflow an int for very large pictures.
    const double pixels = double(source.width()) * source.height();
    // For 4000 x 3000 pixels and strength 5 this is 0.5 * 3464.1 / 25 = 69.3, so 69. Small
    // pictures can round to 0: 100 x 100 at strength 1 gives 0.4. A null source gives 0 too.
    return int(std::lround(unsharpenStrength() / 10.0 * std::sqrt(pixels) / 25.0));
}

QImage RVImageProcessorBackgroundImageImpl::result()
{
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().blur(sourceImage(), whiteRatio(), unsharpenStrengthDenormalized(),
                                                        saturationStrength());
    // Comes after the blur has returned, as the blur itself cannot be interrupted.
    progressSignalizer()->setCancelAllowed(true);
    emit finished(false);
    disconnectProgressSignalizer();
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorBackgroundImageImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorBackgroundImage>(theSource);
}

QString RVImageProcessorBackgroundImageImpl::progressLabel() const
{
    return tr("Weichzeichner");
}
