/*
 * Scatters pixels by replacing each one with a randomly chosen neighbour. result() passes the
 * current source and the stored density to applySplash(), which can also be called directly with
 * other values. The input image stays unchanged throughout, and a separate output receives the
 * pixels.
 */
#include "imageprocessing/effects/artistic/RVImageProcessorSplashImpl.h"

#include "imageprocessing/effects/artistic/RVImageProcessorSplash.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <algorithm>
#include <cstdlib>

namespace {
}

RVImageProcessorSplashImpl::RVImageProcessorSplashImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Sprüheffekt"))
{
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorSplash::ourDensityParameter, tr("Stärke"), 10, 0, 100),
        parameters().nextFreeRow(), 0);
}

RVImageProcessorSplashImpl::~RVImageProcessorSplashImpl() = default;

void RVImageProcessorSplashImpl::setDensityParameters(int theDensity)
{
    setParameterValue(RVImageProcessorSplash::ourDensityParameter, theDensity);
}

int RVImageProcessorSplashImpl::density() const
{
    return parameterIntValue(RVImageProcessorSplash::ourDensityParameter, false);
}

QImage RVImageProcessorSplashImpl::result()
{
    return applySplash(sourceImage(), density());
}

QImage RVImageProcessorSplashImpl::applySplash(const QImage &theImage, int theDensity)
{
    // A negative square has no pixels either.
    if (theDensity <= 0)
        return theImage;
    const QImage input = RVEffectImageTools::to32Bit(theImage);
    // Neighbours are read from rows above and below, so writing in place would pick up pixels that
    // were already replaced and spread them further.
    QImage output = input.copy();
    const int width = output.width();
    const int height = output.height();
    // A density of 10 gives offsets from -5 to 4, a density of 5 gives -2 to 2, and a density of 1
    // gives just 0, which moves nothing.
    const qint64 half = theDensity / 2;
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(output.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Two draws per pixel, first for the column and then for the row; changing their order
            // or number changes the pattern a given seed produces.
            const int first = std::rand();
            const int second = std::rand();
            // In 64 bits: a large density would overflow the sum in int.
            const qint64 sx = std::clamp<qint64>(x + qint64(first % theDensity) - half, 0, width - 1);
            // At y = 2 an offset of -5 leads to -3, which becomes row 0. The upper bound is at
            // least 0, since the loops run only for an image with pixels.
            const qint64 sy = std::clamp<qint64>(y + qint64(second % theDensity) - half, 0, height - 1);
            row[x] = reinterpret_cast<const QRgb *>(input.constScanLine(int(sy)))[sx];
        }
        emit progress(QStringLiteral("Splash"), QString(), y, height - 1);
        if (resetCancel())
            return theImage;
    }
    emit finished(false);
    return output;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorSplashImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorSplash>(theSource);
}
