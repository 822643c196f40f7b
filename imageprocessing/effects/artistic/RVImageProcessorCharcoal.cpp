/*
 * Connects the charcoal effect to the processor framework: the constructor passes a new
 * implementation object holding the source to the base class and sets the tool tip and icon as
 * properties, and the radius is forwarded to that object.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorCharcoal.h"

#include "imageprocessing/effects/artistic/RVImageProcessorCharcoalImpl.h"

const QString RVImageProcessorCharcoal::ourRadiusParameter = QStringLiteral("Radius");

// Delegates with a null image, so that the properties are set here too.
RVImageProcessorCharcoal::RVImageProcessorCharcoal()
    : RVImageProcessorCharcoal(QImage())
{
}

RVImageProcessorCharcoal::RVImageProcessorCharcoal(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorCharcoalImpl(theSource))
{
    setProperty("ToolTip", tr("Dieser Effekt vermittelt den Eindruck einer Kohlezeichnung "));
    setProperty("IconName", QStringLiteral("ico_charcoal"));
}

RVImageProcessorCharcoal::~RVImageProcessorCharcoal() = default;

void RVImageProcessorCharcoal::setRadius(double theRadius)
{
    implementation<RVImageProcessorCharcoalImpl>()->setRadius(theRadius);
}
