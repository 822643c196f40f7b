/*
 * Public side of the swirl effect: it creates the working object for a source, or for a null image
 * by default, and passes the angle on as a double; rounding to whole degrees is left to the
 * working object.
 */
#include "imageprocessing/effects/distort/RVImageProcessorSwirl.h"

#include "imageprocessing/effects/distort/RVImageProcessorSwirlImpl.h"

const QString RVImageProcessorSwirl::ourAngleParameter = QStringLiteral("Angle");

RVImageProcessorSwirl::RVImageProcessorSwirl()
    : RVImageProcessorSwirl(QImage())
{
}

RVImageProcessorSwirl::RVImageProcessorSwirl(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorSwirlImpl(theSource))
{
    setProperty("ToolTip", tr("Dieser Effekt vermittelt den Eindruck eines Wirbels "));
    setProperty("IconName", QStringLiteral("ico_swirl"));
}

RVImageProcessorSwirl::~RVImageProcessorSwirl() = default;

void RVImageProcessorSwirl::setAngle(double theAngle)
{
    implementation<RVImageProcessorSwirlImpl>()->setAngle(theAngle);
}
