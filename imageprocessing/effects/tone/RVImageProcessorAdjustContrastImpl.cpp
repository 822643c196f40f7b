#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrastImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrast.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

namespace {
const QString STRENGTH_PARAMETER = QStringLiteral("Strength");
const QString GAMMA_PARAMETER = QStringLiteral("Gamma");
} // namespace

RVImageProcessorAdjustContrastImpl::RVImageProcessorAdjustContrastImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Kontrast und Helligkeit"))
{
    const int row = parameters().nextFreeRow();
    addParameter(RVEffectImageTools::intParameter(STRENGTH_PARAMETER, tr("Kontrast"), 0, -100, 100), row, 0);
    addParameter(RVEffectImageTools::intParameter(GAMMA_PARAMETER, tr("Helligkeit"), 100, 0, 240), row + 1, 0);
}

RVImageProcessorAdjustContrastImpl::~RVImageProcessorAdjustContrastImpl() = default;

void RVImageProcessorAdjustContrastImpl::setGammaAndStrength(double theStrength, double theGamma)
{
    setParameterValue(STRENGTH_PARAMETER, RVMath::truncateToInt(theStrength));
    setParameterDefaultValue(STRENGTH_PARAMETER, RVMath::truncateToInt(theStrength));
    setParameterValue(GAMMA_PARAMETER, RVMath::truncateToInt(theGamma * 100));
    setParameterDefaultValue(GAMMA_PARAMETER, RVMath::truncateToInt(theGamma * 100));
}

int RVImageProcessorAdjustContrastImpl::strength() const
{
    return parameterIntValue(STRENGTH_PARAMETER, false);
}

double RVImageProcessorAdjustContrastImpl::gamma() const
{
    return parameterIntValue(GAMMA_PARAMETER, false) / 100.0;
}

QImage RVImageProcessorAdjustContrastImpl::result()
{
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().adjustContrast(sourceImage(), strength(), gamma());
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

QImage RVImageProcessorAdjustContrastImpl::generatePreview(QSize theTargetSize)
{
    const std::unique_ptr<RVImageProcessor> processor =
        previewProcessor(sourceImage().scaled(theTargetSize, Qt::KeepAspectRatio, Qt::FastTransformation));
    return processor->result();
}

std::unique_ptr<RVImageProcessor> RVImageProcessorAdjustContrastImpl::previewProcessor(const QImage &theSource) const
{
    auto processor = std::make_unique<RVImageProcessorAdjustContrast>(theSource);
    processor->setGammaAndStrength(strength(), gamma());
    return processor;
}

QString RVImageProcessorAdjustContrastImpl::progressLabel() const
{
    return tr("Kontrast anpassen");
}
