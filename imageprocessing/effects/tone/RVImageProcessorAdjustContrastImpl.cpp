#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrastImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrast.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

namespace {
const QString theStrengthParameter = QStringLiteral("Strength");
const QString theGammaParameter = QStringLiteral("Gamma");
} // namespace

RVImageProcessorAdjustContrastImpl::RVImageProcessorAdjustContrastImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Kontrast und Helligkeit"))
{
    const int row = parameters().nextFreeRow();
    addParameter(RVEffectImageTools::intParameter(theStrengthParameter, tr("Kontrast"), 0, -100, 100), row, 0);
    addParameter(RVEffectImageTools::intParameter(theGammaParameter, tr("Helligkeit"), 100, 0, 240), row + 1, 0);
}

RVImageProcessorAdjustContrastImpl::~RVImageProcessorAdjustContrastImpl() = default;

void RVImageProcessorAdjustContrastImpl::setGammaAndStrength(double theStrength, double theGamma)
{
    setParameterValue(theStrengthParameter, RVMath::truncateToInt(theStrength));
    setParameterDefaultValue(theStrengthParameter, RVMath::truncateToInt(theStrength));
    setParameterValue(theGammaParameter, RVMath::truncateToInt(theGamma * 100));
    setParameterDefaultValue(theGammaParameter, RVMath::truncateToInt(theGamma * 100));
}

int RVImageProcessorAdjustContrastImpl::strength() const
{
    return parameterIntValue(theStrengthParameter, false);
}

double RVImageProcessorAdjustContrastImpl::gamma() const
{
    return parameterIntValue(theGammaParameter, false) / 100.0;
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
        preparedPreview(sourceImage().scaled(theTargetSize, Qt::KeepAspectRatio, Qt::FastTransformation));
    return processor->result();
}

std::unique_ptr<RVImageProcessor> RVImageProcessorAdjustContrastImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorAdjustContrast>(theSource);
}

QString RVImageProcessorAdjustContrastImpl::progressLabel() const
{
    return tr("Kontrast anpassen");
}
