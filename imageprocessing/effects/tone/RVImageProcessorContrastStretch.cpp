/*
 * Ties the contrast stretch to its implementation object, which the constructor creates around the
 * source; there is nothing to forward, as the effect has no settings.
 */
#include "imageprocessing/effects/tone/RVImageProcessorContrastStretch.h"

#include "imageprocessing/effects/tone/RVImageProcessorContrastStretchImpl.h"

RVImageProcessorContrastStretch::RVImageProcessorContrastStretch()
    : RVImageProcessorContrastStretch(QImage())
{
}

RVImageProcessorContrastStretch::RVImageProcessorContrastStretch(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorContrastStretchImpl(theSource))
{
}

RVImageProcessorContrastStretch::~RVImageProcessorContrastStretch() = default;
