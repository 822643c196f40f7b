// 160 px thumbnails of a folder of large JPEGs through RVImageLoader::drawable, against
// libvips' vips_thumbnail in the same run (one thread, operation cache off, so both sides
// do the same single-threaded work), with libjpeg-turbo's 1/8 DCT-scaled decode as the
// floor. The folder is 20 JPEGs of 24 MP made at start from the test photos scaled up with
// grain (quality 90), or the JPEGs of the folder that --photos=<folder> names (Google
// Benchmark's own flags are taken as well, so scripts/bench may pass them). The same run
// once more with 160 x 120 EXIF thumbnails in the files: the loader's shortcut.
// Goal: loader / vips <= 1.0 on the decode path.
#include "bench/RVBenchTiming.h"
#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/metadata/RVMetaData.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <jpeglib.h>
#include <vips/vips.h>

namespace {

// A test photo scaled up to 6000 x 4000 with a little grain, so that it compresses like a
// photo of that size rather than like a smooth enlargement.
QImage enlarged(const QImage &thePhoto, quint32 theSeed)
{
    QImage image = thePhoto.convertToFormat(QImage::Format_RGB32)
                       .scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    quint32 grain = theSeed;
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = int((grain >> 16) & 7) - 4;
            const QRgb pixel = row[x];
            row[x] = qRgb(qBound(0, qRed(pixel) + noise, 255), qBound(0, qGreen(pixel) + noise, 255),
                          qBound(0, qBlue(pixel) + noise, 255));
        }
    }
    return image;
}

QStringList makeFolder(const QString &theFolder)
{
    const QDir photos(QStringLiteral(RV_BENCH_PHOTOS));
    QStringList sources;
    for (const QString &folder : {QStringLiteral("."), QStringLiteral("gps"), QStringLiteral("orientation")}) {
        for (const QString &name : QDir(photos.filePath(folder)).entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
            if (name != QLatin1String("corrupted.jpg"))
                sources.append(photos.filePath(folder + QLatin1Char('/') + name));
        }
    }
    QStringList files;
    for (int i = 0; i < 20 && !sources.isEmpty(); ++i) {
        const QString path = theFolder + QStringLiteral("/large%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        QImageWriter writer(path, "jpg");
        writer.setQuality(90);
        writer.write(enlarged(QImage(sources.at(i % sources.size())), quint32(i + 1)));
        files.append(path);
    }
    return files;
}

// The same files with a 160 x 120 EXIF thumbnail each, the picture fitted in with black
// bars as cameras store it.
QStringList withThumbnails(const QStringList &theFiles, const QString &theFolder)
{
    QStringList files;
    for (const QString &file : theFiles) {
        const QString path = theFolder + QLatin1Char('/') + QFileInfo(file).fileName();
        QFile::copy(file, path);
        RVMetaData metaData {QFileInfo(path)};
        QImage thumbnail(160, 120, QImage::Format_RGB32);
        thumbnail.fill(Qt::black);
        const QImage picture = QImage(file).scaled(160, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter(&thumbnail).drawImage((160 - picture.width()) / 2, (120 - picture.height()) / 2, picture);
        metaData.setThumbnail(thumbnail);
        metaData.save(QFileInfo(path));
        files.append(path);
    }
    return files;
}

void loader(const QStringList &theFiles)
{
    // Each pass reads the metadata again, as vips reads every file again.
    RVImageLoader::clearMetaDataCache();
    for (const QString &file : theFiles) {
        const RVDrawable drawable =
            RVImageLoader::instance()->drawable(RVMediaDescriptor(QFileInfo(file), {}, 0), QSize(160, 160));
        if (drawable.isNull())
            std::fprintf(stderr, "loader failed on %s\n", qPrintable(file));
    }
}

void vips(const QStringList &theFiles)
{
    for (const QString &file : theFiles) {
        VipsImage *thumbnail = nullptr;
        if (vips_thumbnail(QFile::encodeName(file).constData(), &thumbnail, 160, "height", 160, nullptr) != 0) {
            std::fprintf(stderr, "vips failed on %s\n", qPrintable(file));
            continue;
        }
        size_t size = 0;
        g_free(vips_image_write_to_memory(thumbnail, &size));
        g_object_unref(thumbnail);
    }
}

void floor(const QStringList &theFiles)
{
    for (const QString &file : theFiles) {
        QFile input(file);
        input.open(QIODevice::ReadOnly);
        const QByteArray data = input.readAll();
        jpeg_decompress_struct decompress;
        jpeg_error_mgr errors;
        decompress.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&decompress);
        jpeg_mem_src(&decompress, reinterpret_cast<const unsigned char *>(data.constData()), data.size());
        jpeg_read_header(&decompress, TRUE);
        decompress.scale_denom = 8;
        jpeg_start_decompress(&decompress);
        std::vector<unsigned char> row(size_t(decompress.output_width) * decompress.output_components);
        JSAMPROW rows[1] = {row.data()};
        while (decompress.output_scanline < decompress.output_height)
            jpeg_read_scanlines(&decompress, rows, 1);
        jpeg_finish_decompress(&decompress);
        jpeg_destroy_decompress(&decompress);
    }
}

double bestMilliseconds(void (*theWork)(const QStringList &), const QStringList &theFiles)
{
    return bestNanoseconds(3, [&] { theWork(theFiles); }) / 1e6;
}

void report(const char *theTitle, const QStringList &theFiles)
{
    const double ours = bestMilliseconds(loader, theFiles);
    const double theirs = bestMilliseconds(vips, theFiles);
    const double least = bestMilliseconds(floor, theFiles);
    const double count = theFiles.size();
    std::printf("%s: loader / vips %.2f, loader / floor %.2f (per file: loader %.1f ms, vips %.1f ms, floor %.1f ms)\n",
                theTitle, ours / theirs, ours / least, ours / count, theirs / count, least / count);
}

const char PHOTOS_FLAG[] = "--photos=";

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    QString photos;
    for (int i = 1; i < argc; ++i) {
        if (qstrncmp(argv[i], PHOTOS_FLAG, qstrlen(PHOTOS_FLAG)) != 0) {
            std::fprintf(stderr, "unknown argument %s; usage: %s [Google Benchmark flags] [%s<folder of JPEGs>]\n",
                         argv[i], argv[0], PHOTOS_FLAG);
            return 2;
        }
        photos = QString::fromLocal8Bit(argv[i] + qstrlen(PHOTOS_FLAG));
    }
    if (VIPS_INIT(argv[0]) != 0)
        return 1;
    vips_concurrency_set(1);
    vips_cache_set_max(0);

    QTemporaryDir made;
    QTemporaryDir thumbs;
    QStringList files;
    if (!photos.isEmpty()) {
        const QDir folder(photos);
        for (const QString &name : folder.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}, QDir::Files))
            files.append(folder.absoluteFilePath(name));
    } else {
        files = makeFolder(made.path());
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "no JPEG files in %s\n",
                     qPrintable(photos.isEmpty() ? QStringLiteral(RV_BENCH_PHOTOS) : photos));
        return 1;
    }
    std::printf("%d JPEGs, first %lld bytes\n", int(files.size()), QFileInfo(files.first()).size());
    RVImageLoader::instance();
    report("decode path", files);
    report("EXIF thumbnails", withThumbnails(files, thumbs.path()));
    vips_shutdown();
    return 0;
}
