/*
 * Swirls the source with ImageMagick by an angle held only in the parameters. setAngle stores the
 * double unrounded, and the whole degrees are made on reading, in angle, which result calls at
 * each run.
 */
#include "imageprocessing/effects/distort/RVImageProcessorSwirlImpl.h"

#include "imageprocessing/effects/distort/RVImageProcessorSwirl.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorSwirlImpl::RVImageProcessorSwirlImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Verwirbeln"))
{
    addParameter(RVEffectImageTools::intParameter(RVImageProcessorSwirl::ourAngleParameter, tr("Winkel"), 15, 0, 359),
                 parameters().nextFreeRow(), 0);
}

RVImageProcessorSwirlImpl::~RVImageProcessorSwirlImpl() = default;

void RVImageProcessorSwirlImpl::setAngle(double theAngle)
{
    parameters().setValue(RVImageProcessorSwirl::ourAngleParameter, theAngle);
}

int RVImageProcessorSwirlImpl::angle() const
{
    // QVariant rounds a double when asked for an int: a stored 15.7 swirls by 16 degrees, not 15.
    return parameterContainer().value(RVImageProcessorSwirl::ourAngleParameter).toInt();
}

QImage RVImageProcessorSwirlImpl::result()
{
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().swirl(sourceImage(), double(angle()));
    disconnectProgressSignalizer();
    // Emitted whatever the wrapper returned, also for a null image.
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorSwirlImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorSwirl>(theSource);
}

QString RVImageProcessorSwirlImpl::progressLabel() const
{
    return tr("Wirbel");
}
