/*
 * Blurs the whole image with ImageMagick and lays the result over the sharp one, with an alpha
 * that grows from the centre outwards. result runs applySoftLense at the stored softness;
 * generatePreview builds a second processor on the scaled source and gives it a softness scaled
 * likewise. A null image from the blur ends the lens early with a copy of the input.
 */
#include "imageprocessing/effects/distort/RVImageProcessorSoftLenseImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/distort/RVImageProcessorSoftLense.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace {
// Beyond the editor's range ImageMagick's kernel grows without bound.
const int LARGEST_SOFTNESS = 100;
} // namespace

RVImageProcessorSoftLenseImpl::RVImageProcessorSoftLenseImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Radialer Weichzeichner"))
{
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorSoftLense::ourSoftnessParameter, tr("Stärke"), 10, 1, 100),
        parameters().nextFreeRow(), 0);
}

RVImageProcessorSoftLenseImpl::~RVImageProcessorSoftLenseImpl() = default;

void RVImageProcessorSoftLenseImpl::setLenseParameters(int theSoftness)
{
    setParameterValue(RVImageProcessorSoftLense::ourSoftnessParameter, theSoftness);
}

int RVImageProcessorSoftLenseImpl::softness() const
{
    return parameterIntValue(RVImageProcessorSoftLense::ourSoftnessParameter, false);
}

QImage RVImageProcessorSoftLenseImpl::result()
{
    connectProgressSignalizer();
    const QImage image = applySoftLense(sourceImage(), softness());
    emit finished(false);
    disconnectProgressSignalizer();
    return image;
}

QImage RVImageProcessorSoftLenseImpl::applySoftLense(const QImage &theImage, int theSoftness)
{
    const QImage sharp = RVEffectImageTools::to32Bit(theImage);
    const int width = sharp.width();
    const int height = sharp.height();
    // Also covers a null image; a painter cannot be opened on an empty mask.
    if (width == 0 || height == 0)
        return theImage.copy();
    const int softness = std::clamp(theSoftness, 0, LARGEST_SOFTNESS);
    QImage blurred = createMagickWandWrapper().blur(sharp, 0, softness, 0);
    if (blurred.isNull())
        return theImage.copy();

    QImage mask(width, height, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    // At width 1000 the radius is 500: black in the centre, mid grey at 150 pixels and white from
    // 300 on, also beyond the radius, where the gradient continues with its last colour.
    QRadialGradient gradient(QPointF(width / 2, height / 2), width / 2);
    gradient.setColorAt(0.0, Qt::black);
    gradient.setColorAt(0.6, Qt::white);
    QPainter maskPainter(&mask);
    maskPainter.setBrush(gradient);
    maskPainter.drawRect(0, 0, width, height);
    maskPainter.end();

    // The mask's grey level becomes the blurred picture's alpha.
    blurred = blurred.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(blurred.scanLine(y));
        const QRgb *level = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        // The loops use the size of sharp for blurred, so the blur must not change it. Grey has
        // equal channels, so red alone gives the level. Existing transparency is kept in
        // proportion: alpha 128 at level 128 becomes 128 * 128 / 255 = 64.
        for (int x = 0; x < width; ++x)
            row[x] = (row[x] & 0x00FFFFFFu) | (QRgb(qAlpha(row[x]) * qRed(level[x]) / 255) << 24);
    }
    QImage image = sharp.copy();
    QPainter painter(&image);
    // Source-over blending: alpha 0 leaves the sharp pixel, 255 replaces it.
    painter.drawImage(0, 0, blurred);
    painter.end();
    return image;
}

QImage RVImageProcessorSoftLenseImpl::generatePreview(QSize theTargetSize)
{
    const QImage source = sourceImage();
    // The blur shrinks with the picture, so the preview looks like the result.
    const double factor = source.width() > 0 ? double(theTargetSize.width()) / source.width() : 1.0;
    // From 4000 down to 1000 pixels wide the factor is 0.25, so a softness of 20 becomes 5.
    RVImageProcessorSoftLense processor(sourceImageScaled(theTargetSize));
    processor.setLenseParameters(RVMath::truncateToInt(softness() * factor));
    return runPreview(processor);
}

std::unique_ptr<RVImageProcessor> RVImageProcessorSoftLenseImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorSoftLense>(theSource);
}
