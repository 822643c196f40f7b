#include "RVImageProcessorCombine.h"

#include "RVImageProcessorCombineImpl.h"

RVImageProcessorCombine::RVImageProcessorCombine()
    : RVImageProcessorCombine(QImage(), QImage())
{
}

RVImageProcessorCombine::RVImageProcessorCombine(const QImage &theFirst, const QImage &theSecond)
    : RVImageProcessor(new RVImageProcessorCombineImpl(theFirst, theSecond))
{
}

RVImageProcessorCombine::~RVImageProcessorCombine() = default;
