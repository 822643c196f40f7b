/*
 * Puts the facade on a chain implementation; with no processor added, result() returns the source
 * unchanged.
 */
#include "imageprocessing/framework/RVImageProcessorComposer.h"

#include "imageprocessing/framework/RVImageProcessorComposerImpl.h"

RVImageProcessorComposer::RVImageProcessorComposer()
    : RVImageProcessorComposer(QImage())
{
}

RVImageProcessorComposer::RVImageProcessorComposer(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorComposerImpl(theSource))
{
}

// Lets a derived composer bring its own implementation, which takes the place of the plain chain
// and is owned by the base class.
RVImageProcessorComposer::RVImageProcessorComposer(RVImageProcessorComposerImpl *theImplementation)
    : RVImageProcessor(theImplementation)
{
}

RVImageProcessorComposer::~RVImageProcessorComposer() = default;

void RVImageProcessorComposer::addProcessor(RVImageProcessor *theProcessor)
{
    implementation<RVImageProcessorComposerImpl>()->addProcessor(theProcessor);
}
