/*
 * Couples the strong contour effect to its implementation and supplies the tool tip and icon name;
 * it has no settings to pass on.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorStrongContur.h"

#include "imageprocessing/effects/artistic/RVImageProcessorStrongConturImpl.h"

RVImageProcessorStrongContur::RVImageProcessorStrongContur()
    : RVImageProcessorStrongContur(QImage())
{
}

RVImageProcessorStrongContur::RVImageProcessorStrongContur(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorStrongConturImpl(theSource))
{
    setProperty("ToolTip", tr("Kontur zeichnen, stark"));
    setProperty("IconName", QStringLiteral("ico_strong_contur"));
}

RVImageProcessorStrongContur::~RVImageProcessorStrongContur() = default;
