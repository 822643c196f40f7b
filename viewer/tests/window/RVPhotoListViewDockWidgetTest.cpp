/*
 * Checks how the photo strip's dock is put together, how it picks thumbnail sizes and how it
 * passes on a size hint. Each test builds its own dock; where the screen height matters, a
 * callback with a fixed number replaces it. Sizes are compared as indices into
 * VDPixelMap::globalStandardSizes, which the model reports and the view shows as an icon size.
 */
#include "viewer/window/RVPhotoListViewDockWidget.h"

#include "viewer/collection/VDPhotoListModel.h"
#include "viewer/tests/window/VDThumbnailFixture.h"
#include "viewer/window/RVSort.h"
#include "viewer/window/VDListView.h"

#include <QLayout>
#include <QSignalSpy>

namespace {

/// The dock on a screen whose available height is theHeight.
class ScreenDock : public RVPhotoListViewDockWidget
{
public:
    // The height is captured by value, so the callback stays valid after the constructor returns.
    explicit ScreenDock(int theHeight)
        : RVPhotoListViewDockWidget(nullptr, [theHeight] { return theHeight; })
    {
    }
};

} // namespace

using RVPhotoListViewDockWidgetTest = VDThumbnailFixture;

TEST_F(RVPhotoListViewDockWidgetTest, HasNoTitleBarAndSitsTopOrBottom)
{
    RVPhotoListViewDockWidget dock(nullptr);
    EXPECT_EQ(dock.objectName(), QStringLiteral("ListViewDockWidget"));
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Bildlaufleiste"));
    EXPECT_EQ(dock.listView()->windowTitle(), QStringLiteral("Fotolaufleiste"));
    ASSERT_NE(dock.titleBarWidget(), nullptr);
    EXPECT_EQ(dock.allowedAreas(), Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    EXPECT_EQ(dock.listView()->mode(), MAIN_VIEW);
    EXPECT_EQ(dock.sortWidget()->photoListName(), QStringLiteral("MainSelection"));
    EXPECT_EQ(dock.listModel(), dock.listView()->listModel());
    EXPECT_EQ(dock.listModel()->photoListName(), QStringLiteral("MainSelection"));
    // The sort boxes stand left of the strip.
    ASSERT_NE(dock.widget(), nullptr);
    EXPECT_EQ(dock.widget()->layout()->itemAt(0)->widget(), dock.sortWidget());
    EXPECT_EQ(dock.widget()->layout()->itemAt(1)->widget(), dock.listView());
}

TEST_F(RVPhotoListViewDockWidgetTest, ScreenHeightChoosesTheStripSize)
{
    const QList<QSize> sizes = VDPixelMap::globalStandardSizes;
    // The table below reaches index 11, so a shorter list has to stop the test before at() runs
    // out of range.
    ASSERT_EQ(sizes.size(), 12);
    struct Case
    {
        int height;
        int first;
        int adjusted;
        int extraHeight;
        int spacing;
    };
    // The two heights lie on either side of the limit. At 800 the dock starts with index 10 and
    // adjustIconSize() goes on to 11; at 801 it starts with 9 and stays there.
    for (const Case &c : {Case {800, 10, 11, 30, 3}, Case {801, 9, 9, 40, 8}}) {
        SCOPED_TRACE(c.height);
        ScreenDock dock(c.height);
        EXPECT_EQ(dock.listModel()->standardThumbnailSize(), c.first);
        EXPECT_EQ(dock.listView()->iconSize(), sizes.at(c.first));

        dock.adjustIconSize();
        EXPECT_EQ(dock.listModel()->standardThumbnailSize(), c.adjusted);
        EXPECT_EQ(dock.listView()->iconSize(), sizes.at(c.adjusted));
        // Equal minimum and maximum pin the strip's height: icon height plus 30 at 800, plus 40 at
        // 801.
        EXPECT_EQ(dock.listView()->minimumHeight(), sizes.at(c.adjusted).height() + c.extraHeight);
        EXPECT_EQ(dock.listView()->maximumHeight(), sizes.at(c.adjusted).height() + c.extraHeight);
        EXPECT_EQ(dock.listView()->spacing(), c.spacing);
    }
}

TEST_F(RVPhotoListViewDockWidgetTest, RelaysTheStripsSizeHintDirectly)
{
    RVPhotoListViewDockWidget dock(nullptr);
    QSignalSpy hints(&dock, &RVPhotoListViewDockWidget::pixmapSizeHint);
    // No event loop runs before the count is read, so a queued connection would fail here.
    emit dock.listView()->pixmapSizeHint(7);
    ASSERT_EQ(hints.count(), 1);
    EXPECT_EQ(hints.at(0).at(0).toInt(), 7);

    dock.setIconSize(VDPixelMap::globalStandardSizes.at(8));
    EXPECT_EQ(dock.listModel()->standardThumbnailSize(), 8);
}
