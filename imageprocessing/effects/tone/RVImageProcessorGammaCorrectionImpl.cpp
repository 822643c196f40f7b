#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrectionImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrection.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

namespace {
const QString GAMMA_PARAMETER = QStringLiteral("Gamma");
} // namespace

RVImageProcessorGammaCorrectionImpl::RVImageProcessorGammaCorrectionImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Gammakorrektur"))
{
    addParameter(RVEffectImageTools::intParameter(GAMMA_PARAMETER, tr("Gamma"), 100, 1, 100),
                 parameters().nextFreeRow(), 0);
}

RVImageProcessorGammaCorrectionImpl::~RVImageProcessorGammaCorrectionImpl() = default;

void RVImageProcessorGammaCorrectionImpl::setGamma(double theGamma)
{
    parameters().setValue(GAMMA_PARAMETER, RVMath::truncateToInt(theGamma * 100));
}

double RVImageProcessorGammaCorrectionImpl::gamma() const
{
    return parameterContainer().value(GAMMA_PARAMETER).toInt() / 100.0;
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
    auto processor = std::make_unique<RVImageProcessorGammaCorrection>(theSource);
    processor->setGamma(gamma());
    return processor;
}

QString RVImageProcessorGammaCorrectionImpl::progressLabel() const
{
    return tr("Gammakorrektur");
}
