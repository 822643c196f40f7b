/*
 * Runs the chain common to the contour effects, with the subclass supplying only the edge stage
 * through edges(). Each stage receives the previous stage's image, and the two helpers at the top
 * form the last stages, working on one byte per pixel.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorConturImpl.h"

#include "imageprocessing/effects/artistic/RVImageProcessorConvolution.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustRGBIntensity.h"
#include "imageprocessing/effects/tone/RVImageProcessorIntensity.h"
#include "imageprocessing/effects/tone/RVImageProcessorInvert.h"

#include <algorithm>
#include <functional>

namespace {
/// Edges above 127 invert to values below 128, which doubling would wrap into light bands;
/// raised to 128 they double to black.
QImage raisedTo128(QImage theImage)
{
    // The image is taken by value, so scanLine() detaches it and the caller's pixels stay as they
    // were.
    for (int y = 0; y < theImage.height(); ++y) {
        uchar *row = theImage.scanLine(y);
        for (int x = 0; x < theImage.width(); ++x)
            row[x] = std::max<uchar>(row[x], 128);
    }
    return theImage;
}

QImage doubled(const QImage &theImage)
{
    RVImageProcessorAdjustRGBIntensity intensity(theImage);
    // Doubling wraps at 256: no edge gives 255 and so 254, an edge of 50 gives 205 and so 154. An
    // edge of 200 gives 55, which is raised to 128 and ends at 0.
    intensity.setIntensityParameters(200);
    return intensity.result();
}
} // namespace

RVImageProcessorConturImpl::RVImageProcessorConturImpl(const QImage &theSource, const QString &theEffectName)
    : RVImageProcessorImpl(theSource, theEffectName)
{
}

RVImageProcessorConturImpl::~RVImageProcessorConturImpl() = default;

QImage RVImageProcessorConturImpl::result()
{
    const std::function<QImage(const QImage &)> stages[] = {
        [](const QImage &theImage) { return RVImageProcessorIntensity(theImage).result(); },
        [this](const QImage &theImage) { return edges(theImage); },
        [](const QImage &theImage) { return RVImageProcessorInvert(theImage).result(); },
        raisedTo128,
        doubled,
    };
    QImage image = sourceImage();
    for (const auto &stage : stages) {
        // This check also keeps the null image that edges() may return after a cancel from
        // reaching the inversion.
        if (isCancelled())
            break;
        image = stage(image);
    }
    emit finished(false);
    return isCancelled() ? sourceImage() : image;
}

QImage RVImageProcessorConturImpl::convolved(const QImage &theImage, const QVector<QVector<int>> &theKernel)
{
    RVImageProcessorConvolution convolution(theImage);
    convolution.setKernelParameters(theKernel, 1.0);
    return convolution.result();
}
