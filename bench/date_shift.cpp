// Apply of the capture-date correction dialog over 500 copies of the gps photos, against the
// bare metadata writes of the same change (take the file's metadata, set the capture date,
// write it back), each the fastest of three rounds taken in turns, so that both meet the
// same load of the shared machine. Both start every round with the metadata of their files
// cached, as the first Apply after the folder was opened finds it, so the ratio is what the
// dialog, the named lists and the progress handling cost on top of the writes. Each write
// waits for the disk, which a shared machine makes vary more than the work itself: the
// ratio of the CPU times (all on the calling thread) is printed as well.
#include "bench/RVBenchTiming.h"
#include "bench/VDBenchViewer.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/metadata/RVMetaData.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/panels/VDDateBatchAdjustDialog.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <algorithm>
#include <cstdio>

namespace {

const int ourPhotos = 500;
// A minute, as each Apply press below.
const qint64 ourOffset = 60;

const char SOURCE_FOLDER[] = RV_BENCH_PHOTOS "/gps";
const int ROUNDS = 3;

// ourPhotos copies of the gps photos in theFolder, the nine pictures in turn; none when the
// photos are missing.
QStringList copyPhotos(const QString &theFolder)
{
    const QStringList sources = QDir(QString::fromUtf8(SOURCE_FOLDER)).entryList({QStringLiteral("*.jpg")});
    QStringList paths;
    if (sources.isEmpty())
        return paths;
    for (int i = 0; i < ourPhotos; ++i) {
        const QString path = QDir(theFolder).filePath(QStringLiteral("p%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        QFile::copy(QDir(QString::fromUtf8(SOURCE_FOLDER)).filePath(sources.at(i % sources.size())), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        paths.append(path);
    }
    return paths;
}

RVMediaDescriptor descriptorOf(const QString &thePath)
{
    return RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(), 0);
}

// Reads the metadata of thePaths into the loader's cache, as opening their folder does; a
// write drops the file's entry again.
void cacheMetaData(const QStringList &thePaths)
{
    for (const QString &path : thePaths)
        RVImageLoader::instance()->metaData(descriptorOf(path));
}

// The wall time of a round and the CPU time the calling thread spent in it.
struct RoundTime
{
    qint64 wallNs;
    qint64 cpuNs;

    RoundTime fastest(const RoundTime &theOther) const
    {
        return {std::min(wallNs, theOther.wallNs), std::min(cpuNs, theOther.cpuNs)};
    }
};

template <typename Work>
RoundTime timeRound(Work theWork)
{
    const qint64 cpu = threadCpuNanoseconds();
    QElapsedTimer timer;
    timer.start();
    theWork();
    return {timer.nsecsElapsed(), threadCpuNanoseconds() - cpu};
}

// One round of the bare writes; each round moves every capture date once more.
RoundTime bareWrites(const QStringList &thePaths)
{
    RVImageLoader *loader = RVImageLoader::instance();
    cacheMetaData(thePaths);
    return timeRound([&] {
        for (const QString &path : thePaths) {
            const RVMediaDescriptor descriptor = descriptorOf(path);
            RVMetaData metaData = loader->copyMetaData(descriptor);
            const QDateTime taken = metaData.pictureTaken();
            metaData.setPictureTaken(QDateTime(taken.date(), taken.time(), Qt::UTC).addSecs(ourOffset));
            loader->save(descriptor, metaData);
        }
    });
}

struct Times
{
    RoundTime apply;
    RoundTime bare;
};

// The fastest of the Apply presses, each a minute later than the shown target photo, and of
// the rounds of bare writes on theBarePaths, one before each press.
Times fastestRounds(const QString &theReference, const QString &theTarget, const QStringList &theTargetPaths,
                    const QStringList &theBarePaths)
{
    VDDateBatchAdjustDialog dialog(nullptr);
    dialog.handleSourceDirectoryChanged(theReference);
    dialog.handleTargetDirectoryChanged(theTarget);
    auto *shownTime = dialog.findChild<QTimeEdit *>(QStringLiteral("timeEditTarget"));
    auto *newTime = dialog.findChild<QTimeEdit *>(QStringLiteral("timeEditResult"));
    auto *newDate = dialog.findChild<QDateEdit *>(QStringLiteral("dateEditResult"));
    auto *shownDate = dialog.findChild<QDateEdit *>(QStringLiteral("dateEditTarget"));
    Times best {};
    for (int round = 0; round < ROUNDS; ++round) {
        const RoundTime bare = bareWrites(theBarePaths);
        cacheMetaData(theTargetPaths);
        newDate->setDate(shownDate->date());
        newTime->setTime(shownTime->time().addSecs(60));
        const RoundTime apply = timeRound([&dialog] { dialog.applyChanges(); });
        best = round == 0 ? Times {apply, bare} : Times {best.apply.fastest(apply), best.bare.fastest(bare)};
    }
    VDImageCollection::instance()->clearCollection();
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    startViewerCaches();
    const QTemporaryDir bare;
    const QTemporaryDir target;
    const QTemporaryDir reference;
    // A reference photo from another folder and of another time than the shown target photo.
    const QStringList bareFiles = copyPhotos(bare.path());
    if (bareFiles.isEmpty()) {
        std::fprintf(stderr, "date_shift: no photos in %s, skipped\n", SOURCE_FOLDER);
        return 0;
    }
    const QStringList targetFiles = copyPhotos(target.path());
    const QString referencePhoto = reference.filePath(QStringLiteral("reference.jpg"));
    QFile::copy(bareFiles.first(), referencePhoto);
    const Times best = fastestRounds(reference.path(), target.path(), targetFiles, bareFiles);
    std::printf("Apply over %d photos %.1f ms, %.2f ms per photo; bare metadata writes %.1f ms, %.2f ms per "
                "photo; ratio %.2f\n",
                ourPhotos, best.apply.wallNs / 1e6, best.apply.wallNs / 1e6 / ourPhotos, best.bare.wallNs / 1e6,
                best.bare.wallNs / 1e6 / ourPhotos, double(best.apply.wallNs) / double(best.bare.wallNs));
    std::printf("CPU time: Apply %.1f ms, bare metadata writes %.1f ms; ratio %.2f\n", best.apply.cpuNs / 1e6,
                best.bare.cpuNs / 1e6, double(best.apply.cpuNs) / double(best.bare.cpuNs));
    return 0;
}
