// Browsing 2,000 photos within the memory budget: a folder of 2,000 JPEG names (hard links
// to 40 JPEGs of 12 MP made from the test photos), every grid thumbnail requested through
// the real loading queue, then the full-size image stepped through 300 of them. Each run is
// a child process; its peak RSS (VmHWM) less that of an empty run must stay within the
// cache limit plus one full-size decode. Runs for limits of 256 and 128 MB. First, the
// memory of an empty main window.
#include "bench/VDBenchViewer.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/control/VDPhotoToolAdministration.h"
#include "viewer/photos/VDImageLoadingQueue.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/window/VDMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int ourDistinct = 40;
const int ourNames = 2000;
const int ourFullSizeSteps = 300;
const int ourGridLevel = 8;

// In the child: browses theFolder (nothing for an empty one) and prints its peak.
int browse(const QString &theFolder, int theLimitMegabytes)
{
    VDPhotoToolConfig::instance()->setMaxImageCacheSize(theLimitMegabytes);
    VDImageCollection *collection = VDImageCollection::instance();
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    collection->givePixmapSizeHint(ourGridLevel);
    if (!theFolder.isEmpty()) {
        collection->importPhotosFromDirectory(QDir(theFolder), QDirIterator::NoIteratorFlags, QString());
        const QList<const VDPhoto *> photos = collection->photos();
        int ready = 0;
        QObject::connect(
            queue, &VDImageLoadingQueue::imageReady, collection, [&ready] { ++ready; }, Qt::QueuedConnection);
        for (const VDPhoto *photo : photos)
            queue->requestLoadImage(photo, VDPixelMap::intToStandardSize(ourGridLevel));
        while (ready < photos.size())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        for (int i = 0; i < ourFullSizeSteps; ++i) {
            photos.at(i * (photos.size() / ourFullSizeSteps))->vdPixelMap(false)->getOriginalPixmap();
            QCoreApplication::processEvents();
        }
    }
    std::printf("%lld\n", peakKilobytes());
    queue->shutDown();
    return 0;
}

// In the child: the main window as the viewer starts it, shown on no folder; prints, once
// the first screen is painted, the resident set, its peak and what of it are mapped files
// (the libraries) and anonymous memory (heap, stacks), in kilobytes.
int emptyWindow()
{
    RVGUIWidgetsConfig::setResourceDir(QApplication::applicationDirPath() + QStringLiteral("/../Resources/guiwidgets"));
    RVGUIWidgetsConfig::loadIconList(RVGUIWidgetsConfig::resource(QStringLiteral("icons-liste.xml")));
    VDPhotoToolAdministration administration;
    administration.getMainWindow()->resize(1000, 700);
    administration.getMainWindow()->show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    std::printf("%lld %lld %lld %lld\n", residentKilobytes(), peakKilobytes(), statusKilobytes("RssFile:"),
                statusKilobytes("RssAnon:"));
    VDImageLoadingQueue::instance()->shutDown();
    return 0;
}

qint64 childPeak(const QString &theProgram, const QString &theFolder, int theLimit)
{
    return childOutput(theProgram, {QStringLiteral("--browse"), QString::number(theLimit), theFolder}).toLongLong();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    startViewerCaches();
    const QStringList arguments = application.arguments();
    if (arguments.size() >= 3 && arguments.at(1) == QLatin1String("--browse"))
        return browse(arguments.value(3), arguments.at(2).toInt());
    if (arguments.size() >= 2 && arguments.at(1) == QLatin1String("--empty-window"))
        return emptyWindow();

    const QList<QByteArray> window =
        childOutput(application.applicationFilePath(), {QStringLiteral("--empty-window")}).split(' ');
    const auto mebibytes = [&window](int theField) { return window.value(theField).toLongLong() / 1024.0; };
    std::printf("empty main window: resident %.1f MiB (%.1f MiB mapped files, %.1f MiB anonymous), peak %.1f MiB, "
                "goal 80 MiB: %s\n",
                mebibytes(0), mebibytes(2), mebibytes(3), mebibytes(1), mebibytes(1) <= 80 ? "within" : "ABOVE");

    const QTemporaryDir dir;
    makeHardLinkedFolder(dir.path(), QStringLiteral(RV_BENCH_PHOTOS "/gps"), ourDistinct, ourNames);
    const qint64 fullSizeKB = 4000 * 3000 * 4 / 1024;
    for (int limit : {256, 128}) {
        const qint64 baseline = childPeak(application.applicationFilePath(), QString(), limit);
        const qint64 peak = childPeak(application.applicationFilePath(), dir.path(), limit);
        const qint64 used = peak - baseline;
        std::printf("limit %d MB: peak %.1f MB above an empty run, bound %.1f MB: %s\n", limit, used / 1024.0,
                    (limit * 1024 + fullSizeKB) / 1024.0, used <= limit * 1024 + fullSizeKB ? "within" : "ABOVE");
    }
    return 0;
}
