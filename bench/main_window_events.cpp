// The main window under file events and resizes, with the controller, the real registries
// and docks (offscreen). A burst of 500 files created in the shown folder: the GUI thread's
// CPU time for the burst, until the window has handled every event it held back, and how
// many folder re-imports it causes, for the window's reaction (the shown folder re-read
// without re-import, then the controller imports the new file alone) and for the earlier
// one (every refresh re-reads the tree and re-imports the folder). Then 50 resizes with corrupted.jpg
// (3648 x 2736) current: the decodes, and the layout time per resize in fit-in-window
// against grid view.
#include "bench/RVBenchTiming.h"
#include "bench/VDBenchViewer.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/control/VDPhotoToolAdministration.h"
#include "viewer/panels/VDDirViewWidget.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/window/RVDockWidgetRegistry.h"
#include "viewer/window/VDMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>

namespace {

const int ourBurst = 500;
const int ourResizes = 50;

std::atomic<int> ourDecodes {0};

void showPhoto(VDPhotoToolAdministration &theAdministration, const QString &thePath)
{
    theAdministration.importDirectory(QFileInfo(thePath).absolutePath());
    theAdministration.setCurrentImageToFile(thePath);
    QApplication::processEvents();
}

/// GUI-thread CPU milliseconds of the burst and the re-imports asked for; theReact is
/// called per file.
template <typename React>
QPair<double, int> burst(VDMainWindow &theWindow, const QDir &theFolder, const QString &theSource, React theReact)
{
    QStringList created;
    for (int i = 0; i < ourBurst; ++i) {
        const QString path = theFolder.filePath(QStringLiteral("new%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        QFile::copy(theSource, path);
        created.append(path);
    }
    int reimports = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&theWindow, &VDMainWindow::refreshDirectory, [&reimports] { ++reimports; });
    const qint64 start = threadCpuNanoseconds();
    for (const QString &path : created) {
        theReact(path);
        QApplication::processEvents();
    }
    while (theWindow.fileEventsPending())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double milliseconds = (threadCpuNanoseconds() - start) / 1e6;
    QObject::disconnect(counting);
    for (const QString &path : created)
        QFile::remove(path);
    return {milliseconds, reimports};
}

double millisecondsPerResize(VDMainWindow &theWindow)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < ourResizes; ++i) {
        theWindow.resize(900 + (i % 2) * 100, 650 + (i % 2) * 50);
        QApplication::processEvents();
    }
    return clock.nsecsElapsed() / 1e6 / ourResizes;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    startViewerCaches();
    RVGUIWidgetsConfig::setResourceDir(QApplication::applicationDirPath() + QStringLiteral("/../Resources/guiwidgets"));
    RVGUIWidgetsConfig::loadIconList(RVGUIWidgetsConfig::resource(QStringLiteral("icons-liste.xml")));
    VDPixelMap::setDecoder([](const QFileInfo &theFile, const QSize &theBox) {
        ++ourDecodes;
        return RVImageLoader::instance()->bitmap(RVMediaDescriptor(theFile, RVVideoFrameDescriptor(), 0), theBox);
    });

    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString sample = QStringLiteral(RV_BENCH_PHOTOS "/Canon_40D.jpg");
    const QString shown = dir.filePath(QStringLiteral("shown.jpg"));
    QFile::copy(sample, shown);

    VDPhotoToolAdministration administration;
    VDMainWindow *window = administration.getMainWindow();
    window->resize(1000, 700);
    window->show();
    showPhoto(administration, shown);

    VDDirViewWidget *dirView = RVDockWidgetRegistry::instance(QString())->dirViewWidget();
    const QPair<double, int> before = burst(*window, dir, sample, [dirView](const QString &thePath) {
        dirView->refreshDirView();
        dirView->selectFile(thePath);
    });
    const QPair<double, int> after =
        burst(*window, dir, sample, [window](const QString &thePath) { window->checkFileCreated(thePath); });
    std::printf("%d files created in the shown folder, GUI-thread CPU time: earlier reaction %.1f ms, %d re-imports; "
                "now %.1f ms, %d re-imports; %.2f ms per file (goal 2 ms)\n",
                ourBurst, before.first, before.second, after.first, after.second, after.first / ourBurst);
    const VDPhoto *current = VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"))->currentPhoto();
    std::printf("the last file created is current: %s\n",
                qPrintable(current ? current->fileInfo().fileName() : QString()));

    QTemporaryDir largeFolder;
    const QString large = QDir(largeFolder.path()).filePath(QStringLiteral("corrupted.jpg"));
    QFile::copy(QStringLiteral(RV_BENCH_PHOTOS "/corrupted.jpg"), large);
    ourDecodes = 0;
    showPhoto(administration, large);
    window->viewModeFitInWindow();
    const double fit = millisecondsPerResize(*window);
    const int fitDecodes = ourDecodes;
    window->toggleGridView();
    const double grid = millisecondsPerResize(*window);
    std::printf("%d resizes with a 3648 x 2736 photo: %d full-size decode(s) in fit-in-window; "
                "%.2f ms per resize in fit-in-window, %.2f ms in grid view (%.1fx)\n",
                ourResizes, fitDecodes, fit, grid, grid > 0 ? fit / grid : 0.0);
    return 0;
}
