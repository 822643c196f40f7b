/*
 * Scales the source by two factors that are plain members and not registered parameters.
 * setScaleParameters() must therefore come before result(), and a new processor starts again at
 * 1.0 for both.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorScaleImpl.h"

#include "imageprocessing/effects/geometry/RVImageProcessorScale.h"

#include <QTransform>

RVImageProcessorScaleImpl::RVImageProcessorScaleImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Skalieren"))
{
}

RVImageProcessorScaleImpl::~RVImageProcessorScaleImpl() = default;

void RVImageProcessorScaleImpl::setScaleParameters(double theHorizontalFactor, double theVerticalFactor)
{
    myScaleX = theHorizontalFactor;
    myScaleY = theVerticalFactor;
}

QImage RVImageProcessorScaleImpl::result()
{
    connectProgressSignalizer();
    // Each factor acts on its own axis, so the proportions may change: 400 x 300 with 0.5 and 2
    // becomes 200 x 600.
    const QImage image = sourceImage().transformed(QTransform::fromScale(myScaleX, myScaleY), Qt::SmoothTransformation);
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorScaleImpl::previewProcessor(const QImage &theSource) const
{
    // The preview shows the reduced copy unscaled.
    return std::make_unique<RVImageProcessorScale>(theSource);
}
