// Apply of the capture-date correction dialog over 500 copies of the gps photos, against the
// bare metadata writes of the same change (read the file's metadata, set the capture date,
// write it back), each the fastest of three rounds. The ratio is what the dialog, the named
// lists and the progress handling cost on top of the writes.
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

#include <cstdio>

namespace {

const int ourPhotos = 500;
// A minute, as each Apply press below.
const qint64 ourOffset = 60;

// ourPhotos copies of the gps photos in theFolder, the nine pictures in turn.
QStringList copyPhotos(const QString &theFolder)
{
    const QStringList sources = QDir(QStringLiteral(RV_BENCH_PHOTOS "/gps")).entryList({QStringLiteral("*.jpg")});
    QStringList paths;
    for (int i = 0; i < ourPhotos; ++i) {
        const QString path = QDir(theFolder).filePath(QStringLiteral("p%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        QFile::copy(QStringLiteral(RV_BENCH_PHOTOS "/gps/") + sources.at(i % sources.size()), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        paths.append(path);
    }
    return paths;
}

// The fastest of three rounds; each round moves every capture date once more.
qint64 bareWritesNanoseconds(const QStringList &thePaths)
{
    RVImageLoader *loader = RVImageLoader::instance();
    return bestNanoseconds(3, [&] {
        for (const QString &path : thePaths) {
            const RVMediaDescriptor descriptor(QFileInfo(path), RVVideoFrameDescriptor(), 0);
            RVMetaData metaData = loader->copyMetaData(descriptor);
            const QDateTime taken = metaData.pictureTaken();
            metaData.setPictureTaken(QDateTime(taken.date(), taken.time(), Qt::UTC).addSecs(ourOffset));
            loader->save(descriptor, metaData);
        }
    });
}

// The fastest of three Apply presses, each a minute later than the shown target photo.
qint64 applyNanoseconds(const QString &theReference, const QString &theTarget)
{
    VDDateBatchAdjustDialog dialog(nullptr);
    dialog.handleSourceDirectoryChanged(theReference);
    dialog.handleTargetDirectoryChanged(theTarget);
    auto *shownTime = dialog.findChild<QTimeEdit *>(QStringLiteral("timeEditTarget"));
    auto *newTime = dialog.findChild<QTimeEdit *>(QStringLiteral("timeEditResult"));
    auto *newDate = dialog.findChild<QDateEdit *>(QStringLiteral("dateEditResult"));
    auto *shownDate = dialog.findChild<QDateEdit *>(QStringLiteral("dateEditTarget"));
    const qint64 best = bestNanoseconds(
        3,
        [&] {
            newDate->setDate(shownDate->date());
            newTime->setTime(shownTime->time().addSecs(60));
        },
        [&dialog] { dialog.applyChanges(); });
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
    copyPhotos(target.path());
    const QString referencePhoto = reference.filePath(QStringLiteral("reference.jpg"));
    QFile::copy(bareFiles.first(), referencePhoto);
    const qint64 bareNs = bareWritesNanoseconds(bareFiles);
    const qint64 applyNs = applyNanoseconds(reference.path(), target.path());
    std::printf("Apply over %d photos %.1f ms, %.2f ms per photo; bare metadata writes %.1f ms, %.2f ms per "
                "photo; ratio %.2f\n",
                ourPhotos, applyNs / 1e6, applyNs / 1e6 / ourPhotos, bareNs / 1e6, bareNs / 1e6 / ourPhotos,
                double(applyNs) / double(bareNs));
    return 0;
}
