/*
 * Keeps the gamma as a whole-number percentage in the parameter container and turns it back into a
 * fraction when ImageMagick is called. setGamma() and gamma() are the two directions of that
 * conversion, and result() reads the value at the moment it runs.
 */
#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrectionImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrection.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorGammaCorrectionImpl::RVImageProcessorGammaCorrectionImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Gammakorrektur"))
{
    // Default 100, range 1 to 100, which corresponds to gammas from 0.01 to 1.0.
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorGammaCorrection::ourGammaParameter, tr("Gamma"), 100, 1, 100),
        parameters().nextFreeRow(), 0);
}

RVImageProcessorGammaCorrectionImpl::~RVImageProcessorGammaCorrectionImpl() = default;

void RVImageProcessorGammaCorrectionImpl::setGamma(double theGamma)
{
    // Truncation sees the binary product: 0.57 * 100 comes out just below 57 and is stored as 56.
    parameters().setValue(RVImageProcessorGammaCorrection::ourGammaParameter, RVMath::truncateToInt(theGamma * 100));
}

double RVImageProcessorGammaCorrectionImpl::gamma() const
{
    // The divisor is a double on purpose: 56 gives 0.56, where an integer division would give 0.
    return parameterContainer().value(RVImageProcessorGammaCorrection::ourGammaParameter).toInt() / 100.0;
}

QImage RVImageProcessorGammaCorrectionImpl::result()
{
    // Connected just for the duration of the wrapper call.
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().gammaCorrection(sourceImage(), gamma());
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorGammaCorrectionImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorGammaCorrection>(theSource);
}

QString RVImageProcessorGammaCorrectionImpl::progressLabel() const
{
    return tr("Gammakorrektur");
}
