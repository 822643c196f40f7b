#include "RVImageProcessorContrastStretch.h"

#include "RVImageProcessorContrastStretchImpl.h"

RVImageProcessorContrastStretch::RVImageProcessorContrastStretch()
    : RVImageProcessorContrastStretch(QImage())
{
}

RVImageProcessorContrastStretch::RVImageProcessorContrastStretch(const QImage &theSource)
    : RVImageProcessor(new RVImageProcessorContrastStretchImpl(theSource))
{
}

RVImageProcessorContrastStretch::~RVImageProcessorContrastStretch() = default;
