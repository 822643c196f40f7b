#include "RVImageProcessorExampleComposer.h"

#include "RVImageProcessorExampleComposerImpl.h"

RVImageProcessorExampleComposer::RVImageProcessorExampleComposer()
    : RVImageProcessorExampleComposer(QImage())
{
}

RVImageProcessorExampleComposer::RVImageProcessorExampleComposer(const QImage &theSource)
    : RVImageProcessorComposer(new RVImageProcessorExampleComposerImpl(theSource))
{
}

RVImageProcessorExampleComposer::~RVImageProcessorExampleComposer() = default;
