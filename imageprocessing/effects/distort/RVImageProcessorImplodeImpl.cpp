/*
 * Runs ImageMagick's implode on the source with a strength kept as an integer parameter. The
 * constructor registers the parameter, setStrength writes it, and result reads it back through
 * strength at each run.
 */
#include "imageprocessing/effects/distort/RVImageProcessorImplodeImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/distort/RVImageProcessorImplode.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorImplodeImpl::RVImageProcessorImplodeImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Implosion"))
{
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorImplode::ourStrengthParameter, tr("Stärke"), 0, 0, 100),
        parameters().nextFreeRow(), 0);
}

RVImageProcessorImplodeImpl::~RVImageProcessorImplodeImpl() = default;

void RVImageProcessorImplodeImpl::setStrength(double theStrength)
{
    // The parameter is a whole number, so the fraction is cut off here: 49.9 becomes 49 and later
    // an amount of 0.49.
    setParameterValue(RVImageProcessorImplode::ourStrengthParameter, RVMath::truncateToInt(theStrength));
}

int RVImageProcessorImplodeImpl::strength() const
{
    return parameterIntValue(RVImageProcessorImplode::ourStrengthParameter, false);
}

QImage RVImageProcessorImplodeImpl::result()
{
    connectProgressSignalizer();
    // ImageMagick's implode fails from an amount of about 6 on; the slider's 0..100 maps
    // onto 0..1.
    const QImage image = createMagickWandWrapper().implode(sourceImage(), strength() / 100.0);
    // Connect and disconnect bracket the ImageMagick call; a return added between them would skip
    // the disconnect. finished is emitted for a null image too.
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorImplodeImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorImplode>(theSource);
}

QString RVImageProcessorImplodeImpl::progressLabel() const
{
    return tr("Implosion");
}
