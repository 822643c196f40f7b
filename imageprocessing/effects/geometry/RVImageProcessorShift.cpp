/*
 * Fronts the random row shift: the constructor creates the worker for the source, and
 * setShiftValue() passes the largest shift on to it. No tool tip or icon is set.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorShift.h"

#include "imageprocessing/effects/geometry/RVImageProcessorShiftImpl.h"

RVImageProcessorShift::RVImageProcessorShift()
    : RVImageProcessorShift(QImage())
{
}

RVImageProcessorShift::RVImageProcessorShift(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorShiftImpl(theSource))
{
}

RVImageProcessorShift::~RVImageProcessorShift() = default;

void RVImageProcessorShift::setShiftValue(int theShiftValue)
{
    implementation<RVImageProcessorShiftImpl>()->setShiftValue(theShiftValue);
}
