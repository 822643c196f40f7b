/*
 * Turns a photo grey in a single loop over a converted copy, taking the weighting of the channels
 * from the regular greyscale effect's greyValue(). The source stays untouched, so it can be
 * returned at once when a cancel arrives.
 */
#include "imageprocessing/examples/RVImageProcessorExampleGrayscaleImpl.h"

#include "imageprocessing/effects/tone/RVImageProcessorGrayscaleImpl.h"
#include "imageprocessing/examples/RVImageProcessorExampleGrayscale.h"

RVImageProcessorExampleGrayscaleImpl::RVImageProcessorExampleGrayscaleImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, QString())
{
}

RVImageProcessorExampleGrayscaleImpl::~RVImageProcessorExampleGrayscaleImpl() = default;

QImage RVImageProcessorExampleGrayscaleImpl::result()
{
    const QImage source = sourceImage();
    if (source.isGrayscale() || source.allGray())
        return source;
    // RGB32 gives the loop the 32-bit pixels that it reads and writes as QRgb.
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = RVImageProcessorGrayscaleImpl::greyValue(row[x]);
            row[x] = qRgb(grey, grey, grey);
        }
        // Row 0 counts too: an image of 120 rows pauses three times, at rows 0, 50 and 100.
        if (y % 50 == 0)
            QThread::msleep(100);
        emit progress(QStringLiteral("Example"), QString(), y, height - 1);
        // Asked after each row, the last included; a cancel returns without emitting finished.
        if (resetCancel())
            return source;
    }
    emit finished(true);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorExampleGrayscaleImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorExampleGrayscale>(theSource);
}
