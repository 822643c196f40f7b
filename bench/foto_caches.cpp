// The photo caches' costs: metadata reads of 500 distinct real-photo copies on each of 16
// threads against 500 on one thread (a ratio near 1 means the reads serialise: the metadata
// cache holds its lock across a load, and every exiv2 read takes the XMP lock; the same reads
// as the loading job does them, without the cache's lock, tell the two apart); the loading
// jobs per photo and bucket while a grid scrolls over 10000 small written photos (1.0: one
// load each); and that scroll's wall time with 5 % broken files against none, which is what
// the clear-all-caches retry of a failed load costs.
// On the development machine (shared, 16 cores, load 10-20 from other builds): 16 threads /
// 1 thread 0.7-1.2 through the facade and 0.75-1.0 as the loading job reads, so it is exiv2's
// XMP lock around every metadata read that serialises, not the cache's; 1.000 loads per photo
// and bucket with and without broken files; broken / none 0.91-1.03 (about 4.4 s each).
#include "bench/RVBenchTiming.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/notification/RVFotoChangeListener.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

const int THREADS = 16;
const int PHOTOS_PER_THREAD = 500;
const int RUNS = 3;
const int GRID_PHOTOS = 10000;
const int VISIBLE = 40;
const int BROKEN_EVERY = 20;
// A JPEG cut to this length keeps its start but no pixels.
const int BROKEN_LENGTH = 100;

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

QTemporaryDir &theFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The camera photos, copied once; every copy that the reads get is a hard link to one of
// them under a name of its own, so each is a photo of its own to the caches.
QStringList originals()
{
    static const QStringList copies = [] {
        const QDir photos(QStringLiteral(RV_BENCH_PHOTOS));
        QStringList files {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")};
        for (const QString &folder : {QStringLiteral("gps"), QStringLiteral("orientation"), QStringLiteral("xmp")})
            for (const QString &name : QDir(photos.filePath(folder)).entryList({QStringLiteral("*.jpg")}, QDir::Files))
                files << folder + QLatin1Char('/') + name;
        QStringList result;
        for (int i = 0; i < files.size(); ++i) {
            const QString target = QDir(theFolder().path()).filePath(QStringLiteral("original%1.jpg").arg(i));
            if (QFile::copy(photos.filePath(files[i]), target))
                result << target;
        }
        return result;
    }();
    return copies;
}

std::vector<RVFoto> distinctCopies(int theCount)
{
    static int theMade = 0;
    const QStringList sources = originals();
    std::vector<RVFoto> fotos;
    for (int i = 0; i < theCount; ++i, ++theMade) {
        const QString link = QDir(theFolder().path()).filePath(QStringLiteral("copy%1.jpg").arg(theMade));
        if (::link(QFile::encodeName(sources[theMade % sources.size()]).constData(),
                   QFile::encodeName(link).constData()) != 0)
            qFatal("cannot link %s", qPrintable(link));
        fotos.push_back(fotoAt(link));
    }
    return fotos;
}

// Metadata reads per second on theThreads threads, each reading photos no cache has seen
// through theRead.
template <typename Read>
double metaDataReadsPerSecond(int theThreads, Read theRead)
{
    double best = 0;
    for (int run = 0; run < RUNS; ++run) {
        const std::vector<RVFoto> fotos = distinctCopies(theThreads * PHOTOS_PER_THREAD);
        std::atomic<int> next {0};
        const RVThreadTimes times = runOnThreads(theThreads, [&] {
            for (int i = 0; i < PHOTOS_PER_THREAD; ++i)
                theRead(fotos[size_t(next++)]);
        });
        best = std::max(best, fotos.size() / (times.wallNanoseconds / 1e9));
    }
    return best;
}

struct RVScroll
{
    double milliseconds;
    double loadsPerPhotoAndBucket;
};

// A grid of 40 visible cells scrolled by half a screen over the photos, at THUMB and then
// at MIDRES, each pass waited for; every BROKEN_EVERY-th file holds no pixels when theBroken.
RVScroll scrollGrid(const QString &theName, bool theBroken)
{
    QImage tiny(12, 8, QImage::Format_RGB32);
    tiny.fill(Qt::darkRed);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    tiny.save(&buffer, "JPG");
    QDir folder(theFolder().path());
    folder.mkdir(theName);
    folder.cd(theName);
    RVFotoList fotos;
    for (int i = 0; i < GRID_PHOTOS; ++i) {
        QFile file(folder.filePath(QStringLiteral("grid%1.jpg").arg(i)));
        const bool broken = theBroken && i % BROKEN_EVERY == 0;
        if (!file.open(QIODevice::WriteOnly) || file.write(broken ? jpeg.left(BROKEN_LENGTH) : jpeg) < 0)
            qFatal("cannot write %s", qPrintable(file.fileName()));
        fotos.append(fotoAt(file.fileName()));
    }
    RVFotoAccess::fotoCacheManager()->clearCache();
    RVFotoChangeListener listener;
    listener.set(fotos);
    std::atomic<int> loads {0};
    QObject::connect(
        &listener, &RVFotoChangeListener::noticeNewAvailableBitmap, &listener, [&loads] { ++loads; },
        Qt::DirectConnection);
    QElapsedTimer timer;
    timer.start();
    for (const QSize &bucket : {FOTO_CACHE_SIZE_THUMB, FOTO_CACHE_SIZE_MIDRES}) {
        for (int top = 0; top + VISIBLE <= GRID_PHOTOS; top += VISIBLE / 2)
            for (int i = top; i < top + VISIBLE; ++i)
                benchmark::DoNotOptimize(RVFotoAccess::drawable(fotos[i], bucket, RVBackgroundJobPriorityLow));
        RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(600);
    }
    return {double(timer.nsecsElapsed()) / 1e6, double(loads.load()) / (2.0 * GRID_PHOTOS)};
}

// One metadata read of a photo the caches have not seen, for Google Benchmark's own line.
void BM_MetaDataOfANewPhoto(benchmark::State &theState)
{
    for (auto _ : theState) {
        theState.PauseTiming();
        const RVFoto foto = distinctCopies(1).front();
        theState.ResumeTiming();
        benchmark::DoNotOptimize(RVFotoAccess::metaData(foto).isValid());
    }
}
BENCHMARK(BM_MetaDataOfANewPhoto)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const auto facade = [](const RVFoto &theFoto) {
        benchmark::DoNotOptimize(RVFotoAccess::metaData(theFoto).isValid());
    };
    const double one = metaDataReadsPerSecond(1, facade);
    const double sixteen = metaDataReadsPerSecond(THREADS, facade);
    std::printf("metadata reads of distinct photo copies per second, %d threads / 1 thread: %.2f (%.0f/s / %.0f/s)\n",
                THREADS, sixteen / one, sixteen, one);
    // The loading job's body reads without the metadata cache's lock: what is left is exiv2's.
    const auto job = [](const RVFoto &theFoto) { RVFotoAccess::fotoCacheManager()->loadAndInsertMetaData(theFoto); };
    const double jobOne = metaDataReadsPerSecond(1, job);
    const double jobSixteen = metaDataReadsPerSecond(THREADS, job);
    std::printf("the same read as the loading job does it, %d threads / 1 thread: %.2f (%.0f/s / %.0f/s)\n", THREADS,
                jobSixteen / jobOne, jobSixteen, jobOne);

    RVScroll clean {0, 0};
    RVScroll broken {0, 0};
    for (int run = 0; run < RUNS; ++run) {
        const RVScroll cleanRun = scrollGrid(QStringLiteral("clean%1").arg(run), false);
        const RVScroll brokenRun = scrollGrid(QStringLiteral("broken%1").arg(run), true);
        if (run == 0 || cleanRun.milliseconds < clean.milliseconds)
            clean = cleanRun;
        if (run == 0 || brokenRun.milliseconds < broken.milliseconds)
            broken = brokenRun;
    }
    std::printf("grid scroll over %d photos at THUMB then MIDRES: %.3f loads per photo and bucket, %.3f with %d %% "
                "broken files\n",
                GRID_PHOTOS, clean.loadsPerPhotoAndBucket, broken.loadsPerPhotoAndBucket, 100 / BROKEN_EVERY);
    std::printf("grid scroll wall time, %d %% broken files / none: %.2f (%.0f ms / %.0f ms)\n", 100 / BROKEN_EVERY,
                broken.milliseconds / clean.milliseconds, broken.milliseconds, clean.milliseconds);
    return 0;
}
