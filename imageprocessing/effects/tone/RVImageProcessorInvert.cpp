#include "RVImageProcessorInvert.h"

#include "RVImageProcessorInvertImpl.h"

RVImageProcessorInvert::RVImageProcessorInvert()
    : RVImageProcessorInvert(QImage())
{
}

RVImageProcessorInvert::RVImageProcessorInvert(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorInvertImpl(theSource))
{
}

RVImageProcessorInvert::~RVImageProcessorInvert() = default;
