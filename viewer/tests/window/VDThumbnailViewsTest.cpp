/*
 * Drives the real grid and strip views with copies of the shared test photos and checks how view,
 * named photo list and delegate stay in step. Tests that paint show the view and wait until its
 * visible thumbnails are cached, because a shot taken earlier could contain loading placeholders.
 * Mouse and scroll events go in at the view and are checked at the list, and changes of the list
 * are checked at the view. Screenshots are saved for a look by eye, while caption contrast,
 * markers of defect and current photos are asserted.
 */
#include "viewer/collection/VDPhotoListModel.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/window/VDThumbnailFixture.h"
#include "viewer/window/VDGridView.h"
#include "viewer/window/VDListView.h"
#include "viewer/window/VDPhotoThumbnailDelegate.h"

#include <QColor>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>

namespace {

const QString MAIN = QStringLiteral("MainSelection");

/// Every shared test photo, the broken ones included.
QStringList allPhotos()
{
    QStringList photos {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg"),
                        QStringLiteral("corrupted.jpg")};
    // Read from disk, so a photo added to one of these folders joins the tests by itself.
    // copyPhotos() keeps just the file name, so names must differ across the folders, or two
    // photos would land on the same path.
    for (const QString &folder : {QStringLiteral("gps"), QStringLiteral("invalid"), QStringLiteral("orientation")}) {
        for (const QString &name :
             QDir(RVTestEnvironment::photoPath(folder)).entryList({QStringLiteral("*.jpg")}, QDir::Files))
            photos << folder + QLatin1Char('/') + name;
    }
    return photos;
}

VDPhotoList *mainList()
{
    return VDPhotoListManager::instance()->photoList(MAIN);
}

/// The centre of theRow's item in theView's viewport.
QPoint centreOf(const QListView &theView, int theRow)
{
    // In viewport coordinates, which is what mouse events sent to the viewport need. Take it
    // afresh after a scroll, since the rectangle moves with the content.
    return theView.visualRect(theView.model()->index(theRow, 0)).center();
}

/// The WCAG contrast ratio of two colours (1 to 21; body text wants at least 4.5).
double contrast(const QColor &theOne, const QColor &theOther)
{
    const auto luminance = [](const QColor &theColour) {
        // Turns a gamma-encoded sRGB channel from 0 to 1 into linear light; the weighted sum needs
        // linear values.
        const auto linear = [](double theChannel) {
            return theChannel <= 0.03928 ? theChannel / 12.92 : std::pow((theChannel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(theColour.redF()) + 0.7152 * linear(theColour.greenF()) +
            0.0722 * linear(theColour.blueF());
    };
    // The added 0.05 keeps the divisor above zero for black. Yellow on black gives (0.9278 + 0.05)
    // / 0.05, about 19.6.
    const double one = luminance(theOne) + 0.05;
    const double other = luminance(theOther) + 0.05;
    // Larger over smaller, so the order of the arguments does not matter and the result is at
    // least 1.
    return std::max(one, other) / std::min(one, other);
}

/// The pixels of theShot in the yellow of the captions.
int yellowPixels(const QImage &theShot)
{
    int count = 0;
    for (int y = 0; y < theShot.height(); ++y)
        for (int x = 0; x < theShot.width(); ++x) {
            const QColor colour = theShot.pixelColor(x, y);
            // The condition adds 1 or 0. The limits are strict enough that mainly the solid parts
            // of the glyphs count, not their blended edges.
            count += colour.red() > 200 && colour.green() > 200 && colour.blue() < 80;
        }
    return count;
}

/// The captions of theView, shot as theShot, are there and read on the view's ground: the
/// gap in the top-left corner between the items.
void expectReadableCaptions(const QAbstractItemView &theView, const QImage &theShot)
{
    EXPECT_GT(yellowPixels(theShot), 50);
    // Grabs the viewport anew, because theShot shows the whole view and its corner may belong to
    // the view's border.
    const QColor ground = theView.viewport()->grab().toImage().pixelColor(2, 2);
    // Stricter than the 4.5 for body text. A black ground passes with about 19.6; a white one
    // would fail with about 1.07.
    EXPECT_GE(contrast(ground, Qt::yellow), 7.0) << ground.name().toStdString();
}

} // namespace

/// Copies of all test photos in "MainSelection".
class VDThumbnailViewsTest : public VDThumbnailFixture
{
protected:
    void SetUp() override
    {
        VDThumbnailFixture::SetUp();
        const QString folder = copyPhotos(QStringLiteral("all"), allPhotos());
        // Undecodable: its thumbnail is the "Defekt" placeholder. First by name and by date.
        myBroken = myTree.write(QStringLiteral("all/0_broken.jpg"), QByteArrayLiteral("no picture in here"));
        // Comes after the broken file is written, so that the import finds it too.
        myPhotos = show(MAIN, folder);
        // The tests use fixed positions such as at(5) and need enough items to scroll. A fatal
        // failure here keeps the test body from running.
        ASSERT_GT(myPhotos.size(), 30);
    }

    /// Shows theView and waits until the thumbnails of theSize it shows are cached.
    static bool showAndLoad(QAbstractItemView &theView, const QSize &theSize)
    {
        theView.show();
        // Exposure comes first because item rectangles are reliable only once the view is laid
        // out. If it fails, the wait is skipped; otherwise the event loop runs for up to 60
        // seconds until the visible items are loaded.
        return QTest::qWaitForWindowExposed(&theView) && waitFor([&] { return screenCached(theView, theSize); });
    }

    // A copy of the list as it was after the import. Sorting the named list later leaves it alone,
    // so at(0) remains the same photo while its row may change.
    QList<const VDPhoto *> myPhotos;
    QString myBroken;
};

TEST_F(VDThumbnailViewsTest, GridFollowsPressDoubleClickWheelAndPageDown)
{
    VDGridView grid;
    grid.resize(800, 600);
    EXPECT_EQ(grid.thumbnailSize(), 6);
    EXPECT_EQ(grid.iconSize(), VDPixelMap::globalStandardSizes.at(6));
    ASSERT_TRUE(showAndLoad(grid, VDPixelMap::globalStandardSizes.at(6)));

    // A press alone makes the photo current.
    QSignalSpy current(&grid, &VDGridView::currentPhotoChangedTo);
    // Pressed without release, so the checks that follow see the effect of the press by itself.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(grid, 1));
    EXPECT_EQ(mainList()->currentPhoto(), myPhotos.at(1));
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(grid, 1));

    // A double click comes after a click on the same photo.
    QSignalSpy single(&grid, &VDGridView::requestSingleImageView);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(grid, 2));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(grid, 2));
    EXPECT_EQ(single.count(), 1);
    EXPECT_EQ(mainList()->currentPhoto(), myPhotos.at(2));

    // The list moves, the view follows.
    mainList()->setCurrentPhotoTo(myPhotos.at(5));
    EXPECT_EQ(grid.currentIndex().row(), 5);

    QScrollBar *scroll = grid.verticalScrollBar();
    // If everything fitted into the window, the wheel and the keys could not move anything and the
    // checks below would have no meaning.
    ASSERT_GT(scroll->maximum(), 0);
    // An angle delta of -120 is one notch of a usual mouse wheel, turned towards the user, which
    // scrolls down.
    QWheelEvent wheel(QPointF(400, 300), grid.viewport()->mapToGlobal(QPoint(400, 300)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid.viewport(), &wheel);
    const int afterWheel = scroll->value();
    EXPECT_GT(afterWheel, 0);
    // The keys start from row 5, where the list has put the cursor, so several pages are needed to
    // get well beyond the wheel's position.
    for (int page = 0; page < 4; ++page)
        QTest::keyClick(&grid, Qt::Key_PageDown);
    EXPECT_GT(scroll->value(), afterWheel);
    // Keys move the view's cursor, not the list's current photo.
    EXPECT_EQ(mainList()->currentPhoto(), myPhotos.at(5));
}

TEST_F(VDThumbnailViewsTest, GridLayoutsLookRight)
{
    VDPhotoListManager *manager = VDPhotoListManager::instance();
    // One photo is marked and the next handed over, so that the shots contain both order markers.
    RVStringListFileRegistry::instance()->add(ourMarkedList, myPhotos.at(0)->fileInfo().absoluteFilePath());
    RVStringListFileRegistry::instance()->add(ourHandedOverList, myPhotos.at(1)->fileInfo().absoluteFilePath());
    // Gives the ratings 0 to 5 in turn; photo 7, for example, gets 1. The sort by rating then has
    // photos of each kind to arrange.
    for (int i = 0; i < myPhotos.size(); ++i)
        myPhotos.at(i)->vdMetaData()->setData(QStringLiteral("xmp:Rating"), QString::number(i % 6));
    VDGridView grid;
    grid.resize(800, 600);
    grid.setThumbnailSize(8);
    ASSERT_TRUE(showAndLoad(grid, VDPixelMap::globalStandardSizes.at(8)));

    // Each entry pairs a screenshot's name with the sort that produces its layout. The functions
    // run in the loop, not here.
    const std::pair<const char *, std::function<void()>> layouts[] = {
        {"grid_unsorted.png", [&] { manager->doNotSort(MAIN); }},
        {"grid_by_rating.png", [&] { manager->sortByDecreasingStarRating(MAIN); }},
        {"grid_by_name.png", [&] { manager->sortByFileName(MAIN); }},
        {"grid_by_date.png", [&] { manager->sortByDateTimeOriginal(MAIN); }},
    };
    for (const auto &[file, sort] : layouts) {
        sort();
        mainList()->setCurrentPhotoTo(myPhotos.at(0));
        grid.scrollToTop();
        // Waits again in each round, because a new order can bring photos to the top whose
        // thumbnails are not loaded yet.
        ASSERT_TRUE(waitFor([&] { return screenCached(grid, VDPixelMap::globalStandardSizes.at(8)); }));
        // Lets pending repaints and layout work finish before the shot is taken.
        QCoreApplication::processEvents();
        const QImage shot = grid.grab().toImage();
        EXPECT_TRUE(shot.save(VDScreenshot::path(QLatin1String(file)))) << file;
        // Sorted by name, the items have text captions, which the contrast check needs; an
        // unsorted grid has none.
        if (QLatin1String(file) == QLatin1String("grid_by_name.png"))
            expectReadableCaptions(grid, shot);
    }
    // The undecodable file's thumbnail is the "Defekt" placeholder.
    EXPECT_TRUE(VDImageCollection::instance()->getPhotoWithPath(myBroken)->vdPixelMap(false)->isDefect());
}

TEST_F(VDThumbnailViewsTest, StripsMarkTheirSelectionInTheirColour)
{
    // The main list was filled in SetUp(); the other two get the same folder, so that the strips
    // differ by mode and not by content.
    show(QStringLiteral("SourceList"), myTree.path(QStringLiteral("all")));
    show(QStringLiteral("TargetList"), myTree.path(QStringLiteral("all")));
    struct Case
    {
        VDListViewMode mode;
        QString list;
        const char *file;
    };
    for (const Case &c : {Case {MAIN_VIEW, MAIN, "strip_main.png"},
                          Case {SOURCE_VIEW, QStringLiteral("SourceList"), "strip_source.png"},
                          Case {TARGET_VIEW, QStringLiteral("TargetList"), "strip_target.png"}}) {
        SCOPED_TRACE(c.file);
        // Built in main mode on purpose and switched afterwards: the later mode() check shows that
        // setMode() reaches the delegate too.
        VDListView strip(nullptr, MAIN_VIEW);
        strip.setMode(c.mode);
        strip.setPhotoListName(c.list);
        strip.setIconSize(VDPixelMap::globalStandardSizes.at(9));
        strip.resize(900, VDPixelMap::globalStandardSizes.at(9).height() + 40);
        ASSERT_TRUE(showAndLoad(strip, VDPixelMap::globalStandardSizes.at(9)));
        // Set while the strip is visible, so the shot shows the selection as it follows the list.
        VDPhotoListManager::instance()->photoList(c.list)->setCurrentPhotoTo(
            VDPhotoListManager::instance()->photoList(c.list)->photoList().at(1));
        QCoreApplication::processEvents();
        const QImage shot = strip.grab().toImage();
        EXPECT_TRUE(shot.save(VDScreenshot::path(QLatin1String(c.file))));
        expectReadableCaptions(strip, shot);
        // The cast is unchecked and holds only as long as the strip uses this delegate class.
        EXPECT_EQ(static_cast<VDPhotoThumbnailDelegate *>(strip.itemDelegate())->mode(), c.mode);
    }
}

TEST_F(VDThumbnailViewsTest, OnlyTheDialogStripsFollowScrolling)
{
    show(QStringLiteral("SourceList"), myTree.path(QStringLiteral("all")));
    for (const VDListViewMode mode : {MAIN_VIEW, SOURCE_VIEW}) {
        SCOPED_TRACE(mode);
        const QString name = mode == MAIN_VIEW ? MAIN : QStringLiteral("SourceList");
        VDPhotoList *list = VDPhotoListManager::instance()->photoList(name);
        list->setCurrentPhotoTo(list->photoList().first());
        VDListView strip(nullptr, mode);
        strip.setMode(mode);
        strip.setPhotoListName(name);
        strip.setIconSize(VDPixelMap::globalStandardSizes.at(10));
        strip.resize(600, 150);
        strip.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
        // Repeated now that the strip is shown, so that the scrolling below is what separates this
        // state from the checks.
        list->setCurrentPhotoTo(list->photoList().first());

        // Five items on, so that the middle of the strip meets a thumbnail, not a gap.
        const QModelIndex first = strip.model()->index(0, 0);
        // Both rectangles shift alike with the current scroll position, so their difference is the
        // plain distance from the first item. With items 100 pixels apart it would be 500.
        strip.horizontalScrollBar()->setValue(strip.visualRect(strip.model()->index(5, 0)).left() -
                                              strip.visualRect(first).left());
        QCoreApplication::processEvents();
        if (mode == MAIN_VIEW) {
            EXPECT_EQ(list->currentPhoto(), list->photoList().first());
        } else {
            // Asserts that the current photo has changed but not to which one, as that depends on
            // the item widths. The next check ties the view's cursor to the list's choice.
            EXPECT_NE(list->currentPhoto(), list->photoList().first());
            EXPECT_EQ(strip.selectionModel()->currentIndex(), strip.listModel()->modelIndex(list->currentPhoto()));
        }
    }
}

TEST_F(VDThumbnailViewsTest, EmptyListStillRebindsModelAndDelegate)
{
    // SetUp() fills the main list alone, and TearDown() empties the target list after other tests.
    // The test needs this state, so it is checked first.
    ASSERT_TRUE(VDPhotoListManager::instance()->photoList(QStringLiteral("TargetList"))->photoList().isEmpty());
    VDListView strip(nullptr, TARGET_VIEW);
    strip.setPhotoListName(QStringLiteral("TargetList"));
    // The name must arrive at both the model and the delegate even though there is no photo to
    // trigger an update.
    EXPECT_EQ(strip.listModel()->photoListName(), QStringLiteral("TargetList"));
    EXPECT_EQ(strip.listModel()->rowCount(), 0);
    EXPECT_EQ(static_cast<VDPhotoThumbnailDelegate *>(strip.itemDelegate())->photoListName(),
              QStringLiteral("TargetList"));
    // With no rows there is nothing to select, so the current index has to stay invalid.
    EXPECT_FALSE(strip.selectionModel()->currentIndex().isValid());
    EXPECT_EQ(strip.dragDropMode(), QAbstractItemView::DragOnly);
    EXPECT_EQ(strip.listModel()->mimeTypes(), QStringList {QStringLiteral("text/uri-list")});
}

TEST_F(VDThumbnailViewsTest, BrokenAndVanishedFilesPaintThePlaceholder)
{
    // A file that goes while its thumbnail is being asked for.
    const VDPhoto *vanishing = myPhotos.at(3);
    // Deleted after the import, so the photo is still in the list and its absence is noticed only
    // when the thumbnail is loaded.
    QFile::remove(vanishing->fileInfo().absoluteFilePath());
    VDGridView grid;
    grid.resize(800, 600);
    grid.setThumbnailSize(10);
    // Can succeed only if the missing file counts as finished; otherwise the wait would run into
    // its timeout.
    ASSERT_TRUE(showAndLoad(grid, VDPixelMap::globalStandardSizes.at(10)));
    EXPECT_TRUE(vanishing->vdPixelMap(false)->isDefect());
    // Pages on through the other photos, broken ones among them, and handles events after each key
    // so that the newly visible items get painted.
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(&grid, Qt::Key_PageDown);
        QCoreApplication::processEvents();
    }
    // Checks merely that the view can still be painted, not what the picture shows.
    EXPECT_FALSE(grid.grab().isNull());
}
