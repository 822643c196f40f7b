/*
 * Multiplies the colour values of a prepared copy of the source, pixel by pixel, by one factor.
 * setIntensityParameters() must set that factor before result() runs; it is a plain member, so
 * previewProcessor() does not pass it on.
 */
#include "imageprocessing/effects/tone/RVImageProcessorAdjustRGBIntensityImpl.h"

#include "imageprocessing/effects/RVPixelLoopFormat.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustRGBIntensity.h"

namespace {
/// The low eight bits of theValue times theFactor, truncated toward zero.
inline int scaled(int theValue, float theFactor)
{
    // The mask wraps and does not clamp: with 1.5, 100 becomes 150, but 200 gives 300 and ends as
    // 44.
    return int(float(theValue) * theFactor) & 0xFF;
}
} // namespace

RVImageProcessorAdjustRGBIntensityImpl::RVImageProcessorAdjustRGBIntensityImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, QString())
{
}

RVImageProcessorAdjustRGBIntensityImpl::~RVImageProcessorAdjustRGBIntensityImpl() = default;

void RVImageProcessorAdjustRGBIntensityImpl::setIntensityParameters(double thePercent)
{
    myFactor = float(thePercent / 100.0);
}

QImage RVImageProcessorAdjustRGBIntensityImpl::result()
{
    QImage image = RVPixelLoopFormat::prepared(sourceImage(), true);
    const bool indexed = image.format() == QImage::Format_Indexed8;
    for (int y = 0; y < image.height(); ++y) {
        // An Indexed8 row has one byte per pixel, a colour table index; the other branch reads
        // four bytes per pixel as QRgb.
        if (indexed) {
            uchar *row = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                row[x] = uchar(scaled(row[x], myFactor));
        } else {
            QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                row[x] = qRgba(scaled(qRed(row[x]), myFactor), scaled(qGreen(row[x]), myFactor),
                               scaled(qBlue(row[x]), myFactor), qAlpha(row[x]));
        }
    }
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor>
RVImageProcessorAdjustRGBIntensityImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorAdjustRGBIntensity>(theSource);
}
