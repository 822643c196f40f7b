// pixmap() of the viewer's pixel cache at a grid size (220 x 166) for a 12 MP JPEG made
// from a test photo: served from a cached copy, derived from a cached 1864 x 1398 copy, and
// decoded from the file. Goal: decode / derive at least 10.
#include "RVBenchPictures.h"
#include "RVBenchTiming.h"
#include "VDPhotoToolConfig.h"
#include "VDPixelMap.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A test photo enlarged to 12 MP, with the grain of the bench pictures over it so that it
// compresses like a photo of that size.
QString makeJpeg(const QTemporaryDir &theDir)
{
    QImage image = QImage(QStringLiteral(RV_BENCH_PHOTOS "/gps/DSCN0010.jpg"))
                       .convertToFormat(QImage::Format_RGB32)
                       .scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&image);
    painter.setOpacity(0.25);
    painter.drawImage(0, 0, benchPicture(4000, 3000));
    painter.end();
    const QString path = theDir.filePath(QStringLiteral("photo.jpg"));
    image.save(path, "jpg", 90);
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    VDPixelMap::globalStandardSizes = {QSize(0, 0),     QSize(1864, 1398), QSize(925, 694), QSize(612, 459),
                                       QSize(455, 342), QSize(361, 272),   QSize(299, 225), QSize(254, 191),
                                       QSize(220, 166), QSize(173, 131),   QSize(142, 107), QSize(111, 84)};
    VDPixelMap::startTime.start();
    VDPhotoToolConfig::instance();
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
