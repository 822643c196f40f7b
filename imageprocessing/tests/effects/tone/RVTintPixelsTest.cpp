// The tint's pixels against the round trip through QColor's HSV model worked out here, one
// pixel at a time: over every 24-bit colour, and over a dense sample of colours for hues and
// strengths up to and beyond their ranges.
#include "imageprocessing/effects/tone/RVImageProcessorTint.h"

#include <QColor>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

/// One pixel as the tint gives it: QColor's hue, saturation and value, the hue replaced,
/// each channel blended in double and truncated, the alpha kept.
QRgb referenceTint(QRgb thePixel, int theHue, double theFactor)
{
    int hue = 0;
    int saturation = 0;
    int value = 0;
    QColor::fromRgb(thePixel).getHsv(&hue, &saturation, &value);
    const int wrapped = ((theHue % 360) + 360) % 360;
    const QColor tinted = QColor::fromHsv(wrapped, saturation, value, 255);
    const auto blend = [theFactor](int theOld, int theNew) {
        const double mixed = std::clamp(theOld + (theNew - theOld) * theFactor, -1.0, 256.0);
        return std::clamp(int(std::trunc(mixed)), 0, 255);
    };
    return qRgba(blend(qRed(thePixel), tinted.red()), blend(qGreen(thePixel), tinted.green()),
                 blend(qBlue(thePixel), tinted.blue()), qAlpha(thePixel));
}

/// The tint of theSource with theHue and theFactor, and the values it ran with (the factor
/// in whole percent, within its range).
struct Tinted
{
    QImage image;
    int hue;
    double factor;
};

Tinted tint(const QImage &theSource, double theHue, double theFactor)
{
    RVImageProcessorTint tint(theSource);
    tint.setHSVParameters(theHue, theFactor);
    const QImage image = tint.result();
    const int hue = tint.parameterContainer().value(RVImageProcessorTint::ourHueParameter).toInt();
    const int percent = tint.parameterContainer().value(RVImageProcessorTint::ourSaturationParameter).toInt();
    return {image, hue, percent / 100.0};
}

/// The first pixel that differs from the reference, as a message; empty when none does.
std::string firstDifference(const QImage &theSource, const Tinted &theResult)
{
    if (theResult.image.size() != theSource.size() || theResult.image.format() != theSource.format())
        return "size or format differs";
    for (int y = 0; y < theSource.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(theSource.constScanLine(y));
        const QRgb *out = reinterpret_cast<const QRgb *>(theResult.image.constScanLine(y));
        for (int x = 0; x < theSource.width(); ++x) {
            const QRgb expected = referenceTint(in[x], theResult.hue, theResult.factor);
            if (out[x] != expected)
                return QStringLiteral("pixel %1 (%2, %3): %4 instead of %5")
                    .arg(in[x], 8, 16, QLatin1Char('0'))
                    .arg(x)
                    .arg(y)
                    .arg(out[x], 8, 16, QLatin1Char('0'))
                    .arg(expected, 8, 16, QLatin1Char('0'))
                    .toStdString();
        }
    }
    return {};
}

/// Every 24-bit colour once, with an alpha that changes from pixel to pixel.
QImage everyColour()
{
    QImage image(4096, 4096, QImage::Format_ARGB32);
    for (int y = 0; y < 4096; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < 4096; ++x) {
            const QRgb colour = QRgb(y) << 12 | QRgb(x);
            row[x] = colour | (((colour * 2654435761u) >> 24) << 24);
        }
    }
    return image;
}

/// 64 levels of each channel from 0 to 255, in theFormat, on an odd width.
QImage colourSample(QImage::Format theFormat)
{
    QImage image(4099, 64, theFormat);
    image.fill(0u);
    for (int i = 0; i < 64 * 64 * 64; ++i) {
        const int r = (i / 4096) * 255 / 63;
        const int g = (i / 64 % 64) * 255 / 63;
        const int b = (i % 64) * 255 / 63;
        image.setPixel(i % 4099, i / 4099, qRgba(r, g, b, (i * 37) % 256));
    }
    return image;
}

} // namespace

TEST(RVTintPixelsTest, EveryColourAsQColorTintsIt)
{
    const QImage source = everyColour();
    for (const auto &[hue, factor] : {std::pair {200.0, 0.6}, std::pair {1.0, 1.0}})
        EXPECT_EQ(firstDifference(source, tint(source, hue, factor)), "") << hue << " / " << factor;
}

TEST(RVTintPixelsTest, HuesAndStrengthsAtAndBeyondTheirRanges)
{
    const struct
    {
        double hue;
        double factor;
    } table[] = {
        {0, 0},  {0, 1},      {359, 1},   {360, 0.5}, {59, 0.01}, {60, 0.99}, {120, 0.37}, {299, 0.5},  {600, 0.8},
        {-1, 1}, {-725, 0.3}, {180, 1.5}, {45, 100},  {90, -0.5}, {300, -3},  {30, 0.29},  {1e6, 0.57}, {250, 2e6},
    };
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32}) {
        const QImage source = colourSample(format);
        for (const auto &row : table)
            EXPECT_EQ(firstDifference(source, tint(source, row.hue, row.factor)), "")
                << row.hue << " / " << row.factor << " format " << format;
    }
}

// Images without pixels, of one row or column, and of other formats, which are read as ARGB32.
TEST(RVTintPixelsTest, SmallAndConvertedImages)
{
    EXPECT_TRUE(tint(QImage(), 100, 1).image.isNull());
    for (const QSize size : {QSize(1, 1), QSize(1, 7), QSize(9, 1), QSize(3, 2)}) {
        QImage source(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                source.setPixel(x, y, qRgba(40 * x + 10, 200 - 25 * y, 90, 30 * (x + y)));
        EXPECT_EQ(firstDifference(source, tint(source, 33, 0.7)), "") << size.width() << "x" << size.height();
    }
    const QImage rgb = colourSample(QImage::Format_RGB888);
    const Tinted converted = tint(rgb, 140, 0.9);
    EXPECT_EQ(converted.image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(firstDifference(rgb.convertToFormat(QImage::Format_ARGB32), converted), "");
}
