#include "imageprocessing/effects/distort/RVImageProcessorArc.h"

#include "imageprocessing/effects/distort/RVImageProcessorArcImpl.h"

RVImageProcessorArc::RVImageProcessorArc()
    : RVImageProcessorArc(QImage())
{
}

RVImageProcessorArc::RVImageProcessorArc(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorArcImpl(theSource))
{
    setProperty("ToolTip", tr("Foto in einen Kreisbogen umwandeln "));
    setProperty("IconName", QStringLiteral("ico_arc"));
}

RVImageProcessorArc::~RVImageProcessorArc() = default;

void RVImageProcessorArc::setAngleParameters(int theArcAngle, int theRotateAngle, double theInnerRadius,
                                             double theOuterRadius)
{
    implementation<RVImageProcessorArcImpl>()->setAngleParameters(theArcAngle, theRotateAngle, theInnerRadius,
                                                                  theOuterRadius);
}
