#include "RVImageProcessorWeakContur.h"

#include "RVImageProcessorWeakConturImpl.h"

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
