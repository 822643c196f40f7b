/*
 * Gives the sample blur its public interface: construction installs the implementation object in
 * the base class, and the filter setting is passed straight through to it, to be used by the next
 * result().
 */
#include "imageprocessing/examples/RVImageProcessorExampleGauss.h"

#include "imageprocessing/examples/RVImageProcessorExampleGaussImpl.h"

RVImageProcessorExampleGauss::RVImageProcessorExampleGauss()
    : RVImageProcessorExampleGauss(QImage())
{
}

RVImageProcessorExampleGauss::RVImageProcessorExampleGauss(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorExampleGaussImpl(theSource))
{
}

RVImageProcessorExampleGauss::~RVImageProcessorExampleGauss() = default;

void RVImageProcessorExampleGauss::setSigmaAndBoxSize(double theSigma, int theBoxSize)
{
    implementation<RVImageProcessorExampleGaussImpl>()->setSigmaAndBoxSize(theSigma, theBoxSize);
}
