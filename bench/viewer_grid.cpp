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
//
// Before that, a folder of 2,000 names (hard links to the camera test photos) in the grid of
// a child process with the real image loader: the time to the first thumbnails shown and to
// a full grid (page by page to the end, every screen loaded), and the resident set, beside
// the same figures for one pass of QImageReader at the thumbnail size over the same files in
// another child (the reference), and the load requests the grid's model made per thumbnail.
// The goals: for the first thumbnails twice the reader's time, for the full grid 1.2 times,
// for the peak the pixel caches' budget plus 150 MB, for the requests 1.05 per thumbnail.
// The grid's way to its first thumbnails is timed in three stages. The grid's resident set
// at each stage, and as the pixel caches, the metadata cache, the photos and the colour
// converter's lookup table are dropped in turn, shows what holds the rest.
#include "bench/RVBenchTiming.h"
#include "bench/VDBenchViewer.h"
#include "imageloader/color/RVColorProfileConverter.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/collection/VDPhotoListModel.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/photos/VDImageLoadingQueue.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/window/VDGridView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QImageReader>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <malloc.h>

namespace {

const QString MAIN = QStringLiteral("MainSelection");
const int REAL_PHOTO_NAMES = 2000;
const QSize VIEWPORT(800, 600);
// The program's default: its settings store holds no other limit.
const int CACHE_BUDGET_MEGABYTES = 256;
const qint64 GOAL_ABOVE_BUDGET_KB = 150 * 1024;

using Figures = QHash<QByteArray, qint64>;

std::atomic<int> ourDecodesInGuiThread {0};
std::atomic<int> ourDecodesOtherSize {0};
std::atomic<int> ourDecodes {0};

/// The grid's start size.
QSize gridThumbnail()
{
    return VDPixelMap::intToStandardSize(int(VDPixelMap::globalStandardSizes.size() * 0.5));
}

/// The rows theGrid shows.
QList<int> rowsOnScreen(const VDGridView &theGrid)
{
    const QRect shown = theGrid.viewport()->rect();
    const int count = theGrid.model()->rowCount();
    const auto rect = [&theGrid](int theRow) { return theGrid.visualRect(theGrid.model()->index(theRow, 0)); };
    // The rows run left to right and top to bottom, so the first one shown is found by halving:
    // asking every row at each turn of the event loop would slow the GUI thread being measured.
    int first = 0;
    for (int last = count; first < last;) {
        const int middle = (first + last) / 2;
        if (rect(middle).bottom() < shown.top())
            first = middle + 1;
        else
            last = middle;
    }
    QList<int> rows;
    for (int row = first; row < count && rect(row).top() <= shown.bottom(); ++row) {
        if (rect(row).intersects(shown))
            rows.append(row);
    }
    return rows;
}

/// Whether every photo of theGrid's visible rows holds its thumbnail.
bool screenCached(const VDGridView &theGrid, const QList<const VDPhoto *> &thePhotos)
{
    const QSize size = VDPixelMap::intToStandardSize(theGrid.thumbnailSize());
    const QList<int> rows = rowsOnScreen(theGrid);
    return std::all_of(rows.cbegin(), rows.cend(),
                       [&](int theRow) { return thePhotos.at(theRow)->vdPixelMap(false)->sizeIsAlreadyPresent(size); });
}

/// Runs the event loop until theGrid's screen is cached; answers the longest turn in ms.
qint64 waitForScreen(const VDGridView &theGrid, const QList<const VDPhoto *> &thePhotos)
{
    qint64 longest = 0;
    while (!screenCached(theGrid, thePhotos)) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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

/// theFolder's photos in the collection and, unsorted, in "MainSelection".
QList<const VDPhoto *> importIntoMainSelection(const QString &theFolder)
{
    VDImageCollection::instance()->importPhotosFromDirectory(QDir(theFolder), QDirIterator::NoIteratorFlags, QString());
    VDMetaDataQuery query;
    query.setDirectories({QDir(theFolder)});
    VDPhotoListManager *manager = VDPhotoListManager::instance();
    manager->setImageCollectionQuery(MAIN, query, true);
    manager->doNotSort(MAIN);
    return manager->photoList(MAIN)->photoList();
}

/// Shows theGrid on the viewport and paints it once (placeholders).
void showGrid(VDGridView &theGrid)
{
    theGrid.resize(VIEWPORT);
    VDImageCollection::instance()->givePixmapSizeHint(theGrid.thumbnailSize());
    theGrid.show();
    // The layout of all rows is otherwise put off to the event loop.
    theGrid.doItemsLayout();
    theGrid.viewport()->repaint();
}

/// The camera test photos the loader reads, not the broken ones of invalid/.
QStringList cameraPhotos()
{
    QStringList photos;
    for (const QString &folder :
         {QString(), QStringLiteral("gps"), QStringLiteral("orientation"), QStringLiteral("xmp")}) {
        const QDir dir(QStringLiteral(RV_BENCH_PHOTOS "/") + folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
            photos.append(dir.filePath(name));
    }
    return photos;
}

void printFigure(const char *theName, qint64 theValue)
{
    std::printf("%s %lld\n", theName, theValue);
}

/// The resident set once freed blocks went back to the system.
qint64 trimmedResidentKilobytes()
{
    malloc_trim(0);
    return residentKilobytes();
}

// In a child: theFolder in the grid, page by page to the end; then the pixel caches, the
// metadata cache, the photos and the colour converter's lookup table dropped in turn.
int browseRealPhotos(const QString &theFolder)
{
    printFigure("start_kb", residentKilobytes());
    VDPhotoToolConfig::instance()->setMaxImageCacheSize(CACHE_BUDGET_MEGABYTES);
    printFigure("budget_kb", VDPhotoToolConfig::instance()->maxImageCacheSizeKB());
    VDImageCollection *collection = VDImageCollection::instance();
    qint64 requests = 0;
    VDPhotoListModel::setLoadRequester([&requests](const VDPhoto *thePhoto, const QSize &theSize) {
        ++requests;
        VDImageLoadingQueue::instance()->requestLoadImage(thePhoto, theSize);
    });
    {
        // The viewer builds its grid when it starts, before a folder is opened.
        VDGridView grid;
        QElapsedTimer timer;
        timer.start();
        const QList<const VDPhoto *> photos = importIntoMainSelection(theFolder);
        printFigure("opened_ms", timer.elapsed());
        printFigure("opened_kb", residentKilobytes());
        showGrid(grid);
        printFigure("placeholders_ms", timer.elapsed());
        waitForScreen(grid, photos);
        grid.viewport()->repaint();
        const qint64 first = timer.elapsed();
        printFigure("first_ms", first);
        printFigure("shown", rowsOnScreen(grid).size());
        printFigure("first_kb", residentKilobytes());
        printFigure("first_caches_kb", qint64(collection->memoryInUse()));
        quint64 largestCaches = collection->memoryInUse();
        QScrollBar *scroll = grid.verticalScrollBar();
        while (scroll->value() < scroll->maximum()) {
            scrollStep(grid);
            waitForScreen(grid, photos);
            largestCaches = std::max(largestCaches, collection->memoryInUse());
        }
        printFigure("full_ms", timer.elapsed() - first);
        printFigure("full_kb", residentKilobytes());
        printFigure("peak_kb", peakKilobytes());
        printFigure("caches_kb", qint64(collection->memoryInUse()));
        printFigure("largest_caches_kb", qint64(largestCaches));
        printFigure("photos", photos.size());
        printFigure("requests", requests);
    }
    collection->clearCache();
    printFigure("caches_emptied_kb", trimmedResidentKilobytes());
    RVImageLoader::clearMetaDataCache();
    printFigure("metadata_cleared_kb", trimmedResidentKilobytes());
    collection->clearCollection();
    printFigure("photos_dropped_kb", trimmedResidentKilobytes());
    RVColorProfileConverter::instance()->disableCaching();
    printFigure("colour_table_freed_kb", trimmedResidentKilobytes());
    VDImageLoadingQueue::instance()->shutDown();
    return 0;
}

// In a child: one pass of QImageReader at the grid's thumbnail size over theFolder's files;
// theFirst is how many of them the grid's first screen shows.
int readRealPhotos(const QString &theFolder, int theFirst)
{
    printFigure("start_kb", residentKilobytes());
    const QSize box = gridThumbnail();
    QElapsedTimer timer;
    timer.start();
    const QDir dir(theFolder);
    const QStringList names = dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    qint64 first = 0;
    int read = 0;
    for (int i = 0; i < names.size(); ++i) {
        QImageReader reader(dir.filePath(names.at(i)));
        reader.setScaledSize(reader.size().scaled(box, Qt::KeepAspectRatio));
        if (!reader.read().isNull())
            ++read;
        if (i + 1 == theFirst) {
            first = timer.elapsed();
            printFigure("first_ms", first);
            printFigure("first_kb", residentKilobytes());
        }
    }
    printFigure("full_ms", timer.elapsed() - first);
    printFigure("full_kb", residentKilobytes());
    printFigure("peak_kb", peakKilobytes());
    printFigure("photos", read);
    return 0;
}

/// The "name value" lines theProgram printed, run as a child with theArguments.
Figures childFigures(const QString &theProgram, const QStringList &theArguments)
{
    Figures figures;
    for (const QByteArray &line : childOutput(theProgram, theArguments).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            figures.insert(fields.at(0), fields.at(1).toLongLong());
    }
    return figures;
}

double megabytes(qint64 theKilobytes)
{
    return theKilobytes / 1024.0;
}

void realPhotoGrid(const QString &theProgram)
{
    const QTemporaryDir dir;
    const QStringList sources = cameraPhotos();
    linkPhotos(dir.path(), sources, REAL_PHOTO_NAMES);
    const Figures grid = childFigures(theProgram, {QStringLiteral("--browse"), dir.path()});
    const Figures reader =
        childFigures(theProgram, {QStringLiteral("--read"), dir.path(), QString::number(grid.value("shown"))});
    if (!grid.contains("colour_table_freed_kb") || !reader.contains("photos")) {
        std::printf("real photos: a child reported nothing usable\n");
        return;
    }
    const QSize thumbnail = gridThumbnail();
    std::printf("real photos: %lld names over %d camera photos, thumbnails %d x %d, viewport %d x %d, "
                "pixel cache budget %.0f MB\n",
                grid.value("photos"), int(sources.size()), thumbnail.width(), thumbnail.height(), VIEWPORT.width(),
                VIEWPORT.height(), megabytes(grid.value("budget_kb")));
    std::printf("first thumbnails shown (%lld, from opening the folder): grid %lld ms, QImageReader %lld ms, "
                "grid / reader %.1f (goal: at most 2)\n",
                grid.value("shown"), grid.value("first_ms"), reader.value("first_ms"),
                double(grid.value("first_ms")) / std::max<qint64>(1, reader.value("first_ms")));
    std::printf("grid's way to them: folder imported and listed %lld ms, placeholders painted %lld ms, "
                "thumbnails loaded and painted %lld ms\n",
                grid.value("opened_ms"), grid.value("placeholders_ms") - grid.value("opened_ms"),
                grid.value("first_ms") - grid.value("placeholders_ms"));
    std::printf("full grid after that (every thumbnail loaded, a full scroll): grid %.2f s, QImageReader %.2f s "
                "(%lld read), grid / reader %.2f (goal: at most 1.2)\n",
                grid.value("full_ms") / 1000.0, reader.value("full_ms") / 1000.0, reader.value("photos"),
                double(grid.value("full_ms")) / std::max<qint64>(1, reader.value("full_ms")));
    std::printf("load requests per thumbnail %.3f (goal: at most 1.05)\n",
                double(grid.value("requests")) / std::max<qint64>(1, grid.value("photos")));
    std::printf("RSS at start: grid %.1f MB, QImageReader %.1f MB; at the first thumbnails: grid %.1f MB, "
                "QImageReader %.1f MB\n",
                megabytes(grid.value("start_kb")), megabytes(reader.value("start_kb")),
                megabytes(grid.value("first_kb")), megabytes(reader.value("first_kb")));
    const qint64 goal = grid.value("budget_kb") + GOAL_ABOVE_BUDGET_KB;
    std::printf("peak RSS (VmHWM) after the full scroll: grid %.1f MB, QImageReader %.1f MB, grid / reader %.2f; "
                "goal (budget + 150 MB) %.0f MB: %s\n",
                megabytes(grid.value("peak_kb")), megabytes(reader.value("peak_kb")),
                double(grid.value("peak_kb")) / std::max<qint64>(1, reader.value("peak_kb")), megabytes(goal),
                grid.value("peak_kb") <= goal ? "within" : "ABOVE");
    std::printf("grid RSS by stage: folder opened %.1f MB, first thumbnails %.1f MB (pixel caches %.1f MB), full "
                "grid %.1f MB (pixel caches %.1f MB, at most %.1f MB)\n",
                megabytes(grid.value("opened_kb")), megabytes(grid.value("first_kb")),
                megabytes(grid.value("first_caches_kb")), megabytes(grid.value("full_kb")),
                megabytes(grid.value("caches_kb")), megabytes(grid.value("largest_caches_kb")));
    std::printf("grid RSS as memory is dropped (and trimmed): pixel caches emptied %.1f MB, metadata cache "
                "cleared %.1f MB, photos dropped %.1f MB, colour lookup table freed %.1f MB\n",
                megabytes(grid.value("caches_emptied_kb")), megabytes(grid.value("metadata_cleared_kb")),
                megabytes(grid.value("photos_dropped_kb")), megabytes(grid.value("colour_table_freed_kb")));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    startViewerCaches();
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--browse"))
        return browseRealPhotos(arguments.at(2));
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--read"))
        return readRealPhotos(arguments.at(2), arguments.at(3).toInt());
    realPhotoGrid(application.applicationFilePath());

    QThread *gui = QThread::currentThread();
    const QSize thumbnail = gridThumbnail();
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
    const QList<const VDPhoto *> photos = importIntoMainSelection(dir.path());
    VDPhotoListManager *manager = VDPhotoListManager::instance();

    VDGridView grid;
    QElapsedTimer start;
    start.start();
    showGrid(grid);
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

    std::printf("%d photos, thumbnails %d x %d, viewport %d x %d\n", int(photos.size()), thumbnail.width(),
                thumbnail.height(), VIEWPORT.width(), VIEWPORT.height());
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
