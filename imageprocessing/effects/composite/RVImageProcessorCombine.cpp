/*
 * Passes both images to a new implementation object; the default constructor passes two null ones,
 * whose sizes are equal, so the result is null.
 */
#include "imageprocessing/effects/composite/RVImageProcessorCombine.h"

#include "imageprocessing/effects/composite/RVImageProcessorCombineImpl.h"

RVImageProcessorCombine::RVImageProcessorCombine()
    : RVImageProcessorCombine(QImage(), QImage())
{
}

RVImageProcessorCombine::RVImageProcessorCombine(const QImage &theFirst, const QImage &theSecond)
    : RVImageProcessor(new RVImageProcessorCombineImpl(theFirst, theSecond))
{
}

RVImageProcessorCombine::~RVImageProcessorCombine() = default;
