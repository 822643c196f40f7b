/*
 * Presents the grey conversion to callers; the chosen output format goes straight to the
 * implementation object that the constructor creates.
 */
#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"

#include "imageprocessing/effects/tone/RVImageProcessorGrayscaleImpl.h"

RVImageProcessorGrayscale::RVImageProcessorGrayscale()
    : RVImageProcessorGrayscale(QImage())
{
}

RVImageProcessorGrayscale::RVImageProcessorGrayscale(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorGrayscaleImpl(theSource))
{
    setProperty("ToolTip", tr("Foto in Schwarz-Weiß-Foto verwandeln "));
    setProperty("IconName", QStringLiteral("ico_black_white"));
}

RVImageProcessorGrayscale::~RVImageProcessorGrayscale() = default;

void RVImageProcessorGrayscale::setImageParamters(QImage::Format theFormat)
{
    // The implementation reduces the format to one of two, so passing RGB32, for example, selects
    // ARGB32.
    implementation<RVImageProcessorGrayscaleImpl>()->setImageParameters(theFormat);
}
