// The water rings' pixels against the sample positions and bilinear mixes worked out here,
// pixel by pixel, on odd and tiny sizes, with and without alpha, over the parameters' ranges.
#include "imageprocessing/effects/distort/RVImageProcessorRipple.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Transparent white, the value of samples right of or below the picture and of mixes whose alpha
// comes to 0.
const QRgb OUTSIDE = 0x00FFFFFFu;

double mixed(double the00, double the10, double the01, double the11, double theFx, double theFy)
{
    const double top = the00 + (the10 - the00) * theFx;
    const double bottom = the01 + (the11 - the01) * theFx;
    return top + (bottom - top) * theFy;
}

// Expects 32-bit pixels and a position from 0 to the last column and row: int() rounds down only
// for positive values, and only the far edges are checked. At the last column theFx is 0, so the
// OUTSIDE neighbours there carry no weight.
QRgb referenceSample(const QImage &theImage, double theX, double theY)
{
    const int x0 = int(theX);
    const int y0 = int(theY);
    const double fx = theX - x0;
    const double fy = theY - y0;
    const auto at = [&](int theColumn, int theRow) {
        if (theColumn >= theImage.width() || theRow >= theImage.height())
            return OUTSIDE;
        return reinterpret_cast<const QRgb *>(theImage.constScanLine(theRow))[theColumn];
    };
    const QRgb p[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
    // Has to come before the mix: four equal pixels with alpha 0 keep their hidden colour here,
    // while the mix would turn them into OUTSIDE.
    if (p[0] == p[1] && p[0] == p[2] && p[0] == p[3])
        return p[0];
    // A position on a whole pixel takes that pixel as it is. A 1 x 1 picture always ends here or
    // above, since its only position is (0, 0).
    if (fx < 1.1920928955078125e-7 && fy < 1.1920928955078125e-7)
        return theImage.hasAlphaChannel() ? p[0] : p[0] | 0xFF000000u;
    const auto mix = [&](auto theChannel) {
        return mixed(theChannel(p[0]), theChannel(p[1]), theChannel(p[2]), theChannel(p[3]), fx, fy);
    };
    const auto red = [](QRgb thePixel) { return qRed(thePixel); };
    const auto green = [](QRgb thePixel) { return qGreen(thePixel); };
    const auto blue = [](QRgb thePixel) { return qBlue(thePixel); };
    const auto alpha = [](QRgb thePixel) { return qAlpha(thePixel); };
    const bool opaque = qAlpha(p[0]) == 255 && qAlpha(p[1]) == 255 && qAlpha(p[2]) == 255 && qAlpha(p[3]) == 255;
    if (theImage.hasAlphaChannel() && !opaque) {
        const int a = int(mix(alpha));
        // The mixed alpha is cut to a whole number, so a faint mix such as 0.6 also counts as
        // transparent. This also keeps the division below from dividing by 0.
        if (a == 0)
            return OUTSIDE;
        // Colours are weighted by alpha so that transparent neighbours do not bleed in. Halfway
        // between opaque red 200 and transparent white, alpha is 127 and the sum 25500, which
        // gives 200.
        const auto weighted = [&](auto theChannel) {
            const int sum = int(mix([&](QRgb thePixel) { return theChannel(thePixel) * qAlpha(thePixel); }));
            // The cut alpha can push the quotient past 255: for opaque red 255 in the same mix,
            // 32512 / 127 is 256.
            return std::min(sum / a, 255);
        };
        return qRgba(weighted(red), weighted(green), weighted(blue), a);
    }
    return qRgb(int(mix(red)) & 0xFF, int(mix(green)) & 0xFF, int(mix(blue)) & 0xFF);
}

/// The water rings with wave length and amplitude in percent of the longer side.
QImage referenceRipple(const QImage &theSource, int theWaveLength, int theAmplitude)
{
    const int w = theSource.width();
    const int h = theSource.height();
    const double longer = std::max(w, h) * 0.01;
    // Both lengths are cut to whole pixels. For a longer side of 101, 13 and 5 percent give a wave
    // of 13 and an amplitude of 5. The wave length is at least 1 because it divides below.
    const int amplitude = int(std::trunc(theAmplitude * longer));
    const int waveLength = std::max(1, int(std::trunc(theWaveLength * longer)));
    // Stretches the shorter side to the longer one, so the rings become ellipses that fit the
    // picture. At 37 x 101, 18.5 * 101 / 37 = 50.5, the same as cy.
    const double ax = w < h ? double(h) / w : 1.0;
    const double ay = h < w ? double(w) / h : 1.0;
    const double cx = 0.5 * w;
    const double cy = 0.5 * h;
    QImage result = theSource.copy();
    for (int y = 0; y < h; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double dx = (x - cx) * ax;
            const double dy = (y - cy) * ay;
            // One ring spans waveLength in the stretched space. The same shift is added to dx and
            // dy, so pixels move diagonally and not along the radius.
            const double shift = amplitude * std::sin(std::sqrt(dx * dx + dy * dy) * 6.283185307 / waveLength);
            // Undoes the stretch and keeps the position within the range that referenceSample()
            // needs.
            const double sx = std::clamp((dx + shift) / ax + cx, 0.0, w - 1.0);
            const double sy = std::clamp(cy + (shift + dy) / ay, 0.0, h - 1.0);
            row[x] = referenceSample(theSource, sx, sy);
        }
    }
    return result;
}

// Unsigned overflow wraps, so a fixed start value gives the same pictures in every run.
quint32 nextRandom(quint32 &theState)
{
    theState = theState * 1664525u + 1013904223u;
    return theState;
}

/// The pictures: steep opaque channels without alpha channel, alpha from transparent to
/// opaque with runs of 0 and 255, flat blocks whose neighbours are equal, and transparent
/// white beside opaque colours.
QList<QPair<const char *, QImage>> pictures(int theWidth, int theHeight)
{
    QImage steep(theWidth, theHeight, QImage::Format_RGB32);
    QImage alpha(theWidth, theHeight, QImage::Format_ARGB32);
    QImage blocks(theWidth, theHeight, QImage::Format_ARGB32);
    QImage stripes(theWidth, theHeight, QImage::Format_ARGB32);
    quint32 state = 99;
    for (int y = 0; y < theHeight; ++y) {
        for (int x = 0; x < theWidth; ++x) {
            steep.setPixel(x, y, qRgb((x * 53) % 256, (y * 31) % 256, ((x + 2 * y) * 17) % 256));
            const quint32 random = nextRandom(state);
            // Column 0 and multiples of 7 are transparent, even where 5 also divides them, as in
            // column 35.
            const int a = x % 7 == 0 ? 0 : x % 5 == 0 ? 255 : int(random >> 24);
            reinterpret_cast<QRgb *>(alpha.scanLine(y))[x] = (random & 0x00FFFFFFu) | QRgb(a) << 24;
            // Colour cells are 4 x 3 pixels and alpha changes every 6 rows, so both the
            // equal-neighbour shortcut and mixes across edges occur.
            blocks.setPixel(x, y, qRgba(60 * (x / 4 % 4), 80 * (y / 3 % 3), 200, y / 6 % 2 ? 255 : 120));
            stripes.setPixel(x, y, (x + y) % 3 ? OUTSIDE : qRgba(250, 3 * x % 256, 7 * y % 256, 255));
        }
    }
    // The order matters: ConvertedFormats takes the alpha picture by its index 1.
    return {{"steep", steep}, {"alpha", alpha}, {"blocks", blocks}, {"stripes", stripes}};
}

} // namespace

TEST(RVRipplePixelsTest, SizesPicturesAndParameters)
{
    const QSize sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {5, 3}, {3, 5}, {64, 64}, {100, 100}, {101, 37}, {37, 101}};
    const QPair<int, int> parameters[] = {{0, 1}, {1, 1}, {1, 100}, {3, 2}, {13, 5}, {50, 50}, {100, 100}, {100, 1}};
    for (const QSize size : sizes) {
        for (const auto &[name, source] : pictures(size.width(), size.height())) {
            for (const auto &[waveLength, amplitude] : parameters) {
                RVImageProcessorRipple ripple(source);
                ripple.setWaveParameters(waveLength, amplitude);
                const QImage result = ripple.result();
                const QImage expected = referenceRipple(source, waveLength, amplitude);
                // Format and size are settled first because the loop reads raw 32-bit pixels.
                // These must match exactly, without tolerance, including the top byte of pictures
                // without alpha.
                ASSERT_EQ(result.format(), source.format());
                ASSERT_EQ(result.size(), source.size());
                for (int y = 0; y < source.height(); ++y)
                    for (int x = 0; x < source.width(); ++x)
                        ASSERT_EQ(reinterpret_cast<const QRgb *>(result.constScanLine(y))[x],
                                  reinterpret_cast<const QRgb *>(expected.constScanLine(y))[x])
                            << name << " " << size.width() << "x" << size.height() << " at " << x << ", " << y
                            << " wave length " << waveLength << " amplitude " << amplitude;
            }
        }
    }
}

// Other formats are sampled as ARGB32.
TEST(RVRipplePixelsTest, ConvertedFormats)
{
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_ARGB32_Premultiplied}) {
        // The reference starts from the converted picture, since the conversion itself loses alpha
        // or colour precision. At 41 x 29 the wave length is 8 and the amplitude 3.
        const QImage source = pictures(41, 29).at(1).second.convertToFormat(format);
        RVImageProcessorRipple ripple(source);
        ripple.setWaveParameters(20, 9);
        EXPECT_EQ(ripple.result(), referenceRipple(source.convertToFormat(QImage::Format_ARGB32), 20, 9)) << format;
    }
}
