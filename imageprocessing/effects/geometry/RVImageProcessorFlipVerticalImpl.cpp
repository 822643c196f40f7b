/*
 * Mirrors the source left to right with one image transform. It has no settings, so a preview
 * processor needs only its image, and the progress label is a text separate from the title given
 * to the constructor.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorFlipVerticalImpl.h"

#include "imageprocessing/effects/geometry/RVImageProcessorFlipVertical.h"

#include <QTransform>

RVImageProcessorFlipVerticalImpl::RVImageProcessorFlipVerticalImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Vertikal spiegeln"))
{
}

RVImageProcessorFlipVerticalImpl::~RVImageProcessorFlipVerticalImpl() = default;

QImage RVImageProcessorFlipVerticalImpl::result()
{
    connectProgressSignalizer();
    // The matrix sends (x, y) to (-x, y), and transformed() moves the outcome back to the origin:
    // of 100 columns, column 0 becomes column 99.
    const QImage image = sourceImage().transformed(QTransform(-1, 0, 0, 1, 0, 0), Qt::SmoothTransformation);
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorFlipVerticalImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorFlipVertical>(theSource);
}

QString RVImageProcessorFlipVerticalImpl::progressLabel() const
{
    // The progress label has always been spelt so; translations key on it.
    return tr("Vertical spiegeln");
}
