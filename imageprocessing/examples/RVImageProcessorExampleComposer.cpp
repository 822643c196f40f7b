/*
 * Wraps a composer implementation that sets up its own steps, so constructing this object with a
 * source, or with a null image by default, is all the setup it needs.
 */
#include "imageprocessing/examples/RVImageProcessorExampleComposer.h"

#include "imageprocessing/examples/RVImageProcessorExampleComposerImpl.h"

RVImageProcessorExampleComposer::RVImageProcessorExampleComposer()
    : RVImageProcessorExampleComposer(QImage())
{
}

RVImageProcessorExampleComposer::RVImageProcessorExampleComposer(const QImage &theSource)
    : RVImageProcessorComposer(new RVImageProcessorExampleComposerImpl(theSource))
{
}

RVImageProcessorExampleComposer::~RVImageProcessorExampleComposer() = default;
