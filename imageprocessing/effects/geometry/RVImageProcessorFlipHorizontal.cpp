/*
 * Sets up the front of the top-to-bottom mirror: the constructor creates the worker for the given
 * source, or for a null image by default, and attaches the tool tip and icon name as properties.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorFlipHorizontal.h"

#include "imageprocessing/effects/geometry/RVImageProcessorFlipHorizontalImpl.h"

RVImageProcessorFlipHorizontal::RVImageProcessorFlipHorizontal()
    : RVImageProcessorFlipHorizontal(QImage())
{
}

RVImageProcessorFlipHorizontal::RVImageProcessorFlipHorizontal(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorFlipHorizontalImpl(theSource))
{
    setProperty("toolTip", tr("Aktuelles Foto horizontal spiegeln "));
    setProperty("IconName", QStringLiteral("ico_fx_horiz_mirror"));
}

RVImageProcessorFlipHorizontal::~RVImageProcessorFlipHorizontal() = default;
