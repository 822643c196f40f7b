// pixmap() of the viewer's pixel cache at a grid size (220 x 166) for a 12 MP JPEG made
// from a test photo: served from a cached copy, derived from a cached 1864 x 1398 copy, and
// decoded from the file. Goal: decode / derive at least 10.
#include "bench/RVBenchTiming.h"
#include "bench/VDBenchViewer.h"
#include "viewer/photos/VDPixelMap.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString makeJpeg(const QTemporaryDir &theDir)
{
    const QString path = theDir.filePath(QStringLiteral("photo.jpg"));
    saveTwelveMegapixelJpeg(QStringLiteral(RV_BENCH_PHOTOS "/gps/DSCN0010.jpg"), path);
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    startViewerCaches();
    const QTemporaryDir dir;
    const QFileInfo file(makeJpeg(dir));
    const QSize grid = VDPixelMap::intToStandardSize(8);
    const QSize larger = VDPixelMap::intToStandardSize(1);

    VDPixelMap map;
    map.setPixmap(file);
    map.pixmap(grid);
    const double served = nanosecondsPerCall([&] { map.pixmap(grid); }, 10000);

    map.pixmap(larger);
    const qint64 derived = bestNanoseconds(
        20, [&] { map.clearCache(8); }, [&] { map.pixmap(grid); });
    const qint64 decoded = bestNanoseconds(
        5, [&] { map.setPixmap(file); }, [&] { map.pixmap(grid); });

    std::printf("served from the cache %.1f us, derived %.2f ms, decoded %.1f ms\n", served / 1000, derived / 1e6,
                decoded / 1e6);
    std::printf("decode / derive %.1f (goal >= 10), derive / served %.1f\n", double(decoded) / derived,
                derived / served);
    return 0;
}
