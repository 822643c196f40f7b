/*
 * Recolours images to a pair of hue and fading and lists the pairs on offer. A pair with a
 * negative part is no variant: convertImage() then returns its input, and isCompatibleTo() accepts
 * just other invalid pairs, whatever their numbers.
 */
#include "templates/registry/RVMultiColorConfig.h"

#include <QColor>

#include <mutex>

namespace {
const int HUE_STEP = 30;
const int HUE_COUNT = 12;
const int FADING_COUNT = 3;
/// How much of the way to white one fading step goes.
const double FADING_SHARE = 0.25;
} // namespace

RVMultiColorConfig::RVMultiColorConfig(int theHue, int theFading)
    : myHue(theHue)
    , myFading(theFading)
{
}

bool RVMultiColorConfig::operator==(const RVMultiColorConfig &theOther) const
{
    return myHue == theOther.myHue && myFading == theOther.myFading;
}

bool RVMultiColorConfig::isCompatibleTo(const RVMultiColorConfig &theOther) const
{
    return isValid() == theOther.isValid() && (!isValid() || *this == theOther);
}

QImage RVMultiColorConfig::convertImage(const QImage &theImage) const
{
    if (!isValid() || theImage.isNull())
        return theImage;
    // ARGB32 gives four bytes a pixel with the colour not multiplied by alpha, which the QRgb
    // access below relies on.
    QImage result = theImage.convertToFormat(QImage::Format_ARGB32);
    const double fade = qMin(1.0, myFading * FADING_SHARE);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            QColor colour = QColor::fromRgba(line[x]);
            // Lightness 100 at fading 1 becomes 100 + round(155 * 0.25) = 139, and white stays
            // 255. Saturation is kept, so greys stay grey.
            const int lightness = colour.lightness() + qRound((255 - colour.lightness()) * fade);
            colour.setHsl(myHue % 360, colour.hslSaturation(), lightness, colour.alpha());
            line[x] = colour.rgba();
        }
    }
    return result;
}

QList<RVMultiColorConfig> RVMultiColorConfig::allConfigurations()
{
    static std::mutex theMutex;
    static QList<RVMultiColorConfig> theConfigurations;
    // Guards the filling on first call; callers get their own copy.
    const std::lock_guard<std::mutex> lock(theMutex);
    if (theConfigurations.isEmpty()) {
        for (int hue = 0; hue < HUE_COUNT; ++hue)
            for (int fading = 0; fading < FADING_COUNT; ++fading)
                theConfigurations.append(RVMultiColorConfig(hue * HUE_STEP, fading));
    }
    return theConfigurations;
}
