/*
 * Tints a photo by replacing the hue of each pixel and mixing the result with the old channels.
 * The hue and the saturation factor live in the parameter container, written by setHSVParameters()
 * and read once at the start of result(). That method replaces the costly HSV and blending
 * arithmetic with three lookup tables, so its pixel loop needs integer work only.
 * hsvCorrectPixel() takes the direct way for one pixel; both share tinted() and blended(), so a
 * change there reaches both.
 */
#include "imageprocessing/effects/tone/RVImageProcessorTintImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/tone/RVImageProcessorTint.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/framework/RVProgressSignalizer.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <vector>

RVImageProcessorTintImpl::RVImageProcessorTintImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Einfärben"))
{
    // Both start at 0, below their ranges: the photo stays as it is until a value is chosen.
    const int row = parameters().nextFreeRow();
    addParameter(
        RVEffectImageTools::intParameter(RVImageProcessorTint::ourSaturationParameter, tr("Farbfilter"), 0, 1, 100),
        row, 0);
    addParameter(RVEffectImageTools::intParameter(RVImageProcessorTint::ourHueParameter, tr("Farbton"), 0, 1, 359),
                 row + 1, 0);
}

RVImageProcessorTintImpl::~RVImageProcessorTintImpl() = default;

void RVImageProcessorTintImpl::setHSVParameters(double theHue, double theSaturationFactor)
{
    // Both parameters are whole numbers, so fractions are dropped: a hue of 210.7 is stored as
    // 210, and a factor of 0.255 as 25 percent, which saturation() returns as 0.25.
    parameters().setValue(RVImageProcessorTint::ourHueParameter, RVMath::truncateToInt(theHue));
    parameters().setValue(RVImageProcessorTint::ourSaturationParameter,
                          RVMath::truncateToInt(theSaturationFactor * 100));
}

double RVImageProcessorTintImpl::hue() const
{
    return parameterContainer().value(RVImageProcessorTint::ourHueParameter).toInt();
}

double RVImageProcessorTintImpl::saturation() const
{
    return parameterContainer().value(RVImageProcessorTint::ourSaturationParameter).toInt() / 100.0;
}

int RVImageProcessorTintImpl::normalizeRGB(int theValue)
{
    return std::clamp(theValue, 0, 255);
}

// Only the saturation and value of the pixel are used; its own hue is read because getHsv()
// delivers all three, and is then dropped. A grey has saturation 0, so its tinted colour equals
// the pixel and blending changes nothing.
QRgb RVImageProcessorTintImpl::hsvCorrectPixel(const unsigned int *thePixel, const double &theHue,
                                               const double &theSaturationFactor) const
{
    const QRgb pixel = *thePixel;
    int hue = 0;
    int saturation = 0;
    int value = 0;
    QColor::fromRgb(pixel).getHsv(&hue, &saturation, &value);
    const QRgb colour = tinted(wrappedHue(theHue), saturation, value);
    return qRgba(blended(qRed(pixel), qRed(colour), theSaturationFactor),
                 blended(qGreen(pixel), qGreen(colour), theSaturationFactor),
                 blended(qBlue(pixel), qBlue(colour), theSaturationFactor), qAlpha(pixel));
}

int RVImageProcessorTintImpl::wrappedHue(double theHue)
{
    // QColor takes hues of 0 to 359 only and warns at every other.
    const int wrapped = RVMath::truncateToInt(theHue) % 360;
    // The remainder keeps the sign of the dividend in C++: -30 % 360 is -30 and becomes 330, while
    // 725 gives 5 directly.
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

QRgb RVImageProcessorTintImpl::tinted(int theHue, int theSaturation, int theValue)
{
    return QColor::fromHsv(theHue, theSaturation, theValue, 255).rgb();
}

// Moving 200 towards 101 by 0.5 gives 150.5 and, truncated, 150. A factor of 0 returns theOld
// exactly, which is how a saturation of 0 keeps the photo.
int RVImageProcessorTintImpl::blended(int theOld, int theNew, double theSaturationFactor)
{
    // Clamped in double: a large factor would leave the int range before normalizeRGB.
    return normalizeRGB(
        RVMath::truncateToInt(std::clamp(theOld + (theNew - theOld) * theSaturationFactor, -1.0, 256.0)));
}

QImage RVImageProcessorTintImpl::result()
{
    // Each way out of this method has to undo this connection, the cancelled one included.
    connectProgressSignalizer();
    const QImage source = RVEffectImageTools::to32Bit(sourceImage());
    QImage image(source.size(), source.format());
    const int height = image.height();
    const int width = image.width();
    // Hue and factor are fixed for the whole run, because the colours and blends tables below are
    // valid for one pair of them only.
    const int hue = wrappedHue(this->hue());
    const double factor = saturation();
    const std::array<quint16, 65536> &hsv = saturationsAndValues();
    // The tinted colour of each saturation and value, made by QColor when first met; 0 (no
    // alpha) is not yet made.
    std::vector<QRgb> colours(65536, 0u);
    // Each channel's blend, by its old value * 256 + the tinted colour's.
    std::vector<uchar> blends(65536);
    // Covers each pair of byte values, so the three blends of a pixel become lookups instead of
    // floating-point work.
    for (int old = 0; old < 256; ++old)
        for (int tint = 0; tint < 256; ++tint)
            blends[size_t(old << 8 | tint)] = uchar(blended(old, tint, factor));
    for (int y = 0; y < height; ++y) {
        if (y % 10 == 0) {
            progressSignalizer()->setProgress(y, height - 1);
            // A cancel leaves before finished is emitted and discards the rows made so far.
            if (resetCancel()) {
                disconnectProgressSignalizer();
                return sourceImage();
            }
        }
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = in[x];
            const int r = qRed(pixel);
            const int g = qGreen(pixel);
            const int b = qBlue(pixel);
            const int largest = std::max({r, g, b});
            const int smallest = std::min({r, g, b});
            // A pixel (200, 100, 50) looks at entry 200 * 256 + 50 = 51250 and finds saturation
            // 191 and value 200.
            const quint16 saturationAndValue = hsv[size_t(largest << 8 | smallest)];
            // A reference, so that the assignment below fills the cache for later pixels with the
            // same saturation and value.
            QRgb &colour = colours[saturationAndValue];
            // tinted() returns opaque colours, so even black is stored as non-zero and is not
            // computed again.
            if (colour == 0u)
                colour = tinted(hue, saturationAndValue & 0xFF, saturationAndValue >> 8);
            out[x] = qRgba(blends[size_t(r << 8 | qRed(colour))], blends[size_t(g << 8 | qGreen(colour))],
                           blends[size_t(b << 8 | qBlue(colour))], qAlpha(pixel));
        }
    }
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

// Built on the first call and then shared by all instances; it depends on neither the hue nor the
// factor, so it never has to be rebuilt.
const std::array<quint16, 65536> &RVImageProcessorTintImpl::saturationsAndValues()
{
    // QColor's HSV saturation and value depend on the largest and the smallest channel
    // alone: one entry per pair, the saturation in the low byte and the value in the high
    // one, indexed by largest * 256 + smallest.
    static const std::array<quint16, 65536> table = [] {
        std::array<quint16, 65536> pairs {};
        for (int largest = 0; largest < 256; ++largest) {
            // Pairs with smallest above largest cannot occur in a pixel; their entries stay 0 and
            // are not looked up.
            for (int smallest = 0; smallest <= largest; ++smallest) {
                int hue = 0;
                int saturation = 0;
                int value = 0;
                QColor(largest, smallest, smallest).getHsv(&hue, &saturation, &value);
                pairs[size_t(largest << 8 | smallest)] = quint16(value << 8 | saturation);
            }
        }
        return pairs;
    }();
    return table;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorTintImpl::previewProcessor(const QImage &theSource) const
{
    // The new processor starts with both parameters at 0; the current values are not handed over
    // here.
    return std::make_unique<RVImageProcessorTint>(theSource);
}

bool RVImageProcessorTintImpl::rangeBoundsOnlyEditor(const QString &theName) const
{
    return theName == RVImageProcessorTint::ourHueParameter;
}
