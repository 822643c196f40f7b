/*
 * Checks how the list view derives a square icon size from its width, spacing and column count,
 * and which item it reports when the selection changes.
 */
#include "guiwidgets/views/RVListView.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

#include <gtest/gtest.h>

TEST(RVListViewTest, IconsShareTheWidthOfARow)
{
    RVListView view;
    view.setFrameShape(QFrame::NoFrame);
    view.resize(405, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The widths below are worked out from a viewport without frame or scroll bar.
    ASSERT_EQ(view.viewport()->width(), 405);
    view.setIconSize(QSize(33, 33));

    QSignalSpy spy(&view, &RVListView::iconSizeChanged);
    for (int count : {0, -1}) {
        // Zero and negative counts leave the icon size alone and emit nothing.
        view.setGridColumnCount(count);
        EXPECT_EQ(view.iconSize(), QSize(33, 33)) << count;
    }
    EXPECT_EQ(spy.size(), 0);
    view.setGridColumnCount(4);
    // (405 - 5 - 5 x 0) / 4 = 100 with no spacing.
    EXPECT_EQ(view.iconSize(), QSize(100, 100));
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 100);

    // (405 - 5 - 5 x 10) / 4
    view.setSpacing(10);
    view.setGridColumnCount(4);
    // 350 / 4 is 87.5, cut to 87.
    EXPECT_EQ(view.iconSize(), QSize(87, 87));

    view.resize(205, 300);
    // The resize alone recalculates: (205 - 5 - 50) / 4 = 37.5, cut to 37.
    EXPECT_EQ(view.iconSize(), QSize(37, 37));
}

TEST(RVListViewTest, ReportsTheFirstSelectedItemOrTheCurrentOne)
{
    QStringListModel model({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    RVListView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    QSignalSpy spy(&view, &RVListView::selectedItemChanged);

    view.selectionModel()->select(QItemSelection(model.index(1), model.index(2)), QItemSelectionModel::Select);
    view.selectionModel()->setCurrentIndex(model.index(2), QItemSelectionModel::NoUpdate);
    view.selectionModel()->clearSelection();
    // Selecting b and c reports b; clearing the selection falls back to the current item, c.
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).toModelIndex(), model.index(1));
    EXPECT_EQ(spy.at(1).at(0).toModelIndex(), model.index(2));
}
