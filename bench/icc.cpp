// The colour converter's lookup tables. A 24 MP photo with an Adobe-RGB-like profile
// converted cold (a new table, every distinct colour through the CMM) against warm (the
// same profile again: one table read a pixel); and 100 small images whose two profiles
// alternate against 100 with one profile: each profile keeps its table, so alternating
// refills nothing. Then the resident memory the tables take: the 24 MP photo's colours in
// one table, and a picture that touches every block of a table converted with more
// profiles than are kept.
#include "bench/RVBenchPictures.h"
#include "bench/RVBenchTiming.h"
#include "imageloader/color/RVColorLookupTables.h"
#include "imageloader/color/RVColorProfileConverter.h"
#include "imageloader/tests/color/RVIccProfiles.h"
#include "testsupport/RVResidentMemory.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

qint64 residentKilobytes()
{
    return RVResidentMemory::statusKiB("VmRSS");
}

// One pixel in each block of a table (a cube of 16 x 16 x 16 colours).
QImage everyBlock()
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int i = 0; i < image.width() * image.height(); ++i)
        image.setPixel(i % image.width(), i / image.width(),
                       qRgb(((i >> 8) & 15) << 4, ((i >> 4) & 15) << 4, (i & 15) << 4));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    RVColorProfileConverter *converter = RVColorProfileConverter::instance();
    const QByteArray adobe = RVIccProfiles::adobeLike();
    const QByteArray wide = RVIccProfiles::wideGamut();
    const QImage photo = benchPicture(6000, 4000);
    QImage tiny(8, 8, QImage::Format_RGB32);
    tiny.fill(Qt::gray);
    bool converted = false;
    converter->convert(tiny, adobe, &converted);
    if (!converted) {
        std::fprintf(stderr, "nothing converted: the sRGB profile of the resources is missing\n");
        return 1;
    }

    // Cold: caching switched off and on, so that the timed conversion starts a new table.
    const double cold = bestNanoseconds(
                            3,
                            [&] {
                                converter->disableCaching();
                                converter->allowCaching();
                            },
                            [&] { converter->convert(photo, adobe); }) /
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
    std::printf("100 images of 0.3 MP: two profiles alternating / one %.1f (%.0f ms / %.0f ms), goal 1.0 (no "
                "refill): %s\n",
                two / one, two, one, two / one <= 1.2 ? "within" : "ABOVE");

    converter->disableCaching();
    converter->allowCaching();
    const qint64 before = residentKilobytes();
    converter->convert(photo, adobe);
    std::printf("table of the 24 MP photo's colours: %.1f MiB resident of %d MiB\n",
                (residentKilobytes() - before) / 1024.0, RVColorLookupTables::ourEntries * 4 / (1 << 20));

    converter->disableCaching();
    converter->allowCaching();
    const QImage pages = everyBlock();
    const qint64 start = residentKilobytes();
    const int profiles = RVColorLookupTables::ourMaximumTables + 2;
    for (int i = 0; i < profiles; ++i)
        converter->convert(
            pages, RVIccProfiles::rgbProfile({{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}}, 1.8 + 0.1 * i));
    const double grown = (residentKilobytes() - start) / 1024.0;
    const double bound = RVColorLookupTables::ourMaximumTables * 64.0;
    std::printf("every block of %d tables: %.0f MiB resident, bound %.0f MiB (%d tables kept): %s\n", profiles, grown,
                bound, RVColorLookupTables::ourMaximumTables, grown <= bound + 8 ? "within" : "ABOVE");
    return 0;
}
