/*
 * Sets up the front of the left-to-right mirror: its constructor creates the worker that does the
 * computing and stores the translated tool tip and the icon name as properties on this object.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorFlipVertical.h"

#include "imageprocessing/effects/geometry/RVImageProcessorFlipVerticalImpl.h"

RVImageProcessorFlipVertical::RVImageProcessorFlipVertical()
    : RVImageProcessorFlipVertical(QImage())
{
}

RVImageProcessorFlipVertical::RVImageProcessorFlipVertical(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorFlipVerticalImpl(theSource))
{
    setProperty("toolTip", tr("Aktuelles Foto vertikal spiegeln "));
    setProperty("IconName", QStringLiteral("ico_fx_vert_mirror"));
}

RVImageProcessorFlipVertical::~RVImageProcessorFlipVertical() = default;
