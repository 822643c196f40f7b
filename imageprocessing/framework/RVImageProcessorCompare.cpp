/*
 * Builds the facade around a compare implementation and passes the second image in and the three
 * errors out. The errors are 0 until result() has run.
 */
#include "imageprocessing/framework/RVImageProcessorCompare.h"

#include "imageprocessing/framework/RVImageProcessorCompareImpl.h"

RVImageProcessorCompare::RVImageProcessorCompare()
    : RVImageProcessorCompare(QImage())
{
}

RVImageProcessorCompare::RVImageProcessorCompare(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorCompareImpl(theSource))
{
}

RVImageProcessorCompare::~RVImageProcessorCompare() = default;

void RVImageProcessorCompare::setImageParameters(const QImage &theSecond)
{
    // The cast behind implementation() is unchecked; it holds because the constructors here create
    // exactly this type.
    implementation<RVImageProcessorCompareImpl>()->setImageParameters(theSecond);
}

double RVImageProcessorCompare::absoluteError() const
{
    return implementation<RVImageProcessorCompareImpl>()->absoluteError();
}

double RVImageProcessorCompare::absoluteMeanError() const
{
    return implementation<RVImageProcessorCompareImpl>()->absoluteMeanError();
}

double RVImageProcessorCompare::peakError() const
{
    return implementation<RVImageProcessorCompareImpl>()->peakError();
}
