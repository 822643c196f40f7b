/*
 * Runs ImageMagick's implosion with a negative amount. The strength is kept as a whole-number
 * parameter, which setStrength() writes and result() reads at each run.
 */
#include "imageprocessing/effects/distort/RVImageProcessorExplodeImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/distort/RVImageProcessorExplode.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorExplodeImpl::RVImageProcessorExplodeImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Explosion"))
{
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorExplode::ourStrengthParameter, tr("Stärke"), 0, 0, 100),
        parameters().nextFreeRow(), 1);
}

RVImageProcessorExplodeImpl::~RVImageProcessorExplodeImpl() = default;

void RVImageProcessorExplodeImpl::setStrength(double theStrength)
{
    setParameterValue(RVImageProcessorExplode::ourStrengthParameter, RVMath::truncateToInt(theStrength));
}

int RVImageProcessorExplodeImpl::strength() const
{
    return parameterIntValue(RVImageProcessorExplode::ourStrengthParameter, false);
}

QImage RVImageProcessorExplodeImpl::result()
{
    connectProgressSignalizer();
    // A strength of 40 is passed as -40.0; the sign turns the pull towards the centre into a push
    // outward.
    const QImage image = createMagickWandWrapper().explode(sourceImage(), -double(strength()));
    // Progress is disconnected before finished() is emitted, so the end is the last thing
    // reported.
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorExplodeImpl::previewProcessor(const QImage &theSource) const
{
    // Starts with strength 0; the current strength is not copied here.
    return std::make_unique<RVImageProcessorExplode>(theSource);
}

QString RVImageProcessorExplodeImpl::progressLabel() const
{
    return tr("Explosion");
}
