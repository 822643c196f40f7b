/*
 * Checks the item model that shows a photo list in a view: its roles and sizes, where thumbnails
 * come from, and when it resets or refreshes single rows. For a photo not cached yet the model
 * answers with a loading picture and calls a static load requester; the first fixture replaces
 * that requester to count the calls and can hand them on to the loading queue, whose imageReady
 * signal refreshes the rows. The second fixture adds the real decoder and a shown list view.
 * Manager, queue and file registry are shared instances, so a test must undo what it changes in
 * them.
 */
#include "viewer/collection/VDPhotoListModel.h"

#include "core/text/RVStringListFileRegistry.h"
#include "testsupport/RVStagedResources.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/photos/VDImageLoadingQueue.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/tests/collection/VDPhotoListFixture.h"
#include "viewer/tests/host/VDFakeHost.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QItemSelectionModel>
#include <QListView>
#include <QMimeData>
#include <QPixmap>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace {

const QString ourMain = QStringLiteral("MainSelection");

/*
 * Photos of "MainSelection" for models over it; load requests are counted per photo and,
 * with forwarding on, passed to the loading thread.
 */
class VDPhotoListModelTest : public VDPhotoListFixture
{
protected:
    void SetUp() override
    {
        VDPhotoListFixture::SetUp();
        // The requester is static and the lambda holds this, so TearDown has to replace it with an
        // empty one; otherwise a model of a later test would call into a fixture that is gone.
        VDPhotoListModel::setLoadRequester([this](const VDPhoto *thePhoto, const QSize &theSize) {
            ++requests[thePhoto];
            if (forward)
                VDImageLoadingQueue::instance()->requestLoadImage(thePhoto, theSize);
        });
    }

    void TearDown() override
    {
        VDImageLoadingQueue::instance()->restart();
        VDPhotoListModel::setLoadRequester(VDPhotoListModel::LoadRequester());
        VDPhotoListFixture::TearDown();
    }

    /// Photos for theNames, shown by "MainSelection" in this order.
    QList<const VDPhoto *> mainPhotos(const QStringList &theNames)
    {
        // The photos have to exist before the reload, which brings them into the list. The result
        // keeps the order of theNames, so tests use its positions as row numbers.
        const QList<const VDPhoto *> shown = photos(theNames);
        VDPhotoListManager::instance()->reloadList(ourMain);
        return shown;
    }

    static VDPhotoList *mainList() { return VDPhotoListManager::instance()->photoList(ourMain); }

    QHash<const VDPhoto *, int> requests;
    bool forward = false;
};

// A model over the main list: its rows, the smallest size, the fixed roles and headers.
TEST_F(VDPhotoListModelTest, RowsRolesAndHeaders)
{
    const QList<const VDPhoto *> shown = mainPhotos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    VDPhotoListModel model(ourMain);
    EXPECT_EQ(model.photoListName(), ourMain);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.standardThumbnailSize(), 11);
    EXPECT_EQ(model.data(model.index(1), Qt::SizeHintRole).toSize(), QSize(111, 84));
    // The photo travels as a plain void pointer, so a reader has to take it out as void * and cast
    // it back to a photo.
    const QVariant pointer = model.data(model.index(1), Qt::UserRole);
    EXPECT_EQ(pointer.userType(), int(QMetaType::VoidStar));
    EXPECT_EQ(pointer.value<void *>(), static_cast<const void *>(shown.at(1)));
    EXPECT_FALSE(model.data(model.index(2), Qt::UserRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), Qt::SizeHintRole).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::ToolTipRole).isValid());
    EXPECT_EQ(model.modelIndex(shown.at(1)), model.index(1));
    EXPECT_FALSE(model.modelIndex(nullptr).isValid());

    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Column 2"));
    EXPECT_EQ(model.headerData(3, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("Row 3"));
    EXPECT_FALSE(model.headerData(2, Qt::Horizontal, Qt::DecorationRole).isValid());
    EXPECT_EQ(model.mimeTypes(), QStringList {"text/uri-list"});
    EXPECT_EQ(model.supportedDropActions(), Qt::CopyAction);
    EXPECT_TRUE(model.flags(model.index(0)).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_TRUE(model.flags(model.index(0)).testFlag(Qt::ItemIsSelectable));
    EXPECT_FALSE(model.flags(QModelIndex()).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_TRUE(model.flags(QModelIndex()).testFlag(Qt::ItemIsDropEnabled));

    // The model of a list of its own follows no name.
    VDPhotoListModel own(shown, nullptr);
    EXPECT_EQ(own.rowCount(), 2);
    EXPECT_TRUE(own.photoListName().isEmpty());
}

// Levels and sizes translate both ways, and what is not in the table ends at level 11: 40 is
// beyond the 11 levels and gives 111 by 84, while 50 by 50 is no listed size and gives 11.
TEST_F(VDPhotoListModelTest, ThumbnailSizes)
{
    VDPhotoListModel model(ourMain);
    EXPECT_EQ(VDPhotoListModel::getNumThumbnailSizes(), 11);
    EXPECT_EQ(model.intToThumbnailSize(0), QSize(0, 0));
    EXPECT_EQ(model.intToThumbnailSize(8), QSize(220, 166));
    EXPECT_EQ(model.intToThumbnailSize(40), QSize(111, 84));
    EXPECT_EQ(model.thumbnailSizeToInt(QSize(220, 166)), 8);
    EXPECT_EQ(model.thumbnailSizeToInt(QSize(50, 50)), 11);

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy sizes(&model, &VDPhotoListModel::thumbnailSizeChanged);
    // All three calls name the size the model already has: level 11, its measure, and an unlisted
    // size that falls back to 11. They must stay silent, since a reset costs a view its selection
    // and current index.
    model.setThumbnailSize(11);
    model.setThumbnailSize(QSize(111, 84));
    model.setThumbnailSize(QSize(50, 50));
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(sizes.size(), 0);
    model.setThumbnailSize(8);
    model.setThumbnailSize(QSize(220, 166));
    EXPECT_EQ(resets.size(), 1);
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_EQ(sizes.at(0).at(0).toInt(), 8);
    model.setThumbnailSize(QSize(60, 40));
    EXPECT_EQ(model.standardThumbnailSize(), 11);
    EXPECT_EQ(resets.size(), 2);
}

// Not cached: the loading picture at the thumbnail size and one request per call; cached:
// the image, without a request.
TEST_F(VDPhotoListModelTest, DecorationIsTheCacheOrTheLoadingPicture)
{
    const RVStagedResources resources;
    ASSERT_TRUE(resources.isLoaded());
    const QList<const VDPhoto *> shown = mainPhotos({QStringLiteral("a.jpg")});
    VDPhotoListModel model(ourMain);
    // The type of the variant tells the two answers apart: a QPixmap is the loading picture, a
    // QImage the cached thumbnail. Later tests rely on this as well.
    const QVariant loading = model.data(model.index(0), Qt::DecorationRole);
    ASSERT_EQ(loading.userType(), int(QMetaType::QPixmap));
    EXPECT_EQ(loading.value<QPixmap>().size(), QSize(111, 84));
    EXPECT_EQ(requests.value(shown.at(0)), 1);
    // Forwarding is off, so the first request reached no queue and nothing is waiting for this
    // photo; the model asks again and the count goes to 2.
    model.data(model.index(0), Qt::DecorationRole);
    EXPECT_EQ(requests.value(shown.at(0)), 2);

    // The loading picture follows a size of its own too.
    model.setThumbnailSize(QSize(64, 48));
    EXPECT_EQ(model.data(model.index(0), Qt::DecorationRole).value<QPixmap>().size(), QSize(111, 84));
    model.setThumbnailSize(QSize(220, 166));
    EXPECT_EQ(model.data(model.index(0), Qt::DecorationRole).value<QPixmap>().size(), QSize(220, 166));

    shown.at(0)->vdPixelMap(false)->pixmap(QSize(220, 166));
    requests.clear();
    const QVariant cached = model.data(model.index(0), Qt::DecorationRole);
    ASSERT_EQ(cached.userType(), int(QMetaType::QImage));
    // The image ends at 220 by 165 inside the 220 by 166 box, while the loading picture fills the
    // box; the size of a cached image need not equal the nominal one.
    EXPECT_EQ(cached.value<QImage>().size(), QSize(220, 165));
    EXPECT_TRUE(requests.isEmpty());
}

// Asked again while its load waits, a row renews that request rather than adding one; a
// request the queue dropped is asked for anew, so the row never waits for nothing.
TEST_F(VDPhotoListModelTest, AskingAgainWhileLoadingRenewsTheRequest)
{
    forward = true;
    const QList<const VDPhoto *> shown = mainPhotos({QStringLiteral("a.jpg")});
    VDPhotoListModel model(ourMain);
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    const auto resume = [queue] {
        // The flag is changed under the mutex, so a thread that waits with it cannot miss the
        // wake-up between testing the flag and going to sleep.
        std::lock_guard<std::mutex> lock(globalWaitMutex);
        queue->stopWaiting();
        globalWaitForReady.notify_all();
    };
    // Later tests find the queue running, whatever this one stops at.
    const auto resumeAtTheEnd = qScopeGuard(resume);
    queue->startWaiting();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(model.data(model.index(0), Qt::DecorationRole).userType(), int(QMetaType::QPixmap));
    // Only the first call goes through the requester; the other two find the request waiting in
    // the paused queue and renew it there, which gives 1 and not 3.
    EXPECT_EQ(requests.value(shown.at(0)), 1);
    queue->discardAllRequests();
    model.data(model.index(0), Qt::DecorationRole);
    EXPECT_EQ(requests.value(shown.at(0)), 2);

    resume();
    const QSize size = model.intToThumbnailSize(model.standardThumbnailSize());
    ASSERT_TRUE(VDFakeHost::waitFor([&] { return shown.at(0)->vdPixelMap(false)->sizeIsAlreadyPresent(size); }));
    EXPECT_EQ(model.data(model.index(0), Qt::DecorationRole).userType(), int(QMetaType::QImage));
    EXPECT_EQ(requests.value(shown.at(0)), 2);
}

// A finished image refreshes only the rows of its photo: the view keeps its current index
// and selection, and nothing is reset.
TEST_F(VDPhotoListModelTest, FinishedImageRefreshesItsRows)
{
    const QList<const VDPhoto *> shown = photos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    VDPhotoListModel model(QList<const VDPhoto *> {shown.at(0), shown.at(1), shown.at(0)}, nullptr);
    QListView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Making row 2 current also selects it and clears what was selected before, so this has to
    // precede the selection of row 1; together they give the two selected indexes checked below.
    view.setCurrentIndex(model.index(2));
    view.selectionModel()->select(model.index(1), QItemSelectionModel::Select);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    emit VDImageLoadingQueue::instance()->imageReady(shown.at(0));
    ASSERT_TRUE(VDFakeHost::waitFor([&changed] { return changed.size() >= 2; }));
    EXPECT_EQ(resets.size(), 0);
    // dataChanged carries the first index, the last index and the roles. Two reports of one row
    // each, 0 to 0 and 2 to 2, are expected instead of one range 0 to 2, which would refresh b.jpg
    // in row 1 too.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), model.index(0));
    EXPECT_EQ(changed.at(0).at(1).toModelIndex(), model.index(0));
    EXPECT_EQ(changed.at(1).at(0).toModelIndex(), model.index(2));
    EXPECT_EQ(changed.at(1).at(2).value<QVector<int>>(), QVector<int> {Qt::DecorationRole});
    EXPECT_EQ(view.currentIndex(), model.index(2));
    EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 2);
    EXPECT_TRUE(view.selectionModel()->isSelected(model.index(1)));

    // A photo the model does not show changes nothing.
    emit VDImageLoadingQueue::instance()->imageReady(nullptr);
    // Gives a queued delivery the chance to arrive; without it the count of 2 could merely mean
    // that the signal was still waiting.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.size(), 2);
}

// Dragged rows become file URLs in the order of the indexes.
TEST_F(VDPhotoListModelTest, MimeDataListsFileUrls)
{
    const QList<const VDPhoto *> shown =
        mainPhotos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    VDPhotoListModel model(ourMain);
    // mimeData hands the object to its caller, who must delete it. The indexes 2, 0, invalid, 1
    // become the files c, a, b: the invalid one is passed over and the rest are not sorted.
    const std::unique_ptr<QMimeData> data(
        model.mimeData({model.index(2), model.index(0), QModelIndex(), model.index(1)}));
    const QList<QUrl> expected {QUrl::fromLocalFile(shown.at(2)->fileInfo().absoluteFilePath()),
                                QUrl::fromLocalFile(shown.at(0)->fileInfo().absoluteFilePath()),
                                QUrl::fromLocalFile(shown.at(1)->fileInfo().absoluteFilePath())};
    EXPECT_EQ(data->urls(), expected);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("text/uri-list")));
}

// The model follows its list's changes until it is bound to another list.
TEST_F(VDPhotoListModelTest, FollowsItsNamedList)
{
    const QList<const VDPhoto *> shown = mainPhotos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    VDPhotoListModel model(ourMain);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy listChanged(&model, &VDPhotoListModel::listChanged);
    QSignalSpy rowChanged(&model, &VDPhotoListModel::photoChanged);
    const VDPhoto *c = photo(QStringLiteral("c.jpg"));
    VDPhotoListManager::instance()->reloadList(ourMain);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(listChanged.size(), 1);
    // List positions count from 1 and rows from 0, so position 2 is row 1. One move may announce
    // the photo more than once, hence the look at the last report.
    mainList()->setPhotoWithIdx(2);
    ASSERT_FALSE(rowChanged.isEmpty());
    EXPECT_EQ(rowChanged.last().at(0).toModelIndex(), model.index(1));

    model.setListName(ourMain);
    EXPECT_EQ(resets.size(), 1);
    // SourceList gets the query of the main list and thus the same three photos. The main list is
    // then cut down to c.jpg, so a count of 3 after the switch can only come from SourceList.
    VDPhotoListManager::instance()->setImageCollectionQuery(
        QStringLiteral("SourceList"), VDPhotoListManager::instance()->imageCollectionQuery(ourMain), true);
    mainList()->setPhotos({c});
    model.setListName(QStringLiteral("SourceList"));
    EXPECT_EQ(model.rowCount(), 3);
    // The switch itself may report changes, so the spies are emptied first; a later report would
    // mean the model still follows the main list.
    resets.clear();
    rowChanged.clear();
    mainList()->setPhotos(shown);
    mainList()->nextImage();
    EXPECT_EQ(resets.size(), 0);
    EXPECT_TRUE(rowChanged.isEmpty());
    EXPECT_EQ(model.rowCount(), 3);
}

// Marking a shown photo, or handing it over for ordering, refreshes its row.
TEST_F(VDPhotoListModelTest, MarkedAndOrderedPhotosRefreshTheirRows)
{
    const QList<const VDPhoto *> shown = mainPhotos({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    VDPhotoListModel model(ourMain);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy rowChanged(&model, &VDPhotoListModel::photoChanged);
    RVStringListFileRegistry *registry = RVStringListFileRegistry::instance();
    for (const QString &list : {QStringLiteral("meineVorgemerktenFotos"), QStringLiteral("tempBestell")}) {
        SCOPED_TRACE(list.toStdString());
        changed.clear();
        rowChanged.clear();
        registry->add(list, shown.at(1)->fileInfo().absoluteFilePath());
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.at(0).at(0).toModelIndex(), model.index(1));
        ASSERT_EQ(rowChanged.size(), 1);
        EXPECT_EQ(rowChanged.at(0).at(0).toModelIndex(), model.index(1));
        registry->add(list, myTree.path(QStringLiteral("elsewhere.jpg")));
        EXPECT_EQ(changed.size(), 1);
        // The registry outlives the test, so the entries are taken out again. Refreshes this may
        // cause do not disturb the next pass, which empties both spies first.
        registry->clear(list);
    }
}

} // namespace

/*
 * The grid through the real decoder and loading thread: files are copied into the test
 * folder and shown in an offscreen list view at a grid size.
 */
class VDPhotoListModelLoadingTest : public VDPhotoListModelTest
{
protected:
    static constexpr int ourGridLevel = 9;

    void SetUp() override
    {
        // The base set-up comes first so that the empty decoder, which brings back the real one,
        // has the last word. Forwarding is on because the thumbnails must really be loaded.
        VDPhotoListModelTest::SetUp();
        VDPixelMap::setDecoder(VDPixelMap::Decoder());
        forward = true;
    }

    /// A copy of the test photo theSource under theName, in the collection.
    const VDPhoto *copiedPhoto(const QString &theSource, const QString &theName)
    {
        // QFile::copy does not overwrite, so theName must still be free in the test folder. EXPECT
        // is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        const QString path = myTree.path(theName);
        EXPECT_TRUE(QFile::copy(RVTestEnvironment::photoPath(theSource), path));
        return collection()->importPhoto(path);
    }

    void showInGrid(QListView &theView, VDPhotoListModel &theModel)
    {
        // The size is set before the view gets the model, so no paint can ask for thumbnails at
        // the starting level and spoil the count of one request per photo.
        theModel.setThumbnailSize(ourGridLevel);
        theView.setViewMode(QListView::IconMode);
        theView.setGridSize(theModel.intToThumbnailSize(ourGridLevel) + QSize(8, 8));
        theView.setUniformItemSizes(true);
        theView.setSelectionMode(QAbstractItemView::ExtendedSelection);
        // A view asks for the decoration only of rows it paints, so the window must be large
        // enough for every photo at this grid size; a row outside it would not load.
        theView.resize(1300, 1000);
        theView.setModel(&theModel);
        theView.show();
    }

    static QImage thumbnail(const VDPhotoListModel &theModel, int theRow)
    {
        return theModel.data(theModel.index(theRow), Qt::DecorationRole).value<QImage>();
    }
};

// Every photo of the folder gets its thumbnail after one request: turned upright, or the
// defect picture; the view's current index and selection survive every arrival.
TEST_F(VDPhotoListModelLoadingTest, GridShowsEveryThumbnailAfterOneRequest)
{
    QStringList sources {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")};
    for (const QString &folder : {QStringLiteral("orientation"), QStringLiteral("invalid")}) {
        for (const QString &name : QDir(RVTestEnvironment::photoPath(folder)).entryList(QDir::Files, QDir::Name))
            sources.append(folder + QLatin1Char('/') + name);
    }
    // Each copy is named after the last part of its path, orientation/landscape_1.jpg becoming
    // landscape_1.jpg, so a file name may occur only once over both folders.
    for (const QString &source : sources)
        copiedPhoto(source, source.section(QLatin1Char('/'), -1));
    const VDPhoto *broken = photo(QStringLiteral("zz_broken.jpg"));
    VDPhotoListManager::instance()->reloadList(ourMain);
    VDPhotoListModel model(ourMain);
    QListView view;
    showInGrid(view, model);
    view.setCurrentIndex(model.index(4));
    view.selectionModel()->select(model.index(6), QItemSelectionModel::Select);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QHash<const VDPhoto *, int> served;
    // With the model as context the count runs in the model's thread even when the loading thread
    // emits, so the hash needs no lock.
    QObject::connect(VDImageLoadingQueue::instance(), &VDImageLoadingQueue::imageReady, &model,
                     [&served](const VDPhoto *thePhoto) { ++served[thePhoto]; });

    const QSize size = model.intToThumbnailSize(ourGridLevel);
    const QList<const VDPhoto *> shown = mainList()->photoList();
    ASSERT_EQ(shown.size(), sources.size() + 1);
    // The broken photo is among those waited for, so a failed load has to mark its size as present
    // as well; otherwise this would run to the limit of 60000 and fail.
    const bool allLoaded = VDFakeHost::waitFor(
        [&shown, &size] {
            return std::all_of(shown.begin(), shown.end(), [&size](const VDPhoto *thePhoto) {
                return thePhoto->vdPixelMap(false)->sizeIsAlreadyPresent(size);
            });
        },
        60000);
    ASSERT_TRUE(allLoaded);
    // The last arrivals are painted too.
    VDFakeHost::waitFor([] { return false; }, 300);
    EXPECT_TRUE(view.grab().save(RVStagedResources::screenshotPath(QStringLiteral("VDPhotoListModelGrid.png"))));

    // Each photo is asked for and loaded once: the view repaints the bounding box of the
    // rows changed since its last paint, and a row still loading that it touches renews its
    // request.
    EXPECT_EQ(resets.size(), 0);
    for (const VDPhoto *photo : shown) {
        SCOPED_TRACE(nameOf(photo).toStdString());
        EXPECT_EQ(served.value(photo), 1);
        EXPECT_EQ(requests.value(photo), 1);
    }
    EXPECT_EQ(view.currentIndex(), model.index(4));
    EXPECT_TRUE(view.selectionModel()->isSelected(model.index(4)));
    EXPECT_TRUE(view.selectionModel()->isSelected(model.index(6)));

    EXPECT_EQ(thumbnail(model, model.modelIndex(broken).row()), VDPixelMap::brokenPlaceholder());
    // Stored in all eight orientations, the picture looks the same upright.
    auto rowOf = [&model, &shown](const QString &theName) {
        for (const VDPhoto *photo : shown) {
            if (nameOf(photo) == theName)
                return model.modelIndex(photo).row();
        }
        return -1;
    };
    for (const QString &kind : {QStringLiteral("landscape"), QStringLiteral("portrait")}) {
        const QImage first = thumbnail(model, rowOf(kind + QStringLiteral("_1.jpg")));
        // Reduced to 16 by 16 grey values, the pictures lose the small differences of compression
        // and scaling but keep the layout of light and dark, in which a wrong turn would show.
        const QImage reference = first.scaled(16, 16).convertToFormat(QImage::Format_Grayscale8);
        EXPECT_EQ(first.width() > first.height(), kind == QLatin1String("landscape"));
        for (int orientation = 2; orientation <= 8; ++orientation) {
            const QString name = kind + QStringLiteral("_%1.jpg").arg(orientation);
            SCOPED_TRACE(name.toStdString());
            const QImage image = thumbnail(model, rowOf(name));
            EXPECT_EQ(image.size(), first.size());
            const QImage small = image.scaled(16, 16).convertToFormat(QImage::Format_Grayscale8);
            int difference = 0;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x)
                    difference += std::abs(qGray(small.pixel(x, y)) - qGray(reference.pixel(x, y)));
            }
            // 256 is the number of pixels, 16 times 16, so this is the mean difference per pixel:
            // the sum has to stay below 24 * 256 = 6144, out of 65280 for black against white.
            EXPECT_LT(difference / 256, 24);
        }
    }
}

// A file that cannot be decoded and an image smaller than the grid size are each asked for
// once, however long the grid is shown.
TEST_F(VDPhotoListModelLoadingTest, SmallAndUndecodableImagesAreAskedForOnce)
{
    const QString small = myTree.path(QStringLiteral("small.png"));
    // 50 by 40 is below even the smallest thumbnail of 111 by 84. The cache must still count the
    // size asked for as present once the image is loaded, or every paint would ask again.
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(small));
    collection()->importPhoto(small);
    photo(QStringLiteral("undecodable.jpg"));
    VDPhotoListManager::instance()->reloadList(ourMain);
    VDPhotoListModel model(ourMain);
    int ready = 0;
    QObject::connect(VDImageLoadingQueue::instance(), &VDImageLoadingQueue::imageReady, &model, [&ready] { ++ready; });
    QListView view;
    showInGrid(view, model);
    VDFakeHost::waitFor([] { return false; }, 2000);
    EXPECT_EQ(requests.size(), 2);
    for (const VDPhoto *photo : mainList()->photoList())
        EXPECT_EQ(requests.value(photo), 1) << nameOf(photo).toStdString();
    // The failed load reports imageReady too, once, just like the small picture.
    EXPECT_EQ(ready, 2);
}
