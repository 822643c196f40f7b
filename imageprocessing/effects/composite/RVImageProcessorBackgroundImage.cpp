#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImage.h"

#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImageImpl.h"

RVImageProcessorBackgroundImage::RVImageProcessorBackgroundImage()
    : RVImageProcessorBackgroundImage(QImage())
{
}

RVImageProcessorBackgroundImage::RVImageProcessorBackgroundImage(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorBackgroundImageImpl(theSource))
{
    setProperty("ToolTip", tr("Hintergrundbild erzeugen "));
    setProperty("IconName", QStringLiteral("ico_blur"));
}

RVImageProcessorBackgroundImage::~RVImageProcessorBackgroundImage() = default;

void RVImageProcessorBackgroundImage::setBlurParameters(int theWhiteRatio, int theBlur, int theDesaturation)
{
    implementation<RVImageProcessorBackgroundImageImpl>()->setBlurParameters(theWhiteRatio, theBlur, theDesaturation);
}
