/*
 * Creates the implementation for the emboss effect and attaches its tool tip and icon as dynamic
 * properties; the default constructor delegates with a null image, so both ways set them.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorEmboss.h"

#include "imageprocessing/effects/artistic/RVImageProcessorEmbossImpl.h"

RVImageProcessorEmboss::RVImageProcessorEmboss()
    : RVImageProcessorEmboss(QImage())
{
}

RVImageProcessorEmboss::RVImageProcessorEmboss(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorEmbossImpl(theSource))
{
    setProperty("ToolTip", tr("Dieser Effekt vermittelt den Eindruck einer Gravur "));
    setProperty("IconName", QStringLiteral(":marenta/emboss.png"));
}

RVImageProcessorEmboss::~RVImageProcessorEmboss() = default;
