// The colour converter's lookup table. A 24 MP photo with an Adobe-RGB-like profile
// converted cold (the table refilled, every distinct colour through the CMM) against warm
// (the same profile again: one table read a pixel); and 100 small images whose two
// profiles alternate against 100 with one profile: each change of profile costs a refill
// of the 64 MiB table.
#include "RVBenchTiming.h"
#include "RVColorProfileConverter.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <lcms2.h>

namespace {

QByteArray rgbProfile(const cmsCIExyYTRIPLE &thePrimaries, double theGamma)
{
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    cmsToneCurve *curve = cmsBuildGamma(nullptr, theGamma);
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &thePrimaries, curves);
    cmsFreeToneCurve(curve);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray data(int(size), '\0');
    cmsSaveProfileToMem(profile, data.data(), &size);
    cmsCloseProfile(profile);
    return data;
}

// Smooth light and shade with grain: many distinct colours, as in a photo.
QImage picture(int theWidth, int theHeight)
{
    QImage image(theWidth, theHeight, QImage::Format_RGB32);
    quint32 grain = 12345;
    for (int y = 0; y < theHeight; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < theWidth; ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = int((grain >> 16) & 7) - 4;
            row[x] = qRgb(qBound(0, x * 255 / theWidth + noise, 255), qBound(0, y * 255 / theHeight + noise, 255),
                          qBound(0, 128 + ((x / 40 + y / 40) % 2) * 60 + noise, 255));
        }
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    RVColorProfileConverter *converter = RVColorProfileConverter::instance();
    const QByteArray adobe = rgbProfile({{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}}, 2.19921875);
    const QByteArray wide = rgbProfile({{0.7347, 0.2653, 1}, {0.1152, 0.8264, 1}, {0.1566, 0.0177, 1}}, 1.8);
    const QImage photo = picture(6000, 4000);
    const QImage tiny(8, 8, QImage::Format_RGB32);

    // Cold: the other profile first, so that the timed conversion refills the table.
    const double cold = bestNanoseconds(
                            3, [&] { converter->convert(tiny, wide); }, [&] { converter->convert(photo, adobe); }) /
        1e6;
    const double warm = bestNanoseconds(3, [&] { converter->convert(photo, adobe); }) / 1e6;
    std::printf("24 MP: cold / warm %.1f (%.0f ms / %.0f ms)\n", cold / warm, cold, warm);

    const QImage small = picture(640, 480);
    const auto hundred = [&](bool theAlternate) {
        return bestNanoseconds(3,
                               [&] {
                                   for (int i = 0; i < 100; ++i)
                                       converter->convert(small, theAlternate && i % 2 ? wide : adobe);
                               }) /
            1e6;
    };
    const double one = hundred(false);
    const double two = hundred(true);
    std::printf("100 images of 0.3 MP: two profiles alternating / one %.1f (%.0f ms / %.0f ms)\n", two / one, two, one);
    return 0;
}
