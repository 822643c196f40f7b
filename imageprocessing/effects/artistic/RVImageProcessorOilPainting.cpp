/*
 * Connects the oil painting effect to its working half, which the base class receives on
 * construction; the brush size set here is passed straight through to it.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorOilPainting.h"

#include "imageprocessing/effects/artistic/RVImageProcessorOilPaintingImpl.h"

// Shared key of the brush parameter: the implementation uses it to register the value, store it
// and read it back.
const QString RVImageProcessorOilPainting::ourBrushParameter = QStringLiteral("BrushSize");

RVImageProcessorOilPainting::RVImageProcessorOilPainting()
    : RVImageProcessorOilPainting(QImage())
{
}

RVImageProcessorOilPainting::RVImageProcessorOilPainting(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorOilPaintingImpl(theSource))
{
    setProperty("ToolTip", tr("Dieser Effekt vermittelt den Eindruck eines Ölgemäldes "));
    setProperty("IconName", QStringLiteral("ico_oil_canvas"));
}

RVImageProcessorOilPainting::~RVImageProcessorOilPainting() = default;

void RVImageProcessorOilPainting::setBrushSize(double theBrushSize)
{
    implementation<RVImageProcessorOilPaintingImpl>()->setBrushSize(theBrushSize);
}
