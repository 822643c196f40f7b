/*
 * Wraps the negative for callers; the constructor hands the source to a new implementation object,
 * and no settings follow.
 */
#include "imageprocessing/effects/tone/RVImageProcessorInvert.h"

#include "imageprocessing/effects/tone/RVImageProcessorInvertImpl.h"

RVImageProcessorInvert::RVImageProcessorInvert()
    : RVImageProcessorInvert(QImage())
{
}

RVImageProcessorInvert::RVImageProcessorInvert(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorInvertImpl(theSource))
{
}

RVImageProcessorInvert::~RVImageProcessorInvert() = default;
