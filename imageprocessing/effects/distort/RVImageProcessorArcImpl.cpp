#include "imageprocessing/effects/distort/RVImageProcessorArcImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/distort/RVImageProcessorArc.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

namespace {
const QString ARC_ANGLE = QStringLiteral("AArcAngle");
const QString ROTATE_ANGLE = QStringLiteral("BRotateAngle");
const QString INNER_RADIUS = QStringLiteral("CInnerRadius");
const QString OUTER_RADIUS = QStringLiteral("DOuterRadius");
} // namespace

RVImageProcessorArcImpl::RVImageProcessorArcImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Kreisbogen"))
{
    const int row = parameters().nextFreeRow();
    addParameter(RVEffectImageTools::intParameter(ARC_ANGLE, tr("Größe des Kreisbogens"), 180, 0, 360), row, 0);
    addParameter(RVEffectImageTools::intParameter(ROTATE_ANGLE, tr("Rotationswinkel"), 0, 0, 360), row + 1, 0);
    addParameter(RVEffectImageTools::intParameter(INNER_RADIUS, tr("Innenradius"), 25, 0, 100), row + 2, 0);
    addParameter(RVEffectImageTools::intParameter(OUTER_RADIUS, tr("Außenradius"), 75, 0, 100), row + 3, 0);
}

RVImageProcessorArcImpl::~RVImageProcessorArcImpl() = default;

void RVImageProcessorArcImpl::setAngleParameters(int theArcAngleValue, int theRotateAngleValue,
                                                 double theInnerRadiusValue, double theOuterRadiusValue)
{
    setParameterValue(ARC_ANGLE, theArcAngleValue);
    setParameterValue(ROTATE_ANGLE, theRotateAngleValue);
    setParameterValue(INNER_RADIUS, RVMath::truncateToInt(theInnerRadiusValue));
    setParameterValue(OUTER_RADIUS, RVMath::truncateToInt(theOuterRadiusValue));
}

int RVImageProcessorArcImpl::arcAngle() const
{
    return parameterIntValue(ARC_ANGLE, false);
}

int RVImageProcessorArcImpl::rotateAngle() const
{
    return parameterIntValue(ROTATE_ANGLE, false);
}

int RVImageProcessorArcImpl::innerRadius() const
{
    return parameterIntValue(INNER_RADIUS, false);
}

int RVImageProcessorArcImpl::outerRadius() const
{
    return parameterIntValue(OUTER_RADIUS, false);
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
    auto processor = std::make_unique<RVImageProcessorArc>(theSource);
    processor->setAngleParameters(arcAngle(), rotateAngle(), innerRadius(), outerRadius());
    return processor;
}

QString RVImageProcessorArcImpl::progressLabel() const
{
    return tr("Kreisbogen erzeugen");
}
