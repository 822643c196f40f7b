// A whole ranking of 2,000 written photos (wall time, peak resident memory, evaluation time
// per photo), then a restart with 200 more photos, which must evaluate only those 200: the
// restart / first-run time ratio. Then 50 more rankings of the same photos: the resident memory
// after the 50th / after the 5th, and the same of the peak, which stay at 1 when rankings leave
// nothing behind.
#include "assistant/ranking/RVRankingController.h"
#include "assistant/scores/RVEvaluatorCache.h"
#include "bench/RVBenchTiming.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const int FIRST = 2000;
const int MORE = 200;
const int WANTED = 100;
const int REPEATS = 50;
// The ranking whose memory serves as the baseline. It must lie between 1 and REPEATS, or the
// baseline stays 0 and the final ratios divide by it.
const int SETTLED = 5;

/// Noisy 96 x 72 JPEGs in bursts, a few hours between them.
RVFotoList writtenFotos(const QString &theFolder, int theFrom, int theCount, std::mt19937 *theRandom)
{
    RVFotoList fotos;
    // The start moves by two minutes per photo already written: theFrom = 2000 begins 240,000
    // seconds later, on 4 May at 02:40.
    QDateTime taken = QDateTime(QDate(2019, 5, 1), QTime(8, 0)).addSecs(theFrom * 120);
    for (int i = theFrom; i < theFrom + theCount; ++i) {
        QImage image(QSize(96, 72), QImage::Format_RGB32);
        // With base from 0 to 199, red reaches at most 248 and blue lies between 56 and 255, so no
        // channel leaves its range.
        const int base = int((*theRandom)() % 200);
        for (int y = 0; y < image.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(base + int((*theRandom)() % 50), 100, 255 - base);
        }
        // Numbering goes on from theFrom, so a second call in the same folder adds files instead
        // of overwriting the first ones.
        const QString path = QStringLiteral("%1/IMG_%2.jpg").arg(theFolder).arg(i, 5, 10, QLatin1Char('0'));
        image.save(path, "JPG", 90);
        taken = taken.addSecs((*theRandom)() % 30 == 0 ? 7200 : 5 + (*theRandom)() % 60);
        // The capture time goes into the file's EXIF data, so the JPEG must have been saved before
        // this step.
        RVExiv2Wrapper wrapper {QFileInfo(path)};
        wrapper.setExifDateTime("Exif.Photo.DateTimeOriginal", taken);
        wrapper.writeIntoExiv2(QFileInfo(path));
        fotos.append(RVFoto(RVFotoKeyFileInfo(path, RVVideoFrameDescriptor())));
    }
    return fotos;
}

struct Timing
{
    double total = 0;      ///< ms until the ranking is ready
    double evaluation = 0; ///< ms until the chain leaves the evaluation step
};

// Runs one ranking to its end by driving the event loop from here; it returns once rankingReady
// has arrived.
Timing rank(RVRankingController *theController, const RVFotoList &theFotos)
{
    bool ready = false;
    // Connected before setFotos, so that even an early signal is seen. The lambda refers to a
    // local variable while the controller outlives this call, hence the disconnect below.
    const QMetaObject::Connection connection =
        QObject::connect(theController, &RVRankingController::rankingReady, [&ready] { ready = true; });
    Timing timing;
    QElapsedTimer timer;
    timer.start();
    theController->setFotos(theFotos, WANTED);
    while (!ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The status is polled between slices of event processing, so this takes the first moment
        // the change is noticed, which can be slightly late.
        if (timing.evaluation == 0 && theController->status() > RVRankingController::RankingPreparing)
            timing.evaluation = timer.nsecsElapsed() / 1e6;
    }
    QObject::disconnect(connection);
    timing.total = timer.nsecsElapsed() / 1e6;
    return timing;
}

int evaluatedCount(const RVFotoList &theFotos)
{
    int count = 0;
    for (const RVFoto &foto : theFotos)
        count += RVEvaluatorCache::instance()->isEvaluated(foto) ? 1 : 0;
    return count;
}

// The second field of statm counts resident pages: with 4096-byte pages, 51,200 of them are 51,200
// * 4 / 1024 = 200 MiB. The result is 0 when the file can't be opened or parsed.
long residentMiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

// Linux gives ru_maxrss in KiB. It is a high-water mark that doesn't fall when memory is freed.
long peakRssMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    // Declared before the controller, so the folder with the photos is removed after the
    // controller is destroyed.
    QTemporaryDir folder;
    // Both calls draw from this one generator, so the second batch continues the sequence rather
    // than repeating the first pictures.
    std::mt19937 random(31);
    const RVFotoList first = writtenFotos(folder.path(), 0, FIRST, &random);
    RVFotoList all = first;
    all += writtenFotos(folder.path(), FIRST, MORE, &random);

    RVRankingController controller;
    const Timing firstRun = rank(&controller, first);
    // Counted over all 2,200 photos, though 200 are still unranked, so that the difference after
    // the restart contains just the newly evaluated ones: 2,200 - 2,000 = 200.
    const int firstEvaluated = evaluatedCount(all);
    const Timing restart = rank(&controller, all);
    const int restartEvaluated = evaluatedCount(all) - firstEvaluated;
    std::printf("ranking of %d photos: %.0f ms, %.2f ms a photo (evaluation %.2f ms a photo), peak RSS %ld MiB\n",
                FIRST, firstRun.total, firstRun.total / FIRST, firstRun.evaluation / FIRST, peakRssMiB());
    std::printf("restart with %d more / first run: %.3f (%.0f ms / %.0f ms); photos evaluated in the restart: %d\n",
                MORE, restart.total / firstRun.total, restart.total, firstRun.total, restartEvaluated);

    long settled = 0;
    long settledPeak = 0;
    for (int i = 1; i <= REPEATS; ++i) {
        rank(&controller, all);
        // The baseline is taken after a few rankings, so that memory which grows once and is then
        // reused doesn't count as growth.
        if (i == SETTLED) {
            settled = residentMiB();
            settledPeak = peakRssMiB();
        }
    }
    std::printf("after %d rankings of the same photos / after %d (goal <= 1.05): RSS %.3f (%ld / %ld MiB), "
                "peak RSS %.3f (%ld / %ld MiB)\n",
                REPEATS, SETTLED, double(residentMiB()) / double(settled), residentMiB(), settled,
                double(peakRssMiB()) / double(settledPeak), peakRssMiB(), settledPeak);
    // The exit code depends on the number of photos evaluated in the restart; times and memory are
    // printed but don't affect it.
    return restartEvaluated == MORE ? 0 : 1;
}
