/*
 * Front of the arc effect: it names the parameters, creates the RVImageProcessorArcImpl and passes
 * the angles and radii on to it.
 */
#include "imageprocessing/effects/distort/RVImageProcessorArc.h"

#include "imageprocessing/effects/distort/RVImageProcessorArcImpl.h"

// The implementation registers and reads its values under these same constants, so a changed text
// takes effect in both places. The leading letters A to D follow the order of the rows in which it
// adds them.
const QString RVImageProcessorArc::ourArcAngleParameter = QStringLiteral("AArcAngle");
const QString RVImageProcessorArc::ourRotateAngleParameter = QStringLiteral("BRotateAngle");
const QString RVImageProcessorArc::ourInnerRadiusParameter = QStringLiteral("CInnerRadius");
const QString RVImageProcessorArc::ourOuterRadiusParameter = QStringLiteral("DOuterRadius");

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
