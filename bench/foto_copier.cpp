// The photo copier on the fast path against plain file copies of the same 500 real photos:
// what jobs, status and relationships add per copy (in one thread; as the container's copies
// on the pool, waited for by draining it; and through the copier, which polls every 200 ms),
// and the milliseconds of one converting copy.
#include "bench/RVBenchTiming.h"
#include "core/files/RVFileHandler.h"
#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/jobs/RVBackgroundJobCopyFoto.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "foto/safe/RVFotoCopier.h"
#include "foto/safe/RVFotoSafeContainer.h"
#include "foto/status/RVFotoStatusRegistry.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The printed texts spell out 500, so a change of COPY_COUNT has to be made there too.
const int COPY_COUNT = 500;
const int CONVERT_COUNT = 20;
const int RUNS = 5;

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

// Copies one camera photo to IMG_0.jpg up to IMG_499.jpg. The bytes are the same, but each path is
// its own photo to the relationship registry and the jobs.
RVFotoList sources(const QString &theFolder)
{
    QDir().mkpath(theFolder);
    RVFotoList fotos;
    for (int i = 0; i < COPY_COUNT; ++i) {
        const QString path = QStringLiteral("%1/IMG_%2.jpg").arg(theFolder).arg(i);
        QFile::copy(QStringLiteral(RV_BENCH_PHOTOS "/Canon_40D.jpg"), path);
        fotos.append(fotoAt(path));
    }
    return fotos;
}

// The container's copies run as background jobs. Without this wait the clock would stop while
// copies are still queued or running.
void drain()
{
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(600);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    QTemporaryDir root;
    const RVFotoList fotos = sources(root.filePath("sources"));
    int run = 0;
    QString target;
    // Prepares a run and has to come before its body, since target is empty until then. The
    // registry is one instance for the process and every run copies the same sources, so
    // relationships of an earlier run must go first. The counter continues across the
    // measurements, so no run finds files of another in its folder. The bodies capture target by
    // reference and thus see the current folder.
    const auto freshTarget = [&] {
        RVFotoParentChildRelationshipRegistry::instance()->removeAll();
        target = root.filePath(QStringLiteral("run%1").arg(run++));
        QDir().mkpath(target);
    };

    // The baseline: the three other timings of the 500 copies are divided by this one.
    const double plainMs =
        bestNanoseconds(RUNS, freshTarget,
                        [&] {
                            for (const RVFoto &foto : fotos) {
                                const QFileInfo source(foto.url().toLocalFile());
                                RVFileHandler::copyFile(source, QFileInfo(target + '/' + source.fileName()));
                            }
                        }) /
        1e6;
    const double containerMs =
        bestNanoseconds(RUNS, freshTarget,
                        [&] {
                            // Made inside the timed body, so its construction and destruction
                            // count as well. Each run needs a new one because the target folder
                            // differs.
                            RVFotoSafeContainer container {QDir(target)};
                            benchmark::DoNotOptimize(container.safeChildren(fotos, persistent).size());
                            drain();
                        }) /
        1e6;
    // The same work in this thread alone: the child's key, relationship, status and copy job.
    const double serialMs =
        bestNanoseconds(RUNS, freshTarget,
                        [&] {
                            RVFotoSafeContainer container {QDir(target)};
                            for (const RVFoto &foto : fotos) {
                                // The child's key is derived from the source photo and the target
                                // folder. The relationship is registered with that key before the
                                // job writes the file.
                                const RVFoto child(
                                    RVFotoKeyFileInfo(foto, QDir(target), RVVideoFrameDescriptor(), RVMediaFormat()));
                                container.registerFotoRelationShip(foto, child, RELATIONSHIP_ONE_TO_ONE_COPY);
                                RVBackgroundJobCopyFoto job(foto, child, RVMediaFormat(), RVBackgroundJobPriorityLow);
                                // Called directly on a local object, so the copy is finished when
                                // this returns. Nothing goes through the job manager, and no drain
                                // is needed.
                                job.run();
                            }
                        }) /
        1e6;
    bool allCopied = true;
    const double copierMs = bestNanoseconds(RUNS, freshTarget,
                                            [&] {
                                                // Declared before the copier, which gets its
                                                // address, so that it is destroyed after it.
                                                RVFotoSafeContainer container {QDir(target)};
                                                RVFotoCopier copier(fotos, &container, nullptr);
                                                // The call stands left of && so that it happens in
                                                // every run. With the operands swapped, one failed
                                                // run would skip the copying in all later ones and
                                                // their times would be near zero. Once false,
                                                // allCopied stays false.
                                                allCopied = copier.copyImages() && allCopied;
                                            }) /
        1e6;
    std::printf("500 fast copies, container and jobs / RVFileHandler::copyFile: %.2f (%.1f ms / %.1f ms)\n",
                containerMs / plainMs, containerMs, plainMs);
    std::printf("500 fast copies, each key, relationship, status and job in one thread / RVFileHandler::copyFile: "
                "%.2f (%.1f ms / %.1f ms)\n",
                serialMs / plainMs, serialMs, plainMs);
    // The ratio is printed even after a failure, with a marker at the end of the line, since a run
    // with missing copies is no fair comparison.
    std::printf("500 fast copies, copier with its 200 ms polls / RVFileHandler::copyFile: %.2f (%.1f ms / %.1f ms)%s\n",
                copierMs / plainMs, copierMs, plainMs, allCopied ? "" : " SOME COPIES FAILED");

    // The JPEG is decoded and saved as PNG once, outside the timing. Source and target then differ
    // in format, so the job has to decode and encode instead of copying the bytes.
    QImage picture(QStringLiteral(RV_BENCH_PHOTOS "/gps/DSCN0029.jpg"));
    const QString png = root.filePath(QStringLiteral("drawn.png"));
    picture.save(png, "PNG");
    // A run makes 20 conversions, so the time is divided by 1e6 for milliseconds and by 20 for one
    // copy: 400,000,000 ns become 20 ms.
    const double convertMs = bestNanoseconds(RUNS, freshTarget,
                                             [&] {
                                                 for (int i = 0; i < CONVERT_COUNT; ++i) {
                                                     const RVFoto copy =
                                                         fotoAt(QStringLiteral("%1/c%2.jpg").arg(target).arg(i));
                                                     // The source is the same file each time, while the
                                                     // target names c0.jpg to c19.jpg differ, so no
                                                     // conversion meets an existing file.
                                                     RVBackgroundJobCopyFoto job(fotoAt(png), copy, RVMediaFormat(),
                                                                                 RVBackgroundJobPriorityLow);
                                                     job.run();
                                                 }
                                             }) /
        1e6 / CONVERT_COUNT;
    std::printf("one converting copy (PNG %dx%d to JPEG): %.2f ms\n", picture.width(), picture.height(), convertMs);
    return 0;
}
