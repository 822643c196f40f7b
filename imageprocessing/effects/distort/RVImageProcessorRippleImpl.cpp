#include "imageprocessing/effects/distort/RVImageProcessorRippleImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/distort/RVImageProcessorRipple.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <algorithm>
#include <cmath>

namespace {
const QRgb OUTSIDE = 0x00FFFFFF;

int longerSide(const QImage &theImage)
{
    return std::max(theImage.width(), theImage.height());
}

double interpolated(double the00, double the10, double the01, double the11, double theFx, double theFy)
{
    const double top = the00 + (the10 - the00) * theFx;
    const double bottom = the01 + (the11 - the01) * theFx;
    return top + (bottom - top) * theFy;
}
} // namespace

RVImageProcessorRippleImpl::RVImageProcessorRippleImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Wasserringe"))
{
    const int row = parameters().nextFreeRow();
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorRipple::ourWaveLengthParameter, tr("Wellenlänge"), 1, 0, 100),
        row, 0);
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorRipple::ourAmplitudeParameter, tr("Amplitude"), 1, 1, 100),
        row + 1, 0);
    updateAmplitude();
    updateWavelength();
}

RVImageProcessorRippleImpl::~RVImageProcessorRippleImpl() = default;

void RVImageProcessorRippleImpl::setWaveParameters(int theWaveLength, int theAmplitude)
{
    setParameterValue(RVImageProcessorRipple::ourWaveLengthParameter, theWaveLength);
    setParameterValue(RVImageProcessorRipple::ourAmplitudeParameter, theAmplitude);
    updateAmplitude();
    updateWavelength();
}

int RVImageProcessorRippleImpl::waveLength() const
{
    return myWaveLength;
}

int RVImageProcessorRippleImpl::amplitude() const
{
    return myAmplitude;
}

void RVImageProcessorRippleImpl::updateAmplitude()
{
    myAmplitude = RVMath::truncateToInt(parameterIntValue(RVImageProcessorRipple::ourAmplitudeParameter, false) *
                                        (longerSide(sourceImage()) * 0.01));
}

void RVImageProcessorRippleImpl::updateWavelength()
{
    // A wave length of 0 would make every sine NaN and the whole photo one colour.
    myWaveLength =
        std::max(1,
                 RVMath::truncateToInt(parameterIntValue(RVImageProcessorRipple::ourWaveLengthParameter, false) *
                                       (longerSide(sourceImage()) * 0.01)));
}

QRgb RVImageProcessorRippleImpl::bilinearSample(const QImage &theImage, double theX, double theY)
{
    const int width = theImage.width();
    const int height = theImage.height();
    const int x0 = int(theX);
    const int y0 = int(theY);
    const double fx = theX - x0;
    const double fy = theY - y0;
    const auto at = [&](int theColumn, int theRow) {
        if (theColumn >= width || theRow >= height)
            return OUTSIDE;
        return reinterpret_cast<const QRgb *>(theImage.constScanLine(theRow))[theColumn];
    };
    const QRgb p00 = at(x0, y0);
    const QRgb p10 = at(x0 + 1, y0);
    const QRgb p01 = at(x0, y0 + 1);
    const QRgb p11 = at(x0 + 1, y0 + 1);
    if (p00 == p10 && p00 == p01 && p00 == p11)
        return p00;
    const bool alpha = theImage.hasAlphaChannel();
    const double epsilon = 1.1920928955078125e-7;
    if (fx < epsilon && fy < epsilon)
        return alpha ? p00 : (p00 | 0xFF000000u);
    if (alpha && (qAlpha(p00) & qAlpha(p10) & qAlpha(p01) & qAlpha(p11)) != 255) {
        const int a = int(interpolated(qAlpha(p00), qAlpha(p10), qAlpha(p01), qAlpha(p11), fx, fy));
        if (a == 0)
            return OUTSIDE;
        // Weighted by alpha; where opaque meets transparent the quotient can pass 255.
        const auto channel = [&](int (*theChannel)(QRgb)) {
            const double value = interpolated(theChannel(p00) * qAlpha(p00), theChannel(p10) * qAlpha(p10),
                                              theChannel(p01) * qAlpha(p01), theChannel(p11) * qAlpha(p11), fx, fy);
            return std::min(int(value) / a, 255);
        };
        return qRgba(channel(qRed), channel(qGreen), channel(qBlue), a);
    }
    const auto channel = [&](int (*theChannel)(QRgb)) {
        return int(interpolated(theChannel(p00), theChannel(p10), theChannel(p01), theChannel(p11), fx, fy)) & 0xFF;
    };
    return qRgb(channel(qRed), channel(qGreen), channel(qBlue));
}

QImage RVImageProcessorRippleImpl::result()
{
    updateAmplitude();
    updateWavelength();
    const QImage source = RVEffectImageTools::to32Bit(sourceImage());
    QImage image = source.copy();
    const int width = image.width();
    const int height = image.height();
    const double ax = width < height ? double(height) / width : 1.0;
    const double ay = height < width ? double(width) / height : 1.0;
    const double cx = 0.5 * width;
    const double cy = 0.5 * height;
    const QString label = tr("Wasserringe");
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double dy = (y - cy) * ay;
        for (int x = 0; x < width; ++x) {
            const double dx = (x - cx) * ax;
            const double shift = myAmplitude * std::sin(std::sqrt(dx * dx + dy * dy) * 6.283185307 / myWaveLength);
            const double sx = std::clamp((dx + shift) / ax + cx, 0.0, width - 1.0);
            const double sy = std::clamp(cy + (shift + dy) / ay, 0.0, height - 1.0);
            row[x] = bilinearSample(source, sx, sy);
        }
        emit progress(label, QString(), y, height - 1);
        if (resetCancel())
            return sourceImage();
    }
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorRippleImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorRipple>(theSource);
}
