// The local photo libraries: reading a 50,000-photo iPhoto description file against building
// its DOM alone, and the peak memory of its first reading against the file's size; mapping
// 1,000 file URLs to photo ids through the source's index against a linear pass over all
// photos; and the first instance() of the local Picasa source over 10,000 folders with
// 100,000 images against a bare listing of the same tree.
#include "bench/RVBenchTiming.h"
#include "core/config/RVXMLLoader.h"
#include "foto/sources/RVIPhotoDatabase.h"
#include "foto/sources/RVIPhotoDatabaseParser.h"
#include "foto/sources/RVPicasaLocalDatabase.h"
#include "testsupport/RVResidentMemory.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

namespace {

const int PHOTO_COUNT = 50000;
const int URL_COUNT = 1000;
const int FOLDER_COUNT = 10000;
const int IMAGES_PER_FOLDER = 10;
const QSize FULL_FILE_SIZE(3000, 2000);

// Holds everything the benchmark writes: images, library file, Picasa tree, data and config
// folders. It is created at the first call, which main makes before QApplication exists, and
// removed with its content when the static is destroyed at exit.
QTemporaryDir &theDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The one place that forms a photo's path. The library file, the files on disk and the URLs to be
// mapped must agree on it, or lookups would find no photo.
QString imagePath(int theIndex)
{
    return theDir().path() + QStringLiteral("/images/%1.jpg").arg(theIndex);
}

// One real (empty) file per photo, so that every record enters the pool.
QString writeLibrary()
{
    QDir().mkpath(theDir().path() + "/images");
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                     "<key>Master Image List</key><dict>\n";
    for (int i = 0; i < PHOTO_COUNT; ++i) {
        QFile(imagePath(i)).open(QIODevice::WriteOnly);
        // Each arg call replaces every occurrence of its marker, so the one path fills both
        // ImagePath and ThumbPath. Photo 2 gets the time 7200.5, one hour per index plus the fixed
        // half second, and a face key from 0 to 49 that matches an entry of the face list below.
        xml += QStringLiteral("<key>%1</key><dict><key>MediaType</key><string>Image</string>"
                              "<key>ImagePath</key><string>%2</string><key>ThumbPath</key><string>%2</string>"
                              "<key>DateAsTimerInterval</key><real>%3.5</real>"
                              "<key>Faces</key><array><dict><key>face key</key><string>%4</string>"
                              "<key>rectangle</key><string>{{0.25, 0.5}, {0.25, 0.25}}</string></dict></array>"
                              "</dict>\n")
                   .arg(i)
                   .arg(imagePath(i))
                   .arg(qint64(i) * 3600)
                   .arg(i % 50)
                   .toUtf8();
    }
    xml += "</dict><key>List of Albums</key><array>";
    for (int a = 0; a < 100; ++a) {
        xml += QStringLiteral("<dict><key>AlbumId</key><string>%1</string><key>AlbumName</key><string>A%1</string>"
                              "<key>Album Type</key><string>Regular</string><key>KeyList</key><array>")
                   .arg(a)
                   .toUtf8();
        // Album a takes every hundredth photo from a on: album 7 holds 7, 107, 207 and so on up to
        // 49907. Each album has 500 photos, and each photo is in exactly one album.
        for (int i = a; i < PHOTO_COUNT; i += 100)
            xml += "<string>" + QByteArray::number(i) + "</string>";
        xml += "</array></dict>";
    }
    xml += "</array><key>List of Faces</key><dict>";
    for (int p = 0; p < 50; ++p)
        xml += "<key>" + QByteArray::number(p) + "</key><dict><key>name</key><string>P" + QByteArray::number(p) +
            "</string></dict>";
    xml += "</dict></dict></plist>\n";
    const QString path = theDir().path() + "/AlbumData.xml";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The file is flushed and closed when it goes out of scope at the return, so the caller finds
    // it complete.
    file.write(xml);
    return path;
}

// One library serves the memory, parsing and mapping measurements. It is first touched inside the
// first memory measurement in main, so its construction counts there.
RVIPhotoDatabase &theLibrary()
{
    // No preferences name this application: empty until parseFile.
    static RVIPhotoDatabase library(QStringLiteral("benchiphoto"), QStringLiteral("Bench"), QString(),
                                    QStringLiteral("AlbumData.xml"), QString());
    return library;
}

QList<QUrl> theUrls()
{
    QList<QUrl> urls;
    // Steps through the photos by 4999, which shares no factor with 50,000, so the 1,000 URLs are
    // all different and spread over the whole range. Index 10 gives photo 49990 and index 11 wraps
    // round to 4989.
    for (int i = 0; i < URL_COUNT; ++i)
        urls.append(QUrl::fromLocalFile(imagePath((i * 4999) % PHOTO_COUNT)));
    return urls;
}

// What the source did before the index: one pass over all photos per URL.
QUrl linearPass(const QUrl &theUrl)
{
    for (const RVExternalId &id : theLibrary().fotoPool().extractIds()) {
        if (theLibrary().findExternalFoto(id).dataUrl(FULL_FILE_SIZE) == theUrl)
            return id.toUrl();
    }
    // No photo has this file, so the URL comes back unchanged.
    return theUrl;
}

// Spreads the folders over 100 parents, so folder 1234 becomes picasa/12/1234. Its ini file
// assigns its ten images to the album token t12, which the other 99 folders below the same parent
// use as well. XDG_DATA_HOME must already point into the temporary folder, because the albums
// folder is created below it.
void writePicasaTree()
{
    const QString root = theDir().path() + "/picasa";
    for (int f = 0; f < FOLDER_COUNT; ++f) {
        const QString folder = root + QStringLiteral("/%1/%2").arg(f / 100).arg(f);
        QDir().mkpath(folder);
        QByteArray ini =
            "[.album:t" + QByteArray::number(f / 100) + "]\nname=Album\ntoken=t" + QByteArray::number(f / 100) + "\n";
        for (int i = 0; i < IMAGES_PER_FOLDER; ++i) {
            QFile(folder + QStringLiteral("/%1.jpg").arg(i)).open(QIODevice::WriteOnly);
            ini += "[" + QByteArray::number(i) + ".jpg]\nalbums=t" + QByteArray::number(f / 100) + "\n";
        }
        QFile file(folder + "/.picasa.ini");
        file.open(QIODevice::WriteOnly);
        file.write(ini);
    }
    const QString albums = qEnvironmentVariable("XDG_DATA_HOME") + "/Google/Picasa2Albums";
    QDir().mkpath(albums);
    QFile watched(albums + "/watchedfolders.txt");
    // The list of watched folders names the root of the tree. It has to be on disk before the
    // first RVPicasaLocalDatabase::instance() call.
    watched.open(QIODevice::WriteOnly);
    watched.write(root.toUtf8() + "/\n");
}

// Needs the library file, so main runs the registered benchmarks only after writeLibrary. The
// iteration count is fixed at two, which keeps the framework from choosing its own number of these
// long readings.
void BM_ParseLibrary(benchmark::State &theState)
{
    const QFileInfo file(theDir().path() + "/AlbumData.xml");
    for (auto _ : theState) {
        theLibrary().parseFile(file);
        benchmark::DoNotOptimize(theLibrary().countFotos());
    }
}
BENCHMARK(BM_ParseLibrary)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    // Picasa's albums folder lies below the data folder: a fresh one, and no real settings.
    qputenv("XDG_DATA_HOME", theDir().path().toUtf8() + "/data");
    qputenv("XDG_CONFIG_HOME", theDir().path().toUtf8() + "/config");
    // The platform plugin is chosen when QApplication is constructed, so this must come before it.
    // A platform set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QFileInfo library(writeLibrary());

    // The first readings alone: the peak above what was resident before, of the source from
    // empty with its index and month albums, then of a parser with the records it keeps.
    const auto peakGrowthKiB = [](const std::function<void()> &theWork) {
        // The peak is a high-water mark of the whole process, so it is reset first, or an earlier
        // peak could hide this one. With 60,000 KiB resident before and a peak of 260,000 KiB, the
        // growth is 200,000 KiB. If the reset fails, the result is -1 instead of a measurement.
        const bool reset = RVResidentMemory::resetPeak();
        const qint64 before = RVResidentMemory::statusKiB("VmRSS");
        theWork();
        return reset ? RVResidentMemory::statusKiB("VmHWM") - before : -1;
    };
    // Must stay ahead of the repeated readings below: memory the allocator kept from an earlier
    // reading would be reused and make the growth look smaller.
    const qint64 sourceKiB = peakGrowthKiB([&] { theLibrary().parseFile(library); });
    // The library's own records are still loaded and so belong to the starting level. The parser
    // lives only inside the work, but the high-water mark still shows its peak after it is gone.
    const qint64 parserKiB = peakGrowthKiB([&] {
        RVIPhotoDatabaseParser parser(theLibrary().service());
        parser.parse(library);
        benchmark::DoNotOptimize(parser.fotos().count());
    });
    const double parseMs = bestNanoseconds(3, [&] { theLibrary().parseFile(library); }) / 1e6;
    const double domMs =
        bestNanoseconds(3, [&] { benchmark::DoNotOptimize(RVXMLLoader::loadDocument(library)); }) / 1e6;
    std::printf("reading %d photos (%d kept, %.1f MB file) / building its DOM alone: %.2f (%.0f ms / %.0f ms)\n",
                PHOTO_COUNT, theLibrary().countFotos(), library.size() / 1e6, parseMs / domMs, parseMs, domMs);
    const double fileKiB = library.size() / 1024.0;
    std::printf("peak memory of reading the file, its records kept / the file's size: %.2f (goal <= 4) "
                "(+%.0f MiB / %.1f MiB); with the source's index and month albums: %.2f (+%.0f MiB)\n",
                parserKiB / fileKiB, parserKiB / 1024.0, fileKiB / 1024, sourceKiB / fileKiB, sourceKiB / 1024.0);

    const QList<QUrl> urls = theUrls();
    // One call maps the whole batch of 1,000 URLs, so the result is the time per batch, not per
    // URL.
    const double indexNs = nanosecondsPerCall(
        [&] {
            for (const QUrl &url : urls)
                benchmark::DoNotOptimize(theLibrary().transformFileSystemUrlToExternalDatabaseUrlIfPossible(url));
        },
        20);
    // A pass per URL is slow, so only the first 20 URLs are timed and the result is multiplied by
    // 1,000 / 20 = 50. If they take 80 ms, the batch is estimated at 4,000 ms, which compares
    // directly with the index time.
    const double linearNs = nanosecondsPerCall(
                                [&] {
                                    for (int i = 0; i < 20; ++i)
                                        benchmark::DoNotOptimize(linearPass(urls.at(i)));
                                },
                                1) *
        (URL_COUNT / 20);
    std::printf("mapping %d file URLs: a linear pass per URL / the index: %.0f (%.1f ms / %.3f ms)\n", URL_COUNT,
                linearNs / indexNs, linearNs / 1e6, indexNs / 1e6);

    // Written before the timer starts, so creating 10,000 folders is not part of the measured
    // time.
    writePicasaTree();
    QElapsedTimer timer;
    timer.start();
    // Only the first call is of interest, so it is timed once with a plain timer instead of taking
    // the best of several runs.
    RVPicasaLocalDatabase *picasa = RVPicasaLocalDatabase::instance();
    const double firstMs = timer.nsecsElapsed() / 1e6;
    const double listMs = bestNanoseconds(3,
                                          [&] {
                                              int files = 0;
                                              // Lists only the jpg files in all subfolders, so the
                                              // ini files are neither counted nor opened. Counting
                                              // the entries gives the loop a result that must be
                                              // computed.
                                              QDirIterator it(theDir().path() + "/picasa", {"*.jpg"}, QDir::Files,
                                                              QDirIterator::Subdirectories);
                                              while (it.hasNext()) {
                                                  it.next();
                                                  ++files;
                                              }
                                              benchmark::DoNotOptimize(files);
                                          }) /
        1e6;
    std::printf("first Picasa instance() over %d folders and %d images (%d photos, %d albums) / listing the tree: "
                "%.1f (goal <= 2) (%.0f ms / %.0f ms)\n",
                FOLDER_COUNT, FOLDER_COUNT * IMAGES_PER_FOLDER, picasa->countFotos(), picasa->albums().size(),
                firstMs / listMs, firstMs, listMs);

    // The registered benchmarks come last, so their readings cannot disturb the memory
    // measurements, which depend on a process that has not parsed the library yet.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
