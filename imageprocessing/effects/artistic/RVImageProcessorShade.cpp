/*
 * Ties the relief effect to a newly created implementation and sets its tool tip and icon name;
 * there are no parameters to forward.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorShade.h"

#include "imageprocessing/effects/artistic/RVImageProcessorShadeImpl.h"

RVImageProcessorShade::RVImageProcessorShade()
    : RVImageProcessorShade(QImage())
{
}

RVImageProcessorShade::RVImageProcessorShade(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorShadeImpl(theSource))
{
    setProperty("ToolTip", tr("Dieser Effekt vermittelt den Eindruck eines Reliefs "));
    setProperty("IconName", QStringLiteral("ico_relief2"));
}

RVImageProcessorShade::~RVImageProcessorShade() = default;
