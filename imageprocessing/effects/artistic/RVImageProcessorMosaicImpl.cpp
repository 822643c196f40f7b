/*
 * Turns the percentage parameter into a block size in pixels and paints each block in one colour.
 * The pixel size is cached in myBlockSize, which depends on the parameter and on the source's
 * dimensions. It is therefore derived again on construction, in the setter and at the start of
 * result().
 */
#include "imageprocessing/effects/artistic/RVImageProcessorMosaicImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/artistic/RVImageProcessorMosaic.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <algorithm>

namespace {
}

RVImageProcessorMosaicImpl::RVImageProcessorMosaicImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Blöcke"))
{
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorMosaic::ourBlockSizeParameter, tr("Stärke"), 10, 1, 100),
        parameters().nextFreeRow(), 0);
    updateParameters();
}

RVImageProcessorMosaicImpl::~RVImageProcessorMosaicImpl() = default;

void RVImageProcessorMosaicImpl::setBlockParameters(int theBlockSize)
{
    setParameterValue(RVImageProcessorMosaic::ourBlockSizeParameter, theBlockSize);
    updateParameters();
}

int RVImageProcessorMosaicImpl::relativeBlockSize() const
{
    return parameterIntValue(RVImageProcessorMosaic::ourBlockSizeParameter, false);
}

int RVImageProcessorMosaicImpl::blockSize() const
{
    return myBlockSize;
}

// With 10 percent and a shorter side of 75 pixels, 7.5 is truncated to 7; a null source gives 0,
// which is raised to 1.
void RVImageProcessorMosaicImpl::updateParameters()
{
    const QImage source = sourceImage();
    // Blocks of 0 pixels would divide by zero.
    myBlockSize =
        std::max(1, RVMath::truncateToInt(relativeBlockSize() * 0.01 * std::min(source.width(), source.height())));
}

QImage RVImageProcessorMosaicImpl::result()
{
    updateParameters();
    // The copy owns its pixels, so the source stays intact for the return after a cancel.
    QImage image = RVEffectImageTools::to32Bit(sourceImage()).copy();
    const int b = myBlockSize;
    const int height = image.height();
    const int width = image.width();
    for (int y = 0; y < height; ++y) {
        // The block's top row is visited first and keeps its colours, so working in place
        // reads the same pixels as an unchanged copy would.
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Integer division finds the block's first row: with b = 7 and y = 17 it is 7 * 2 = 14.
        // The columns below are rounded down likewise.
        const QRgb *top = reinterpret_cast<const QRgb *>(image.constScanLine(b * (y / b)));
        for (int x = 0; x < width; ++x)
            row[x] = top[b * (x / b)] | 0xFF000000u;
        emit progress(QStringLiteral("Blöcke"), QString(), y, height - 1);
        if (resetCancel())
            return sourceImage();
    }
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorMosaicImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorMosaic>(theSource);
}
