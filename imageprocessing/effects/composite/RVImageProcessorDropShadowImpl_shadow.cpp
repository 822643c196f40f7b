#include "imageprocessing/effects/artistic/RVConvolutionKernelGenerator.h"
#include "imageprocessing/effects/artistic/RVImageProcessorConvolution.h"
#include "imageprocessing/effects/composite/RVImageProcessorDropShadowImpl.h"

#include <QVector>

#include <algorithm>

namespace {
// The enlarged working copy of a thin shadow stays below this many pixels on its larger side
// (or that side's own length), so its pixel count stays that of a small photo.
const double MAX_ENLARGED_SIDE = 1000.0;
} // namespace

QImage RVImageProcessorDropShadowImpl::shadowMask(const QSize &theSize) const
{
    const QImage scaled = sourceImage()
                              .scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    QImage mask(scaled.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < scaled.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(scaled.constScanLine(y));
        uchar *out = mask.scanLine(y);
        for (int x = 0; x < scaled.width(); ++x)
            out[x] = uchar(255 - qAlpha(in[x]));
    }
    return mask;
}

QImage RVImageProcessorDropShadowImpl::colourShadow(const QSize &theSize) const
{
    QImage image = sourceImage()
                       .scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 255)
                row[x] = qRgba(0, 0, 0, 255);
        }
    }
    return image;
}

QImage RVImageProcessorDropShadowImpl::greyShadow(const Geometry &theGeometry)
{
    QImage image(theGeometry.myBlurredShadow.size(), QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0, 255));
    const QImage mask = shadowMask(theGeometry.myShadow.size());
    const QRect bounds = image.rect();
    const QPoint centre((bounds.left() + bounds.right()) / 2, (bounds.top() + bounds.bottom()) / 2);
    setShadowAlphaMask(image, mask, centredRect(centre, mask.size()).topLeft());
    return image;
}

QImage RVImageProcessorDropShadowImpl::shadowImage()
{
    if (!greyOnly())
        return QImage();
    const QImage mask = shadowMask(geometry().myShadow.size());
    const double margin = blurOffset();
    QImage image(int(mask.width() + margin), int(mask.height() + margin), QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0, 255));
    setShadowAlphaMask(image, mask, QPoint(int(0.5 * margin), int(0.5 * margin)));
    return image;
}

void RVImageProcessorDropShadowImpl::setShadowAlphaMask(QImage &theTarget, const QImage &theMask,
                                                        const QPoint &thePlace)
{
    const double strength = intensity();
    uchar table[256];
    for (int k = 0; k < 256; ++k)
        table[k] = uchar(255.0 - strength * (255 - k));

    QImage alpha(theTarget.size(), QImage::Format_Indexed8);
    QVector<QRgb> greys(256);
    for (int i = 0; i < 256; ++i)
        greys[i] = qRgb(i, i, i);
    alpha.setColorTable(greys);
    alpha.fill(255);
    const QRect placed = QRect(thePlace, theMask.size()).intersected(alpha.rect());
    for (int y = placed.top(); y <= placed.bottom(); ++y) {
        const uchar *in = theMask.constScanLine(y - thePlace.y());
        uchar *out = alpha.scanLine(y);
        for (int x = placed.left(); x <= placed.right(); ++x)
            out[x] = table[in[x - thePlace.x()]];
    }
    if (blur() != 0.0)
        alpha = blurShadow(alpha);
    if (isCancelled())
        return;

    // The blur comes back smoothly scaled, in 32 bits; its grey is the same in every channel.
    const bool indexed = alpha.format() == QImage::Format_Indexed8;
    if (!indexed)
        alpha = alpha.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < theTarget.height(); ++y) {
        const uchar *grey = alpha.constScanLine(y);
        QRgb *row = reinterpret_cast<QRgb *>(theTarget.scanLine(y));
        for (int x = 0; x < theTarget.width(); ++x) {
            const int value = indexed ? grey[x] : qBlue(reinterpret_cast<const QRgb *>(grey)[x]);
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), 255 - value);
        }
    }
}

QImage RVImageProcessorDropShadowImpl::blurShadow(const QImage &theImage)
{
    const double strength = blur();
    const int width = theImage.width();
    const int height = theImage.height();
    double factor = std::min(0.75, 10.0 / strength);
    // Small pictures are enlarged until the smaller side has 100 pixels, but a long thin one
    // no further than its larger side or MAX_ENLARGED_SIDE allows.
    if (width * factor < 100.0 || height * factor < 100.0) {
        const double limit = std::max(1.0, MAX_ENLARGED_SIDE / std::max(width, height));
        factor = std::min(std::max(100.0 / width, 100.0 / height), limit);
    }
    const QSize workingSize(int(width * factor), int(height * factor));
    const QImage working = theImage.scaled(workingSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    const double sigma = actualBlur(workingSize);
    QVector<int> kernel;
    double divisor = 1.0;
    RVConvolutionKernelGenerator::instance()->generateGaussFilter(sigma, int(sigma * mySupportSizeFactor), kernel,
                                                                  divisor);
    if (isCancelled())
        return theImage;
    RVImageProcessorConvolution convolution(working);
    convolution.setKernelParameters(kernel, divisor);
    // The convolution checks its own flag after each row's report, which reaches this
    // effect's listeners first; a cancel of this effect is handed on there, in the working
    // thread. The connection ends with the convolution.
    connect(
        this, &RVImageProcessorImpl::progress, &convolution,
        [this, &convolution] {
            if (isCancelled())
                convolution.cancel();
        },
        Qt::DirectConnection);
    const QImage blurred = applySubProcessor(&convolution);
    if (isCancelled())
        return theImage;

    const QImage result = blurred.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A working copy that could not be allocated leaves the shadow sharp.
    if (result.isNull())
        return theImage;
    return greyOnly() ? result : result.convertToFormat(QImage::Format_ARGB32);
}
