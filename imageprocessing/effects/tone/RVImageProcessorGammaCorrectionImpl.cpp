#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrectionImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrection.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

namespace {
const QString theGammaParameter = QStringLiteral("Gamma");
} // namespace

RVImageProcessorGammaCorrectionImpl::RVImageProcessorGammaCorrectionImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Gammakorrektur"))
{
    addParameter(RVEffectImageTools::intParameter(theGammaParameter, tr("Gamma"), 100, 1, 100),
                 parameters().nextFreeRow(), 0);
}

RVImageProcessorGammaCorrectionImpl::~RVImageProcessorGammaCorrectionImpl() = default;

void RVImageProcessorGammaCorrectionImpl::setGamma(double theGamma)
{
    parameters().setValue(theGammaParameter, RVMath::truncateToInt(theGamma * 100));
}

double RVImageProcessorGammaCorrectionImpl::gamma() const
{
    return parameterContainer().value(theGammaParameter).toInt() / 100.0;
}

QImage RVImageProcessorGammaCorrectionImpl::result()
{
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
