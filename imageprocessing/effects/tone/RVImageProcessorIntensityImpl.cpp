/*
 * Builds an indexed grey picture whose index is the strongest channel of the matching source
 * pixel.
 */
#include "imageprocessing/effects/tone/RVImageProcessorIntensityImpl.h"

#include "imageprocessing/effects/RVPixelLoopFormat.h"
#include "imageprocessing/effects/tone/RVImageProcessorIntensity.h"

#include <algorithm>

RVImageProcessorIntensityImpl::RVImageProcessorIntensityImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, QString())
{
}

RVImageProcessorIntensityImpl::~RVImageProcessorIntensityImpl() = default;

QImage RVImageProcessorIntensityImpl::result()
{
    // False, where the contrast stretch and the negative pass true: an indexed source must not
    // stay indexed, because the loop reads four-byte pixels.
    const QImage source = RVPixelLoopFormat::prepared(sourceImage(), false);
    QImage image(source.size(), QImage::Format_Indexed8);
    image.setColorTable(RVPixelLoopFormat::greyTable());
    for (int y = 0; y < source.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = image.scanLine(y);
        // Red 200, green 100, blue 50 give 200, brighter than the 126 of the weighted grey
        // conversion. The index shows as that brightness through the grey table set above.
        for (int x = 0; x < source.width(); ++x)
            out[x] = uchar(std::max({qRed(in[x]), qGreen(in[x]), qBlue(in[x])}));
    }
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorIntensityImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorIntensity>(theSource);
}
