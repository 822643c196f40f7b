/*
 * Exercises the content list's view and delegate through a picker of plain colour swatches, so
 * that sizes and pixels can be predicted exactly. The view works out a cell size from its
 * viewport, column count and normal icon size and hands it to the model, which returns it as the
 * size hint. The delegate asks for a thumbnail and paints it on the cell's background. The
 * favourite test also uses the shared status repository and the staged resources, and puts the
 * status it changed back at the end.
 */
#include "modelbase/jigs/RVJigStatus.h"
#include "modelbase/jigs/RVJigStatusRepository.h"
#include "modelbase/tests/jigs/RVFakeJig.h"
#include "modelbase/tests/pickers/RVSwatchPicker.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>

#include <climits>
#include <gtest/gtest.h>

namespace {

// Distinct from one another and from the white the cell starts with, so one probed pixel tells
// what was painted there.
const QColor WINDOW(0, 0, 200);
const QColor HIGHLIGHT(200, 0, 0);
const QColor PICTURE(0, 200, 0);

/// A cell of theSize painted by the delegate on a white picture.
QImage paintCell(RVSwatchView *theView, const QSize &theSize, bool theSelected, int theRow = 1)
{
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), theSize);
    option.palette.setColor(QPalette::Window, WINDOW);
    option.palette.setColor(QPalette::Highlight, HIGHLIGHT);
    option.state = theSelected ? QStyle::State_Selected : QStyle::State_None;
    QImage cell(theSize, QImage::Format_ARGB32);
    cell.fill(Qt::white);
    QPainter painter(&cell);
    theView->myDelegate->paint(&painter, option, theView->myModel.index(theRow));
    return cell;
}

} // namespace

TEST(RVContentListView, CellsFillTheColumns)
{
    // The expected widths are what remains after one spacing of 8 beside each column and one more,
    // divided by the columns: (400 - 3 * 8) / 2 = 188, and (400 - 4 * 8) / 3 = 122 rounded down.
    // The height follows the proportions of the normal size: 188 * 100 / 150 = 125. Ten pixels
    // cannot hold two columns and their spacings, so the cell falls back to 1x1, and a height
    // beyond what a widget can have is capped.
    const struct
    {
        int columns;
        QSize normal;
        int viewport;
        QSize cell;
    } cases[] = {
        {2, QSize(150, 100), 400, QSize(188, 125)},
        {2, QSize(150, 150), 400, QSize(188, 188)},
        {3, QSize(150, 100), 400, QSize(122, 81)},
        {1, QSize(100, 200), 400, QSize(384, 768)},
        // Degenerate input: one column, square cells, at least a pixel.
        {0, QSize(150, 100), 400, QSize(384, 256)},
        {-1, QSize(150, 100), 400, QSize(384, 256)},
        {INT_MIN, QSize(150, 100), 400, QSize(384, 256)},
        {INT_MAX, QSize(150, 100), 400, QSize(1, 1)},
        {2, QSize(0, 100), 400, QSize(188, 188)},
        {2, QSize(100, 0), 400, QSize(188, 188)},
        {2, QSize(-5, -5), 400, QSize(188, 188)},
        {2, QSize(1, INT_MAX), 400, QSize(188, QWIDGETSIZE_MAX)},
        {2, QSize(150, 100), 10, QSize(1, 1)},
    };
    for (const auto &c : cases) {
        RVSwatchView view;
        view.showWithViewportWidth(c.viewport);
        // The expected cells hold only for this exact viewport width, so a wrong setup stops the
        // test here.
        ASSERT_EQ(view.viewport()->width(), c.viewport);
        EXPECT_EQ(view.spacing(), 8);
        view.setGridColumnCount(c.columns);
        view.setNormalIconSize(c.normal);
        EXPECT_EQ(view.idealItemSize(), c.cell) << c.columns << " " << c.normal.width() << "x" << c.normal.height();
        // The view passes the ideal size on to the model, and the delegate's layout reads it from
        // there as the size hint. The three must agree.
        EXPECT_EQ(view.myModel.iconSize(), c.cell);
        EXPECT_EQ(view.myModel.index(0).data(Qt::SizeHintRole).toSize(), c.cell);
    }
}

TEST(RVContentListView, TheSameCountOrSizeAgainChangesNothing)
{
    RVSwatchView view;
    view.showWithViewportWidth(400);
    view.setNormalIconSize(QSize(150, 100));
    EXPECT_EQ(view.myModel.iconSize(), QSize(188, 125));

    // Only a reset would bring the ideal size back.
    const QSize marker(7, 7);
    view.myModel.setIconSize(marker);
    // Two columns is the view's starting count, as the 188 wide cell above shows, so this call
    // changes nothing.
    view.setGridColumnCount(2);
    view.setNormalIconSize(QSize(150, 100));
    EXPECT_EQ(view.myModel.iconSize(), marker);
    view.setGridColumnCount(3);
    EXPECT_EQ(view.myModel.iconSize(), QSize(122, 81));
    EXPECT_EQ(view.myModel.index(0).data(Qt::SizeHintRole).toSize(), QSize(122, 81));
    // The list is flat: a row has no children, so the index below it is invalid and gives no data.
    EXPECT_FALSE(view.myModel.index(0, 0, view.myModel.index(0)).data(Qt::SizeHintRole).isValid());
    EXPECT_EQ(RVSwatchModel().iconSize(), QSize(150, 150));
}

TEST(RVContentListView, TheCurrentItemSurvivesAResize)
{
    RVSwatchView view;
    view.showWithViewportWidth(400);
    view.setCurrentIndex(view.myModel.index(3));
    ASSERT_EQ(view.currentIndex().row(), 3);
    // Narrower than before, so the cells must shrink. That new size must not cost the view its
    // current or selected row.
    view.resize(300, 500);
    QApplication::processEvents();
    EXPECT_EQ(view.currentIndex().row(), 3);
    EXPECT_TRUE(view.selectionModel()->isSelected(view.myModel.index(3)));
    EXPECT_LT(view.myModel.iconSize().width(), 188);
}

TEST(RVContentListView, AcceptsOnlyDragsOfItsModelsFormat)
{
    RVSwatchView view;
    view.setAcceptDrops(true);
    const struct
    {
        QString format;
        bool acceptDrops;
        bool accepted;
    } cases[] = {
        {RVSwatchModel::format(), true, true},
        {QStringLiteral("text/uri-list"), true, false},
        {RVSwatchModel::format(), false, false},
    };
    for (const auto &c : cases) {
        view.setAcceptDrops(c.acceptDrops);
        QMimeData data;
        data.setData(c.format, "x");
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The flag is cleared first, so an accepted event can only be the handler's doing.
        event.setAccepted(false);
        view.dragEnterEvent(&event);
        EXPECT_EQ(event.isAccepted(), c.accepted) << c.format.toStdString();
    }
    QMimeData foreign;
    foreign.setData(QStringLiteral("text/plain"), "x");
    QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(false);
    view.dragMoveEvent(&move);
    // A move is accepted even with a foreign format. Qt sends moves to a widget only after it has
    // accepted the enter event, so the format is checked there.
    EXPECT_TRUE(move.isAccepted());
}

TEST(RVContentListDelegate, PaintsTheThumbnailCentredAndASelectedCellInset)
{
    RVSwatchView view;
    view.myModel.myColors[1] = PICTURE;
    view.myDelegate->myFixedSize = QSize(100, 100);

    // 104 × 101: 2 pixels of background left and right, the picture stretched to 101 high.
    const QImage plain = paintCell(&view, QSize(104, 101), false);
    EXPECT_EQ(view.myDelegate->myAskedSizes.takeLast(), QSize(104, 101));
    EXPECT_EQ(plain.pixelColor(1, 50), WINDOW);
    EXPECT_EQ(plain.pixelColor(2, 0), PICTURE);
    EXPECT_EQ(plain.pixelColor(101, 100), PICTURE);
    EXPECT_EQ(plain.pixelColor(102, 50), WINDOW);

    // Selected: asked for the cell less 2 on every side, on the highlight.
    view.myDelegate->myFixedSize = QSize();
    const QImage selected = paintCell(&view, QSize(104, 101), true);
    EXPECT_EQ(view.myDelegate->myAskedSizes.takeLast(), QSize(100, 97));
    for (const QPoint &point : {QPoint(0, 0), QPoint(1, 50), QPoint(103, 100), QPoint(50, 99)})
        EXPECT_EQ(selected.pixelColor(point), HIGHLIGHT) << point.x() << "," << point.y();
    EXPECT_EQ(selected.pixelColor(2, 2), PICTURE);
    // The last pixel of the inset picture: it starts at 2,2 and is 100x97, so it ends at 101,98.
    EXPECT_EQ(selected.pixelColor(101, 98), PICTURE);

    const RVContentListDelegate &delegate = *view.myDelegate;
    EXPECT_EQ(delegate.imageRect(QRect(0, 0, 104, 101), QImage(100, 100, QImage::Format_ARGB32)),
              QRect(2, 0, 100, 101));
    // The result may overhang the cell: rows -1 to 97 against the cell's 0 to 96, one row too many
    // above and below, so the picture stays centred.
    EXPECT_EQ(delegate.imageRect(QRect(0, 0, 100, 97), QImage(100, 100, QImage::Format_ARGB32)), QRect(0, -1, 100, 99));
}

TEST(RVContentListDelegate, AnEmptyThumbnailPaintsNothing)
{
    RVSwatchView view;
    const RVMessageCapture capture;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 50, 50);
    QImage cell(50, 50, QImage::Format_ARGB32);
    cell.fill(Qt::white);
    QPainter painter(&cell);
    // The invalid index makes the swatch delegate return a null image. Then not even the
    // background may be filled, and one warning is logged.
    view.myDelegate->paint(&painter, option, QModelIndex());
    painter.end();
    EXPECT_EQ(capture.count(QStringLiteral("RVContentListDelegate::paint thumbnail is empty")), 1);
    QImage white(50, 50, QImage::Format_ARGB32);
    white.fill(Qt::white);
    EXPECT_EQ(cell, white);
}

TEST(RVContentListDelegate, TheFavouriteSymbolOnlyOnFavouritesWideEnough)
{
    const RVStagedResources resources;
    ASSERT_TRUE(resources.isLoaded());
    RVSwatchView view;
    const QImage symbol = view.myDelegate->favoriteSymbol();
    ASSERT_FALSE(symbol.isNull());

    RVFakeJig favourite(JIG_TYPE_CLIPART, 8301, QStringLiteral("favourite"));
    RVFakeJig plain(JIG_TYPE_CLIPART, 8302, QStringLiteral("plain"));
    // The repository is a shared instance that outlives this test, which is why the status is set
    // back to none at the end.
    RVJigStatusRepository::instance()->setStatus(&favourite, RVJigStatus(JIG_STATUS_FAVOURITE));

    const auto painted = [&](RVJig *theJig, int theWidth) {
        QImage image(theWidth, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // The copy shares its pixels only until the symbol is painted. Painting detaches the
        // image, so this one stays white.
        const QImage before = image;
        view.myDelegate->paintFavouriteSymbol(&image, theJig);
        return image != before;
    };
    // The narrowest image that still gets the symbol is 4 pixels wider than the symbol; one pixel
    // less leaves it out.
    const int narrowest = symbol.width() + 4;
    EXPECT_TRUE(painted(&favourite, 100));
    EXPECT_TRUE(painted(&favourite, narrowest));
    EXPECT_FALSE(painted(&favourite, narrowest - 1));
    EXPECT_FALSE(painted(&plain, 100));
    EXPECT_FALSE(painted(nullptr, 100));
    // Nothing is compared here: the call only has to survive a missing image.
    view.myDelegate->paintFavouriteSymbol(nullptr, &favourite);

    // At 3 pixels from the top right corner, as the icon is.
    QImage image(100, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    view.myDelegate->paintFavouriteSymbol(&image, &favourite);
    const QPoint centre(100 - 3 - symbol.width() / 2, 3 + symbol.height() / 2);
    EXPECT_EQ(image.pixelColor(centre).rgb(), symbol.pixelColor(symbol.width() / 2, symbol.height() / 2).rgb());
    // Column 98 lies in the 3 pixel margin right of the symbol and must stay white.
    EXPECT_EQ(image.pixelColor(100 - 2, 20), QColor(Qt::white));
    RVJigStatusRepository::instance()->setStatus(&favourite, RVJigStatus(JIG_STATUS_NONE));
}

TEST(RVContentListView, GrabsAGridOfSwatches)
{
    RVSwatchView view;
    view.setNormalIconSize(QSize(150, 100));
    // Two columns of 188 in 400 pixels: Qt wraps a row of cells and spacings that fills the
    // viewport exactly, but not one of grid cells a cell and a spacing wide.
    view.showWithViewportWidth(400);
    view.setCurrentIndex(view.myModel.index(2));
    // The pending layout has to run before the grab and before the cell rectangles are read.
    QApplication::processEvents();
    const QImage grid = view.grab().toImage();
    grid.save(RVStagedResources::screenshotPath(QStringLiteral("RVContentListView.png")));
    // Each grid cell is 196 wide, so the 188 wide cell sits 4 in from its left. The next column
    // starts 196 further right and the next row 133 further down.
    EXPECT_EQ(view.visualRect(view.myModel.index(0)), QRect(4, 0, 188, 125));
    EXPECT_EQ(view.visualRect(view.myModel.index(1)), QRect(4 + 188 + 8, 0, 188, 125));
    EXPECT_EQ(view.visualRect(view.myModel.index(2)), QRect(4, 125 + 8, 188, 125));
    // The cells in the model's colours, a spacing apart; the current one is selected.
    const auto corner = [&view](int theRow) {
        // Cell rectangles are in viewport coordinates while the grab covers the whole view, hence
        // the mapping.
        return view.viewport()->mapTo(&view, view.visualRect(view.myModel.index(theRow)).topLeft());
    };
    EXPECT_EQ(grid.pixelColor(corner(0) + QPoint(94, 62)), QColor(Qt::red));
    EXPECT_EQ(grid.pixelColor(corner(1) + QPoint(94, 62)), QColor(Qt::green));
    // The corner falls in the 2 pixel border that a selected cell leaves around its picture, so
    // the highlight shows there.
    EXPECT_EQ(grid.pixelColor(corner(2)), view.palette().color(QPalette::Highlight));
    EXPECT_EQ(grid.pixelColor(corner(2) + QPoint(94, 62)), QColor(Qt::blue));
}

TEST(RVContentListView, EnsureVisibleScrollsToTheCurrentOrNewlySelectedCell)
{
    RVSwatchView view;
    // Five doublings turn 6 colours into 192 rows. The list is changed directly, without telling
    // the view, so this comes before the view is shown.
    for (int i = 0; i < 5; ++i)
        view.myModel.myColors += view.myModel.myColors;
    view.showWithViewportWidth(400, 200);
    QApplication::processEvents();
    const QModelIndex last = view.myModel.index(view.myModel.rowCount() - 1);
    // The last cell must start out of sight, or finding it visible later would prove nothing.
    ASSERT_FALSE(view.viewport()->rect().intersects(view.visualRect(last)));

    view.ensureVisible(last, QModelIndex());
    EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(last)));

    const QModelIndex first = view.myModel.index(0);
    view.ensureVisible(QItemSelection(first, first), QItemSelection());
    EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(first)));
    // Nothing newly selected, no valid current: nothing moves.
    view.ensureVisible(QItemSelection(), QItemSelection(last, last));
    view.ensureVisible(QModelIndex(), last);
    EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(first)));
}
