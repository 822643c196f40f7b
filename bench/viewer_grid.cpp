// The thumbnail grid over the collection's benchmark folder (2,000 names, hard links to 40
// JPEGs of 12 MP) on an 800 × 600 viewport at the grid's start size, with the real loading
// thread, model and collection:
//  - the time to the first paint (placeholders) and until the first screen's thumbnails
//    are all painted;
//  - one scroll step (a page down the scroll bar and the repaint it causes) over cached
//    thumbnails and into thumbnails still to load;
//  - a full-screen repaint of cached thumbnails sorted (drawn scaled, with the info line)
//    against unsorted; the ratio is the price of the sorted layout.
// Afterwards no pixel map may hold more than thumbnails, and every decode must have run in
// the loading thread at the thumbnail size.
#include "bench/RVBenchTiming.h"
#include "bench/VDBenchViewer.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/photos/VDImageLoadingQueue.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/window/VDGridView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

const QString MAIN = QStringLiteral("MainSelection");

std::atomic<int> ourDecodesInGuiThread {0};
std::atomic<int> ourDecodesOtherSize {0};
std::atomic<int> ourDecodes {0};

/// Whether every photo of theGrid's visible rows holds its thumbnail.
bool screenCached(const VDGridView &theGrid, const QList<const VDPhoto *> &thePhotos)
{
    const QSize size = VDPixelMap::intToStandardSize(theGrid.thumbnailSize());
    for (int row = 0; row < thePhotos.size(); ++row) {
        if (theGrid.visualRect(theGrid.model()->index(row, 0)).intersects(theGrid.viewport()->rect()) &&
            !thePhotos.at(row)->vdPixelMap(false)->sizeIsAlreadyPresent(size))
            return false;
    }
    return true;
}

/// Runs the event loop until theGrid's screen is cached; answers the longest turn in ms.
qint64 waitForScreen(const VDGridView &theGrid, const QList<const VDPhoto *> &thePhotos)
{
    qint64 longest = 0;
    while (!screenCached(theGrid, thePhotos)) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        longest = std::max(longest, turn.elapsed());
    }
    return longest;
}

/// One page down the scroll bar and the repaint it causes, in milliseconds.
double scrollStep(VDGridView &theGrid)
{
    QScrollBar *scroll = theGrid.verticalScrollBar();
    QElapsedTimer timer;
    timer.start();
    scroll->setValue(scroll->value() + scroll->pageStep());
    theGrid.viewport()->repaint();
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> theValues)
{
    std::sort(theValues.begin(), theValues.end());
    return theValues.at(theValues.size() / 2);
}

double repaintMilliseconds(VDGridView &theGrid)
{
    return bestNanoseconds(20, [&] { theGrid.viewport()->repaint(); }) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    startViewerCaches();
    QThread *gui = QThread::currentThread();
    // The grid's start size.
    const QSize thumbnail = VDPixelMap::intToStandardSize(int(VDPixelMap::globalStandardSizes.size() * 0.5));
    VDPixelMap::setDecoder([gui, thumbnail](const QFileInfo &theFile, const QSize &theBox) {
        ++ourDecodes;
        if (QThread::currentThread() == gui)
            ++ourDecodesInGuiThread;
        if (theBox != thumbnail && theBox != thumbnail.transposed())
            ++ourDecodesOtherSize;
        return RVImageLoader::instance()->bitmap(RVMediaDescriptor(theFile, RVVideoFrameDescriptor(), 0), theBox);
    });

    const QTemporaryDir dir;
    makeHardLinkedFolder(dir.path(), QStringLiteral(RV_BENCH_PHOTOS "/gps"), 40, 2000);
    VDImageCollection *collection = VDImageCollection::instance();
    collection->importPhotosFromDirectory(QDir(dir.path()), QDirIterator::NoIteratorFlags, QString());
    VDMetaDataQuery query;
    query.setDirectories({QDir(dir.path())});
    VDPhotoListManager *manager = VDPhotoListManager::instance();
    manager->setImageCollectionQuery(MAIN, query, true);
    manager->doNotSort(MAIN);
    const QList<const VDPhoto *> photos = manager->photoList(MAIN)->photoList();

    VDGridView grid;
    grid.resize(800, 600);
    collection->givePixmapSizeHint(grid.thumbnailSize());
    QElapsedTimer start;
    start.start();
    grid.show();
    // The layout of all rows is otherwise put off to the event loop.
    grid.doItemsLayout();
    grid.viewport()->repaint();
    const double firstPaint = start.nsecsElapsed() / 1e6;
    const qint64 firstStall = waitForScreen(grid, photos);
    grid.viewport()->repaint();
    const double firstScreen = start.nsecsElapsed() / 1e6;

    // Load the first screens, step over them cached, then on into screens still to load.
    const int cachedSteps = 5;
    for (int i = 0; i < cachedSteps; ++i) {
        scrollStep(grid);
        waitForScreen(grid, photos);
    }
    grid.verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    QList<double> cached;
    for (int i = 0; i < cachedSteps; ++i)
        cached << scrollStep(grid);
    QList<double> loading;
    qint64 stall = firstStall;
    for (int i = 0; i < 20; ++i) {
        loading << scrollStep(grid);
        stall = std::max({stall, qint64(loading.last()), waitForScreen(grid, photos)});
    }

    grid.verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    manager->doNotSort(MAIN);
    const double unsorted = repaintMilliseconds(grid);
    manager->sortByFileName(MAIN);
    grid.verticalScrollBar()->setValue(0);
    waitForScreen(grid, manager->photoList(MAIN)->photoList());
    const double sorted = repaintMilliseconds(grid);

    unsigned int largest = 0;
    for (const VDPhoto *photo : photos)
        largest = std::max(largest, photo->vdPixelMap(false)->currentMemoryConsumptionInByte());
    VDImageLoadingQueue::instance()->shutDown();

    std::printf("%d photos, thumbnails %d x %d, viewport 800 x 600\n", int(photos.size()), thumbnail.width(),
                thumbnail.height());
    std::printf("first paint (placeholders) %.1f ms, first screen's thumbnails painted %.1f ms\n", firstPaint,
                firstScreen);
    std::printf("scroll step (median): cached %.2f ms, into thumbnails still to load %.2f ms (slowest %.2f ms)\n",
                median(cached), median(loading), *std::max_element(loading.cbegin(), loading.cend()));
    std::printf("full-screen repaint: unsorted %.2f ms, sorted %.2f ms, sorted / unsorted %.2f\n", unsorted, sorted,
                sorted / unsorted);
    std::printf("longest GUI thread stall (a scroll step or a turn of the event loop) %lld ms\n", stall);
    std::printf("largest pixel map %.1f KB (thumbnail %.1f KB, full size %.1f KB)\n", largest / 1024.0,
                thumbnail.width() * thumbnail.height() * 4 / 1024.0, 4000.0 * 3000 * 4 / 1024);
    std::printf("decodes %d: in the GUI thread %d, at another size %d\n", ourDecodes.load(),
                ourDecodesInGuiThread.load(), ourDecodesOtherSize.load());
    return 0;
}
