// The thumbnail grid over the 2,000-photo folder (hard links to 40 JPEGs of 12 MP) through
// the real collection, "MainSelection", the list model and the loading threads, in an
// offscreen list view at the grid size: the time until the first screen is drawn from
// loaded thumbnails, then page by page to the end of the grid until every thumbnail was
// shown. The same grid over 20 JPEGs of 24 MP, all of them on its first screen, gives the
// time until 20 visible cells are loaded. Each time stands beside one thread decoding the
// same photos in turn at the thumbnail size (for the 2,000, the 40 distinct ones, scaled up). Load requests per
// thumbnail should stay near 1.0 and the model should report row updates, not resets. The run is a child process; its
// peak RSS less that of an empty run must stay within the cache limit plus one full-size decode, as in viewer_memory.
//
// A second case sorts 5,000 photos (hard links to the camera test photos) by capture date,
// first with no metadata loaded (cold), then again (warm), and reports the ratio.
#include "bench/VDBenchViewer.h"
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
#include "viewer/photos/VDPixelMap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int ourDistinct = 40;
const int ourNames = 2000;
const int ourSortNames = 5000;
const int ourCells = 20;
const QSize ourCellPhoto(6000, 4000);
const int ourGridLevel = 8;
const int ourLimitMegabytes = 256;
const QString ourMain = QStringLiteral("MainSelection");

void waitUntil(const std::function<bool()> &theCondition)
{
    while (!theCondition())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Whether every row the view shows has its thumbnail in the cache; asks the model nothing.
bool screenLoaded(const QListView &theView, const QList<const VDPhoto *> &thePhotos, const QSize &theSize)
{
    const QRect shown = theView.viewport()->rect();
    const QModelIndex first = theView.indexAt(QPoint(theView.gridSize().width() / 2, theView.gridSize().height() / 2));
    for (int row = first.isValid() ? first.row() : 0; row < thePhotos.size(); ++row) {
        const QRect item = theView.visualRect(theView.model()->index(row, 0));
        if (item.top() >= shown.bottom())
            break;
        if (item.intersects(shown) && !thePhotos.at(row)->vdPixelMap(false)->sizeIsAlreadyPresent(theSize))
            return false;
    }
    return true;
}

// In the child: shows theFolder (nothing for an empty one) in the grid, page by page, and
// prints the figures.
int browseGrid(const QString &theFolder)
{
    VDPhotoToolConfig::instance()->setMaxImageCacheSize(ourLimitMegabytes);
    VDImageCollection *collection = VDImageCollection::instance();
    collection->givePixmapSizeHint(ourGridLevel);
    if (theFolder.isEmpty()) {
        std::printf("0 0 0 0 0 0 %lld\n", peakKilobytes());
        return 0;
    }
    collection->importPhotosFromDirectory(QDir(theFolder), QDirIterator::NoIteratorFlags, QString());
    VDPhotoListManager::instance()->reloadList(ourMain);
    const QList<const VDPhoto *> photos = VDPhotoListManager::instance()->photoList(ourMain)->photoList();

    qint64 requests = 0;
    VDPhotoListModel::setLoadRequester([&requests](const VDPhoto *thePhoto, const QSize &theSize) {
        ++requests;
        VDImageLoadingQueue::instance()->requestLoadImage(thePhoto, theSize);
    });
    VDPhotoListModel model(ourMain);
    model.setThumbnailSize(ourGridLevel);
    qint64 resets = 0;
    qint64 rowUpdates = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&rowUpdates] { ++rowUpdates; });

    const QSize size = model.intToThumbnailSize(ourGridLevel);
    QListView view;
    view.setViewMode(QListView::IconMode);
    view.setGridSize(size + QSize(8, 8));
    view.setUniformItemSizes(true);
    view.resize(1280, 960);
    QElapsedTimer timer;
    timer.start();
    view.setModel(&model);
    view.show();
    waitUntil([&] { return screenLoaded(view, photos, size); });
    const qint64 firstScreen = timer.elapsed();
    QScrollBar *scrollBar = view.verticalScrollBar();
    while (scrollBar->value() < scrollBar->maximum()) {
        scrollBar->setValue(scrollBar->value() + scrollBar->pageStep());
        waitUntil([&] { return screenLoaded(view, photos, size); });
    }
    const qint64 all = timer.elapsed();
    std::printf("%lld %lld %lld %d %lld %lld %lld\n", firstScreen, all, requests, int(photos.size()), resets,
                rowUpdates, peakKilobytes());
    VDImageLoadingQueue::instance()->shutDown();
    return 0;
}

/// ourCells distinct JPEGs of 24 MP in theFolder.
void makeCellsFolder(const QString &theFolder)
{
    const QDir sources(QStringLiteral(RV_BENCH_PHOTOS "/gps"));
    const QStringList names = sources.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    for (int i = 0; i < ourCells; ++i)
        savePhotoLikeJpeg(sources.filePath(names.at(i % names.size())),
                          theFolder + QStringLiteral("/photo%1.jpg").arg(i, 4, 10, QLatin1Char('0')), ourCellPhoto, i);
}

/// The first theCount JPEGs of theFolder, by name.
QStringList firstPhotos(const QString &theFolder, int theCount)
{
    const QDir dir(theFolder);
    QStringList paths;
    for (const QString &name : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name).mid(0, theCount))
        paths.append(dir.filePath(name));
    return paths;
}

/// Milliseconds one thread takes to decode thePaths in turn at the grid's thumbnail size.
qint64 oneThreadMilliseconds(const QStringList &thePaths)
{
    const QSize box = VDPixelMap::intToStandardSize(ourGridLevel);
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : thePaths)
        RVImageLoader::instance()->bitmap(RVMediaDescriptor(QFileInfo(path), RVVideoFrameDescriptor(), 0), box);
    return timer.elapsed();
}

void visibleCells(const QString &theProgram)
{
    const QTemporaryDir dir;
    makeCellsFolder(dir.path());
    const QList<QByteArray> figures = childOutput(theProgram, {QStringLiteral("--grid"), dir.path()}).split(' ');
    if (figures.size() != 7 || figures.at(3).toInt() != ourCells) {
        std::printf("visible cells: the child reported nothing usable\n");
        return;
    }
    const qint64 oneThread = oneThreadMilliseconds(firstPhotos(dir.path(), ourCells));
    const qint64 grid = figures.at(0).toLongLong();
    std::printf("%d visible cells of %.0f MP photos, %d loading threads: loaded in %lld ms (goal: at most 600 ms); one "
                "thread decoding them in turn %lld ms, grid / one thread %.2f\n",
                ourCells, ourCellPhoto.width() * ourCellPhoto.height() / 1e6, VDImageLoadingQueue::workerCount(), grid,
                oneThread, double(grid) / double(std::max<qint64>(1, oneThread)));
}

void thumbnailGrid(const QString &theProgram)
{
    const QTemporaryDir dir;
    makeHardLinkedFolder(dir.path(), QStringLiteral(RV_BENCH_PHOTOS "/gps"), ourDistinct, ourNames);
    const QList<QByteArray> empty = childOutput(theProgram, {QStringLiteral("--grid"), QString()}).split(' ');
    const QList<QByteArray> figures = childOutput(theProgram, {QStringLiteral("--grid"), dir.path()}).split(' ');
    if (figures.size() != 7 || empty.size() != 7) {
        std::printf("thumbnail grid: the child reported nothing usable\n");
        return;
    }
    const double photos = figures.at(3).toDouble();
    const double all = figures.at(1).toDouble() / 1000.0;
    const double oneThread =
        oneThreadMilliseconds(firstPhotos(dir.path(), ourDistinct)) / 1000.0 / ourDistinct * photos;
    std::printf("grid of %d photos at %dx%d, %d loading threads: first screen %lld ms, all thumbnails %.1f s (goal: at "
                "most 10 s); one thread at the same decode time per photo %.1f s, grid / one thread %.2f\n",
                figures.at(3).toInt(), VDPixelMap::intToStandardSize(ourGridLevel).width(),
                VDPixelMap::intToStandardSize(ourGridLevel).height(), VDImageLoadingQueue::workerCount(),
                figures.at(0).toLongLong(), all, oneThread, all / oneThread);
    std::printf("load requests per thumbnail %.3f (goal: at most 1.05); model resets %lld, row updates %lld\n",
                figures.at(2).toDouble() / photos, figures.at(4).toLongLong(), figures.at(5).toLongLong());
    const qint64 fullSizeKB = 4000 * 3000 * 4 / 1024;
    const qint64 used = figures.at(6).toLongLong() - empty.at(6).toLongLong();
    const qint64 bound = ourLimitMegabytes * 1024 + fullSizeKB;
    std::printf("limit %d MB: peak %.1f MB above an empty run, bound %.1f MB: %s\n", ourLimitMegabytes, used / 1024.0,
                bound / 1024.0, used <= bound ? "within" : "ABOVE");
    // Each loading thread holds the bytes of the file it decodes.
    qint64 largestFileKB = 0;
    for (const QString &path : firstPhotos(dir.path(), ourDistinct))
        largestFileKB = std::max(largestFileKB, QFileInfo(path).size() / 1024);
    const qint64 decoding = VDImageLoadingQueue::workerCount() * largestFileKB;
    std::printf("with the %d files being decoded at once (%.1f MB) bound %.1f MB: %s\n",
                VDImageLoadingQueue::workerCount(), decoding / 1024.0, (bound + decoding) / 1024.0,
                used <= bound + decoding ? "within" : "ABOVE");
}

// The photos of theFolder (theCount hard links to the camera test photos), in the collection
// and "MainSelection", their metadata not read yet.
void importSortFolder(const QString &theFolder, int theCount)
{
    QStringList sources;
    for (const QString &name : QDir(QStringLiteral(RV_BENCH_PHOTOS "/gps")).entryList({QStringLiteral("*.jpg")}))
        sources.append(QStringLiteral(RV_BENCH_PHOTOS "/gps/") + name);
    sources << QStringLiteral(RV_BENCH_PHOTOS "/Canon_40D.jpg") << QStringLiteral(RV_BENCH_PHOTOS "/Nikon_D70.jpg");
    QStringList paths;
    for (int i = 0; i < theCount; ++i) {
        const QString path = theFolder + QStringLiteral("/photo%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        ::link(QFile::encodeName(sources.at(i % sources.size())).constData(), QFile::encodeName(path).constData());
        paths.append(path);
    }
    VDImageCollection::instance()->importPhotos(paths, QString());
    VDPhotoListManager::instance()->reloadList(ourMain);
}

void sortByCaptureDate()
{
    const QTemporaryDir dir;
    importSortFolder(dir.path(), ourSortNames);
    VDPhotoListManager *manager = VDPhotoListManager::instance();
    QElapsedTimer timer;
    timer.start();
    manager->sortByDateTimeOriginal();
    const qint64 cold = timer.nsecsElapsed();
    manager->sortByFileName();
    timer.restart();
    manager->sortByDateTimeOriginal();
    const qint64 warm = timer.nsecsElapsed();
    std::printf("sorting %d photos by capture date: cold %.1f ms, warm %.1f ms, cold/warm %.1f\n", ourSortNames,
                cold / 1e6, warm / 1e6, double(cold) / double(warm));
    VDImageCollection::instance()->clearCollection();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    startViewerCaches();
    const QStringList arguments = application.arguments();
    if (arguments.size() >= 2 && arguments.at(1) == QLatin1String("--grid"))
        return browseGrid(arguments.value(2));
    visibleCells(application.applicationFilePath());
    thumbnailGrid(application.applicationFilePath());
    sortByCaptureDate();
    return 0;
}
