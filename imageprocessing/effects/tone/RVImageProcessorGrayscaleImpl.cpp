/*
 * Converts a picture to grey in one pass over its rows. The source is first brought to 32 bits,
 * then one of two loops runs, depending on the stored format: one writes palette indices, the
 * other complete pixels. Both take their grey from greyValue() and report progress after each row.
 */
#include "imageprocessing/effects/tone/RVImageProcessorGrayscaleImpl.h"

#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <QVector>

RVImageProcessorGrayscaleImpl::RVImageProcessorGrayscaleImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Schwarzweiß"))
{
    // The outer class sets the same icon name, so a change of icon concerns both.
    setProperty("IconName", QStringLiteral("ico_black_white"));
}

RVImageProcessorGrayscaleImpl::~RVImageProcessorGrayscaleImpl() = default;

void RVImageProcessorGrayscaleImpl::setImageParameters(QImage::Format theFormat)
{
    // Narrowed here because result() has just two loops, and the second one writes four-byte
    // pixels.
    myImageFormat = theFormat == QImage::Format_Indexed8 ? theFormat : QImage::Format_ARGB32;
}

QImage RVImageProcessorGrayscaleImpl::result()
{
    // The loops read 32-bit pixels with straight alpha.
    const QImage source = RVEffectImageTools::to32Bit(sourceImage());
    const int width = source.width();
    const int height = source.height();
    // The pixels start uninitialised; the loops below fill all of them.
    QImage image(source.size(), myImageFormat);
    if (myImageFormat == QImage::Format_Indexed8) {
        // Entry i is grey i, so a grey value can be stored directly as the index.
        QVector<QRgb> palette(256);
        for (int i = 0; i < 256; ++i)
            palette[i] = qRgb(i, i, i);
        for (int y = 0; y < height; ++y) {
            const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            uchar *out = image.scanLine(y);
            for (int x = 0; x < width; ++x)
                out[x] = uchar(greyValue(in[x]));
            // Counting up to height - 1 makes the last row report the full amount.
            emitProgress(y, height - 1);
        }
        image.setColorTable(palette);
    } else {
        for (int y = 0; y < height; ++y) {
            const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const QRgb grey = QRgb(greyValue(in[x]));
                // Alpha stays in the top byte and the grey is repeated in the other three: alpha
                // 0x80 with grey 0x7E gives 0x807E7E7E.
                out[x] = (in[x] & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
            }
            emitProgress(y, height - 1);
        }
    }
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorGrayscaleImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorGrayscale>(theSource);
}

void RVImageProcessorGrayscaleImpl::adjustPreview(RVImageProcessorImpl &thePreview, const QImage &) const
{
    // The cast holds because previewProcessor() builds a grey processor, whose implementation is
    // this class. Without the transfer the preview would stay at the default ARGB32.
    static_cast<RVImageProcessorGrayscaleImpl &>(thePreview).setImageParameters(myImageFormat);
}

QString RVImageProcessorGrayscaleImpl::progressLabel() const
{
    return tr("Graustufen");
}
