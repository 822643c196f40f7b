#include "imageprocessing/effects/tone/RVImageProcessorTintImpl.h"

#include "core/geometry/RVMath.h"
#include "imageprocessing/effects/tone/RVImageProcessorTint.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessing/framework/RVProgressSignalizer.h"

#include <QColor>

#include <algorithm>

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

QRgb RVImageProcessorTintImpl::hsvCorrectPixel(const unsigned int *thePixel, const double &theHue,
                                               const double &theSaturationFactor) const
{
    const QRgb pixel = *thePixel;
    QColor colour = QColor::fromRgb(pixel);
    int hue = 0;
    int saturation = 0;
    int value = 0;
    colour.getHsv(&hue, &saturation, &value);
    // QColor takes hues of 0 to 359 only and warns at every other.
    const int wrapped = RVMath::truncateToInt(theHue) % 360;
    colour.setHsv(wrapped < 0 ? wrapped + 360 : wrapped, saturation, value, 255);
    // Clamped in double: a large factor would leave the int range before normalizeRGB.
    const auto channel = [&](int theOld, int theNew) {
        return normalizeRGB(
            RVMath::truncateToInt(std::clamp(theOld + (theNew - theOld) * theSaturationFactor, -1.0, 256.0)));
    };
    return qRgba(channel(qRed(pixel), colour.red()), channel(qGreen(pixel), colour.green()),
                 channel(qBlue(pixel), colour.blue()), qAlpha(pixel));
}

QImage RVImageProcessorTintImpl::result()
{
    connectProgressSignalizer();
    const QImage source = RVEffectImageTools::to32Bit(sourceImage());
    QImage image(source.size(), source.format());
    const int height = image.height();
    const int width = image.width();
    const double hue = this->hue();
    const double factor = saturation();
    for (int y = 0; y < height; ++y) {
        if (y % 10 == 0) {
            progressSignalizer()->setProgress(y, height - 1);
            // A QColor round trip per pixel takes seconds on large photos: a cancel ends it here.
            if (resetCancel()) {
                disconnectProgressSignalizer();
                return sourceImage();
            }
        }
        const unsigned int *in = reinterpret_cast<const unsigned int *>(source.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = hsvCorrectPixel(in + x, hue, factor);
    }
    disconnectProgressSignalizer();
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorTintImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorTint>(theSource);
}

bool RVImageProcessorTintImpl::rangeBoundsOnlyEditor(const QString &theName) const
{
    return theName == RVImageProcessorTint::ourHueParameter;
}
