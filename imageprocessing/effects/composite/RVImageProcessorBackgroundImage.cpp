/*
 * Forwards to the implementation object, which holds the parameters and does the blur. The default
 * constructor delegates with a null image, so tool tip and icon are set in one place.
 */
#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImage.h"

#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImageImpl.h"

const QString RVImageProcessorBackgroundImage::ourSaturationParameter = QStringLiteral("ASaturation");
const QString RVImageProcessorBackgroundImage::ourUnsharpenParameter = QStringLiteral("BUnsharpen");
const QString RVImageProcessorBackgroundImage::ourWhiteRatioParameter = QStringLiteral("CWhiteRatio");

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
    // All three are plain ints, so a swapped order still compiles; the implementation's method
    // takes them in this same order.
    implementation<RVImageProcessorBackgroundImageImpl>()->setBlurParameters(theWhiteRatio, theBlur, theDesaturation);
}
