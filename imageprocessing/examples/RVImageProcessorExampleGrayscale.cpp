/*
 * Offers the sample grey effect as a processor: its constructors pass a new implementation object
 * to the base class, and there are no settings to forward.
 */
#include "imageprocessing/examples/RVImageProcessorExampleGrayscale.h"

#include "imageprocessing/examples/RVImageProcessorExampleGrayscaleImpl.h"

RVImageProcessorExampleGrayscale::RVImageProcessorExampleGrayscale()
    : RVImageProcessorExampleGrayscale(QImage())
{
}

RVImageProcessorExampleGrayscale::RVImageProcessorExampleGrayscale(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorExampleGrayscaleImpl(theSource))
{
}

RVImageProcessorExampleGrayscale::~RVImageProcessorExampleGrayscale() = default;
