#include "templates/model/RVMultiColorConfig.h"

#include <QColor>

#include <array>
#include <memory>
#include <vector>

namespace {

const int ANY_HUE = -3;
const int HUE_STEP = 30;
const int HUE_COUNT = 12;
const int FADING_COUNT = 3;
const int FULL_CIRCLE = 360;
/// A shift this far leaves no saturation in 8 bits.
const int MAX_FADING = 8;
const int LEVELS = 256;

const QString HUE = QStringLiteral("hue");
const QString FADING = QStringLiteral("fading");
const QString UNSET = QStringLiteral("-1");

/*
 * The HSV saturation of every (largest, smallest) channel pair, as QColor computes it:
 * saturation depends on nothing else, so a picture needs no QColor per pixel.
 */
class SaturationTable
{
public:
    SaturationTable()
    {
        for (int max = 0; max < LEVELS; ++max)
            for (int min = 0; min <= max; ++min)
                mySaturation[max * LEVELS + min] = quint8(QColor(max, min, min).hsvSaturation());
    }

    int saturation(int theMax, int theMin) const { return mySaturation[theMax * LEVELS + theMin]; }

private:
    std::array<quint8, LEVELS * LEVELS> mySaturation {};
};

const SaturationTable &saturationTable()
{
    static const SaturationTable theTable;
    return theTable;
}

} // namespace

RVMultiColorConfig::RVMultiColorConfig(int theHue, int theFading)
    : myHue(theHue)
    , myFading(theFading)
{
}

RVMultiColorConfig::RVMultiColorConfig(const QDomElement &theElement)
    : myHue(theElement.attribute(HUE, UNSET).toInt())
    , myFading(theElement.attribute(FADING, UNSET).toInt())
{
}

void RVMultiColorConfig::toXML(QDomElement &theElement) const
{
    theElement.setAttribute(HUE, QString::number(myHue));
    theElement.setAttribute(FADING, QString::number(myFading));
}

RVMultiColorConfig RVMultiColorConfig::anyMultiColorConfig()
{
    return RVMultiColorConfig(ANY_HUE, ANY_HUE);
}

bool RVMultiColorConfig::isAnyMultiColorConfig() const
{
    return myHue == ANY_HUE;
}

bool RVMultiColorConfig::operator==(const RVMultiColorConfig &theOther) const
{
    return myHue == theOther.myHue && myFading == theOther.myFading;
}

bool RVMultiColorConfig::isCompatibleTo(const RVMultiColorConfig &theOther) const
{
    if (theOther.isAnyMultiColorConfig())
        return isValid();
    if (isValid())
        return *this == theOther;
    return !theOther.isValid();
}

QImage RVMultiColorConfig::convertImage(const QImage &theImage) const
{
    // Files and XML may carry any number: only a valid variant recolours, the shift stays
    // below the width of a saturation and the hue on the circle.
    if (!isValid() || theImage.isNull())
        return theImage;
    const QImage::Format format = theImage.format();
    const bool keepsFormat = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
        format == QImage::Format_ARGB32_Premultiplied;
    QImage result = keepsFormat ? theImage.copy() : theImage.convertToFormat(QImage::Format_ARGB32);
    if (result.isNull())
        return theImage;

    const SaturationTable &saturations = saturationTable();
    const int shift = qMin(myFading, MAX_FADING);
    const int hue = myHue % FULL_CIRCLE;
    // The result of one (value, faded saturation) pair, made through QColor on first use;
    // 0 marks an empty entry, since every result is opaque.
    std::vector<QRgb> results(LEVELS * LEVELS, 0);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            const int red = qRed(pixel);
            const int green = qGreen(pixel);
            const int blue = qBlue(pixel);
            const int max = qMax(red, qMax(green, blue));
            const int min = qMin(red, qMin(green, blue));
            const int saturation = shift >= MAX_FADING ? 0 : saturations.saturation(max, min) >> shift;
            QRgb &recoloured = results[max * LEVELS + saturation];
            if (recoloured == 0)
                recoloured = QColor::fromHsv(hue, saturation, max).rgb();
            line[x] = recoloured;
        }
    }
    return result;
}

QList<RVMultiColorConfig> RVMultiColorConfig::allConfigurations()
{
    // Made once, never freed: callers on any thread share it until the process ends.
    static const QList<RVMultiColorConfig> *const theCatalogue = [] {
        auto *catalogue = new QList<RVMultiColorConfig>;
        for (int hue = 0; hue < HUE_COUNT; ++hue)
            for (int fading = 0; fading < FADING_COUNT; ++fading)
                catalogue->append(RVMultiColorConfig(hue * HUE_STEP, fading));
        return catalogue;
    }();
    return *theCatalogue;
}
