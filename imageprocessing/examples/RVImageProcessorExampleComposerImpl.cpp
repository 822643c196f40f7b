/*
 * Builds a fixed chain in its constructor, adding the blur before the grey step, with both given
 * the same source.
 */
#include "imageprocessing/examples/RVImageProcessorExampleComposerImpl.h"

#include "imageprocessing/examples/RVImageProcessorExampleGauss.h"
#include "imageprocessing/examples/RVImageProcessorExampleGrayscale.h"

RVImageProcessorExampleComposerImpl::RVImageProcessorExampleComposerImpl(const QImage &theSource)
    : RVImageProcessorComposerImpl(theSource)
{
    auto *gauss = new RVImageProcessorExampleGauss(theSource);
    // A box size of 0 leaves the radius to sigma: int(10.0 * 3.0) = 30.
    gauss->setSigmaAndBoxSize(10.0, 0);
    addProcessor(gauss);
    addProcessor(new RVImageProcessorExampleGrayscale(theSource));
}

RVImageProcessorExampleComposerImpl::~RVImageProcessorExampleComposerImpl() = default;
