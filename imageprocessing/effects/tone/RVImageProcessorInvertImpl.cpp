/*
 * Inverts a picture in place on a prepared image, row by row, choosing between byte indices and
 * 32-bit pixels once before the loop.
 */
#include "imageprocessing/effects/tone/RVImageProcessorInvertImpl.h"

#include "imageprocessing/effects/RVPixelLoopFormat.h"
#include "imageprocessing/effects/tone/RVImageProcessorInvert.h"

RVImageProcessorInvertImpl::RVImageProcessorInvertImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, QString())
{
}

RVImageProcessorInvertImpl::~RVImageProcessorInvertImpl() = default;

QImage RVImageProcessorInvertImpl::result()
{
    // True lets an indexed source through unchanged. Writing through scanLine() detaches shared
    // pixel data, so the source picture is not altered.
    QImage image = RVPixelLoopFormat::prepared(sourceImage(), true);
    const int width = image.width();
    const int height = image.height();
    const bool indexed = image.format() == QImage::Format_Indexed8;
    for (int y = 0; y < height; ++y) {
        if (indexed) {
            uchar *row = image.scanLine(y);
            for (int x = 0; x < width; ++x)
                row[x] = uchar(255 - row[x]);
        } else {
            QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            // Flipping the bits of a byte equals 255 minus it. The mask drops the flipped alpha
            // before full opacity is set: 0x80102030 becomes 0xFFEFDFCF.
            for (int x = 0; x < width; ++x)
                row[x] = 0xFF000000u | (~row[x] & 0x00FFFFFFu);
        }
        emitProgress(y, height - 1);
    }
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorInvertImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorInvert>(theSource);
}

QString RVImageProcessorInvertImpl::progressLabel() const
{
    return tr("Invertieren");
}
