#include "RVImageProcessorExampleGrayscale.h"

#include "RVImageProcessorExampleGrayscaleImpl.h"

RVImageProcessorExampleGrayscale::RVImageProcessorExampleGrayscale()
    : RVImageProcessorExampleGrayscale(QImage())
{
}

RVImageProcessorExampleGrayscale::RVImageProcessorExampleGrayscale(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorExampleGrayscaleImpl(theSource))
{
}

RVImageProcessorExampleGrayscale::~RVImageProcessorExampleGrayscale() = default;
