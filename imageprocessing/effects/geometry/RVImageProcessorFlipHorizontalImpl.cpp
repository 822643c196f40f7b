/*
 * Mirrors the source top to bottom with a single image transform, which has no settings, so a
 * preview needs nothing but the smaller image.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorFlipHorizontalImpl.h"

#include "imageprocessing/effects/geometry/RVImageProcessorFlipHorizontal.h"

#include <QTransform>

RVImageProcessorFlipHorizontalImpl::RVImageProcessorFlipHorizontalImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Horizontal spiegeln"))
{
}

RVImageProcessorFlipHorizontalImpl::~RVImageProcessorFlipHorizontalImpl() = default;

QImage RVImageProcessorFlipHorizontalImpl::result()
{
    connectProgressSignalizer();
    // The matrix sends (x, y) to (x, -y), and transformed() shifts the outcome back to the origin:
    // of 100 rows, row 0 becomes row 99.
    const QImage image = sourceImage().transformed(QTransform(1, 0, 0, -1, 0, 0), Qt::SmoothTransformation);
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorFlipHorizontalImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorFlipHorizontal>(theSource);
}
