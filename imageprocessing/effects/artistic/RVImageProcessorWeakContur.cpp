/*
 * Hands a new implementation object to the base class and sets tool tip and icon name; the default
 * constructor delegates with a null image, so both get them.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorWeakContur.h"

#include "imageprocessing/effects/artistic/RVImageProcessorWeakConturImpl.h"

RVImageProcessorWeakContur::RVImageProcessorWeakContur()
    : RVImageProcessorWeakContur(QImage())
{
}

RVImageProcessorWeakContur::RVImageProcessorWeakContur(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorWeakConturImpl(theSource))
{
    setProperty("ToolTip", tr("Kontur zeichnen, schwach"));
    setProperty("IconName", QStringLiteral("ico_weak_contur"));
}

RVImageProcessorWeakContur::~RVImageProcessorWeakContur() = default;
