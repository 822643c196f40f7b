/*
 * Bends the picture into a ring segment with ImageMagick. The constructor registers four
 * whole-number parameters, the setter writes them, and result() reads them back through the
 * getters at the start of the distortion. The values live in the parameter set alone, so a change
 * made there by other means reaches the next run as well.
 */
#include "imageprocessing/effects/distort/RVImageProcessorArcImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/distort/RVImageProcessorArc.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

RVImageProcessorArcImpl::RVImageProcessorArcImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Kreisbogen"))
{
    // Taken once before anything is added; the four parameters then sit in consecutive rows
    // counted from it.
    const int row = parameters().nextFreeRow();
    addParameter(RVEffectImageTools::intParameter(RVImageProcessorArc::ourArcAngleParameter,
                                                  tr("Größe des Kreisbogens"), 180, 0, 360),
                 row, 0);
    addParameter(RVEffectImageTools::intParameter(RVImageProcessorArc::ourRotateAngleParameter, tr("Rotationswinkel"),
                                                  0, 0, 360),
                 row + 1, 0);
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorArc::ourInnerRadiusParameter, tr("Innenradius"), 25, 0, 100),
        row + 2, 0);
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorArc::ourOuterRadiusParameter, tr("Außenradius"), 75, 0, 100),
        row + 3, 0);
}

RVImageProcessorArcImpl::~RVImageProcessorArcImpl() = default;

void RVImageProcessorArcImpl::setAngleParameters(int theArcAngleValue, int theRotateAngleValue,
                                                 double theInnerRadiusValue, double theOuterRadiusValue)
{
    setParameterValue(RVImageProcessorArc::ourArcAngleParameter, theArcAngleValue);
    setParameterValue(RVImageProcessorArc::ourRotateAngleParameter, theRotateAngleValue);
    // The radius parameters hold whole percent, so 25.9 is stored as 25.
    setParameterValue(RVImageProcessorArc::ourInnerRadiusParameter, RVMath::truncateToInt(theInnerRadiusValue));
    setParameterValue(RVImageProcessorArc::ourOuterRadiusParameter, RVMath::truncateToInt(theOuterRadiusValue));
}

int RVImageProcessorArcImpl::arcAngle() const
{
    return parameterIntValue(RVImageProcessorArc::ourArcAngleParameter, false);
}

int RVImageProcessorArcImpl::rotateAngle() const
{
    return parameterIntValue(RVImageProcessorArc::ourRotateAngleParameter, false);
}

int RVImageProcessorArcImpl::innerRadius() const
{
    return parameterIntValue(RVImageProcessorArc::ourInnerRadiusParameter, false);
}

int RVImageProcessorArcImpl::outerRadius() const
{
    return parameterIntValue(RVImageProcessorArc::ourOuterRadiusParameter, false);
}

QImage RVImageProcessorArcImpl::result()
{
    // Connected just for the length of the ImageMagick call and disconnected before finished()
    // goes out, so no progress is passed on after the end.
    connectProgressSignalizer();
    // The outer radius goes before the inner one here, the reverse of setAngleParameters().
    // Dividing by 100.0 keeps the fraction: the defaults become 0.75 and 0.25, where whole-number
    // division would give 0 for both.
    const QImage image = createMagickWandWrapper().arc(sourceImage(), arcAngle(), rotateAngle(), outerRadius() / 100.0,
                                                       innerRadius() / 100.0);
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorArcImpl::previewProcessor(const QImage &theSource) const
{
    // The new processor starts with the default values 180, 0, 25 and 75; none of the current ones
    // are copied here.
    return std::make_unique<RVImageProcessorArc>(theSource);
}

QString RVImageProcessorArcImpl::progressLabel() const
{
    return tr("Kreisbogen erzeugen");
}
