#include "imageprocessing/effects/distort/RVImageProcessorArcImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/distort/RVImageProcessorArc.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

namespace {
const QString theArcAngle = QStringLiteral("AArcAngle");
const QString theRotateAngle = QStringLiteral("BRotateAngle");
const QString theInnerRadius = QStringLiteral("CInnerRadius");
const QString theOuterRadius = QStringLiteral("DOuterRadius");
} // namespace

RVImageProcessorArcImpl::RVImageProcessorArcImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Kreisbogen"))
{
    const int row = parameters().nextFreeRow();
    addParameter(RVEffectImageTools::intParameter(theArcAngle, tr("Größe des Kreisbogens"), 180, 0, 360), row, 0);
    addParameter(RVEffectImageTools::intParameter(theRotateAngle, tr("Rotationswinkel"), 0, 0, 360), row + 1, 0);
    addParameter(RVEffectImageTools::intParameter(theInnerRadius, tr("Innenradius"), 25, 0, 100), row + 2, 0);
    addParameter(RVEffectImageTools::intParameter(theOuterRadius, tr("Außenradius"), 75, 0, 100), row + 3, 0);
}

RVImageProcessorArcImpl::~RVImageProcessorArcImpl() = default;

void RVImageProcessorArcImpl::setAngleParameters(int theArcAngleValue, int theRotateAngleValue,
                                                 double theInnerRadiusValue, double theOuterRadiusValue)
{
    setParameterValue(theArcAngle, theArcAngleValue);
    setParameterValue(theRotateAngle, theRotateAngleValue);
    setParameterValue(theInnerRadius, RVMath::truncateToInt(theInnerRadiusValue));
    setParameterValue(theOuterRadius, RVMath::truncateToInt(theOuterRadiusValue));
}

int RVImageProcessorArcImpl::arcAngle() const
{
    return parameterIntValue(theArcAngle, false);
}

int RVImageProcessorArcImpl::rotateAngle() const
{
    return parameterIntValue(theRotateAngle, false);
}

int RVImageProcessorArcImpl::innerRadius() const
{
    return parameterIntValue(theInnerRadius, false);
}

int RVImageProcessorArcImpl::outerRadius() const
{
    return parameterIntValue(theOuterRadius, false);
}

QImage RVImageProcessorArcImpl::result()
{
    connectProgressSignalizer();
    const QImage image = createMagickWandWrapper().arc(sourceImage(), arcAngle(), rotateAngle(), outerRadius() / 100.0,
                                                       innerRadius() / 100.0);
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorArcImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorArc>(theSource);
}

QString RVImageProcessorArcImpl::progressLabel() const
{
    return tr("Kreisbogen erzeugen");
}
