/*
 * Shifts each pixel's sampling position by a sine of its distance from the image centre, which
 * draws rings. The percent parameters are first turned into pixels of the current source; result
 * then goes row by row, computing the shifts, then the clamped positions, then the samples. It
 * reads from a 32-bit version of the source and writes into a separate copy, so a written pixel
 * never feeds a later sample.
 */
#include "imageprocessing/effects/distort/RVImageProcessorRippleImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/distort/RVImageProcessorRipple.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
const QRgb OUTSIDE = 0x00FFFFFF;

int longerSide(const QImage &theImage)
{
    return std::max(theImage.width(), theImage.height());
}

inline double interpolated(double the00, double the10, double the01, double the11, double theFx, double theFy)
{
    const double top = the00 + (the10 - the00) * theFx;
    const double bottom = the01 + (the11 - the01) * theFx;
    return top + (bottom - top) * theFy;
}

/// The scan lines of a 32-bit image, read without a call per pixel.
struct Pixels
{
    explicit Pixels(const QImage &theImage)
        : bits(theImage.constBits())
        , bytesPerLine(theImage.bytesPerLine())
        , width(theImage.width())
        , height(theImage.height())
        , alpha(theImage.hasAlphaChannel())
    {
    }

    // Borrowed from the QImage, not owned: the image must outlive this struct and stay unmodified
    // meanwhile.
    const uchar *bits;
    qsizetype bytesPerLine;
    int width;
    int height;
    bool alpha;
};

/// The bilinear sample at (theX, theY) inside the image; neighbours beyond the right or
/// bottom edge read as transparent white.
Q_ALWAYS_INLINE QRgb sample(const Pixels &thePixels, double theX, double theY)
{
    // Cutting off the fraction equals rounding down only because positions are not negative.
    // Nothing is checked here: theX must be at least 0 and below the width, theY at least 0 and
    // below the height.
    const int x0 = int(theX);
    const int y0 = int(theY);
    const double fx = theX - x0;
    const double fy = theY - y0;
    const QRgb *top = reinterpret_cast<const QRgb *>(thePixels.bits + y0 * thePixels.bytesPerLine);
    const bool right = x0 + 1 < thePixels.width;
    const bool below = y0 + 1 < thePixels.height;
    const QRgb *bottom =
        below ? reinterpret_cast<const QRgb *>(reinterpret_cast<const uchar *>(top) + thePixels.bytesPerLine) : nullptr;
    const QRgb p00 = top[x0];
    const QRgb p10 = right ? top[x0 + 1] : OUTSIDE;
    const QRgb p01 = below ? bottom[x0] : OUTSIDE;
    const QRgb p11 = right && below ? bottom[x0 + 1] : OUTSIDE;
    if (p00 == p10 && p00 == p01 && p00 == p11)
        return p00;
    const bool alpha = thePixels.alpha;
    const double epsilon = 1.1920928955078125e-7;
    if (fx < epsilon && fy < epsilon)
        return alpha ? p00 : (p00 | 0xFF000000u);
    // The AND is 255 only if all four alphas are 255, so opaque surroundings skip the weighting.
    if (alpha && (qAlpha(p00) & qAlpha(p10) & qAlpha(p01) & qAlpha(p11)) != 255) {
        const int a = int(interpolated(qAlpha(p00), qAlpha(p10), qAlpha(p01), qAlpha(p11), fx, fy));
        // Fully transparent; the division below would be by 0.
        if (a == 0)
            return OUTSIDE;
        // Weighted by alpha; where opaque meets transparent the quotient can pass 255.
        const auto channel = [&](int (*theChannel)(QRgb)) {
            const double value = interpolated(theChannel(p00) * qAlpha(p00), theChannel(p10) * qAlpha(p10),
                                              theChannel(p01) * qAlpha(p01), theChannel(p11) * qAlpha(p11), fx, fy);
            // Half way between white with alpha 255 and a pixel with alpha 0, a is 127 and the
            // value 32512; 32512 / 127 is 256, which qRgba would wrap to 0.
            return std::min(int(value) / a, 255);
        };
        return qRgba(channel(qRed), channel(qGreen), channel(qBlue), a);
    }
    const auto channel = [&](int (*theChannel)(QRgb)) {
        return int(interpolated(theChannel(p00), theChannel(p10), theChannel(p01), theChannel(p11), fx, fy)) & 0xFF;
    };
    return qRgb(channel(qRed), channel(qGreen), channel(qBlue));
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
    // 5 percent of a 3000 x 2000 image is 150 pixels. If the longer side is under 100 pixels, 1
    // percent truncates to 0 and nothing is shifted.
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
    return sample(Pixels(theImage), theX, theY);
}

QImage RVImageProcessorRippleImpl::result()
{
    // Parameters or source may have changed since the pixel sizes were last computed.
    updateAmplitude();
    updateWavelength();
    const QImage source = RVEffectImageTools::to32Bit(sourceImage());
    QImage image = source.copy();
    const int width = image.width();
    const int height = image.height();
    // The shorter side is stretched to the length of the longer, so the rings become ellipses in
    // the picture's proportions. At 400 x 800, ax is 2 and ay is 1, and the column offsets start
    // at -400 instead of -200.
    const double ax = width < height ? double(height) / width : 1.0;
    const double ay = height < width ? double(width) / height : 1.0;
    const double cx = 0.5 * width;
    const double cy = 0.5 * height;
    // Points into source, which has to stay alive and unchanged until the last row.
    const Pixels pixels(source);
    // Per column its offset and the offset's square. Columns x and width - x lie equally far
    // from the centre, so their squares are equal to the last bit and so are their sines:
    // each is taken once.
    std::vector<double> offsets(static_cast<size_t>(width));
    std::vector<double> squares(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        offsets[size_t(x)] = (x - cx) * ax;
        squares[size_t(x)] = offsets[size_t(x)] * offsets[size_t(x)];
    }
    std::vector<double> shifts(static_cast<size_t>(width));
    std::vector<double> columns(static_cast<size_t>(width));
    std::vector<double> rows(static_cast<size_t>(width));
    const QString label = tr("Wasserringe");
    for (int y = 0; y < height; ++y) {
        const double dy = (y - cy) * ay;
        const double dy2 = dy * dy;
        // At width 5, column 3 takes the shift of column 2 and column 4 that of column 1; both are
        // ready, since width - x is smaller than x there. The sine makes one full wave per
        // myWaveLength: with 40 and an amplitude of 10 the shift is 10 at distance 10 and -10 at
        // distance 30.
        for (int x = 0; x < width; ++x)
            shifts[size_t(x)] = 2 * x > width
                ? shifts[size_t(width - x)]
                : myAmplitude * std::sin(std::sqrt(squares[size_t(x)] + dy2) * 6.283185307 / myWaveLength);
        // All positions of the row before its samples, so that the sampling loop does nothing
        // else between its reads. A factor of 1 divides nothing, to the last bit.
        for (int x = 0; x < width; ++x) {
            // The same shift is added to x and y, so samples move along a diagonal and not away
            // from the centre.
            const double along = offsets[size_t(x)] + shifts[size_t(x)];
            const double across = shifts[size_t(x)] + dy;
            // Undoes the stretch to get back to image coordinates. The clamp meets the range that
            // sample requires; positions beyond an edge repeat the edge pixels.
            columns[size_t(x)] = std::clamp((ax == 1.0 ? along : along / ax) + cx, 0.0, width - 1.0);
            rows[size_t(x)] = std::clamp(cy + (ay == 1.0 ? across : across / ay), 0.0, height - 1.0);
        }
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = sample(pixels, columns[size_t(x)], rows[size_t(x)]);
        emit progress(label, QString(), y, height - 1);
        // Asked once per row, so a cancel takes effect after the row at hand.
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
