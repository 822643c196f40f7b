// The colour converter's lookup table. A 24 MP photo with an Adobe-RGB-like profile
// converted cold (the table refilled, every distinct colour through the CMM) against warm
// (the same profile again: one table read a pixel); and 100 small images whose two
// profiles alternate against 100 with one profile: each change of profile costs a refill
// of the 64 MiB table.
#include "bench/RVBenchPictures.h"
#include "bench/RVBenchTiming.h"
#include "imageloader/color/RVColorProfileConverter.h"
#include "imageloader/tests/color/RVIccProfiles.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    RVColorProfileConverter *converter = RVColorProfileConverter::instance();
    const QByteArray adobe = RVIccProfiles::adobeLike();
    const QByteArray wide = RVIccProfiles::wideGamut();
    const QImage photo = benchPicture(6000, 4000);
    QImage tiny(8, 8, QImage::Format_RGB32);
    tiny.fill(Qt::gray);

    // Cold: the other profile first, so that the timed conversion refills the table.
    const double cold = bestNanoseconds(
                            3, [&] { converter->convert(tiny, wide); }, [&] { converter->convert(photo, adobe); }) /
        1e6;
    const double warm = bestNanoseconds(3, [&] { converter->convert(photo, adobe); }) / 1e6;
    std::printf("24 MP: cold / warm %.1f (%.0f ms / %.0f ms)\n", cold / warm, cold, warm);

    const QImage small = benchPicture(640, 480);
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
