/*
 * Tests where a pop-up window is placed on the screen, when it counts as worth showing, what it
 * signals, and what its tool tip variant adds: logging of long shows and rounded corners. Expected
 * positions are computed from the available screen area and the style's frame width, so they hold
 * on any screen that is large enough. Time is not waited for: a subclass replaces the tool tip's
 * clock by a counter that the test moves. Layout direction and style sheet belong to the whole
 * application and are reset after use.
 */
#include "guiwidgets/controls/RVPopUpWindow.h"

#include "guiwidgets/controls/RVPopUpWindowToolTip.h"
#include "testsupport/RVGuiTestHelpers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

class RVPopUpWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myArea = QGuiApplication::primaryScreen()->availableGeometry();
        myWindow.setFixedSize(100, 50);
        myMargin = myWindow.style()->pixelMetric(QStyle::PM_MenuDesktopFrameWidth, nullptr, &myWindow);
    }
    // The right-to-left test changes the direction for the whole application; without this, later
    // tests would run mirrored.
    void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    QRect placed(const QPoint &thePoint)
    {
        myWindow.adjustToScreen(thePoint);
        return myWindow.geometry();
    }

    RVPopUpWindow myWindow {nullptr};
    QRect myArea;
    int myMargin = 0;
};

} // namespace

TEST_F(RVPopUpWindowTest, PlacementNearEveryEdgeInBothDirections)
{
    const int d = myMargin;
    const QPoint middle = myArea.center();
    // Left to right: the window ends at the point and hangs below it.
    EXPECT_EQ(placed(middle), QRect(middle.x() - 100, middle.y(), 100, 50));
    // Ending at this point, the window would start 90 pixels left of the area, so it is pushed in
    // until it keeps the margin d.
    EXPECT_EQ(placed(QPoint(myArea.left() + 10, middle.y())).left(), myArea.left() + d);
    // A point beyond the right edge keeps the window's right edge at the point.
    EXPECT_EQ(placed(QPoint(myArea.right() + 50, middle.y())).right(), myArea.right() + 49);
    // Too low: the lower of the two tops.
    const QPoint low(middle.x(), myArea.bottom() - 20);
    // The larger y is the lower top. With a bottom of 1000 and d = 0 the point is at 980, and the
    // two tops are 951 and 930, so the window goes to 951 and its last row is 1000.
    EXPECT_EQ(placed(low).top(), qMax(myArea.bottom() - d - 50 + 1, low.y() - d - 50));
    EXPECT_EQ(placed(QPoint(middle.x(), myArea.top() - 30)).top(), myArea.top() + d);

    // Mirrored, the window starts at the point and extends to the right, so now the right edge is
    // the one it can run over.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(placed(middle), QRect(middle.x(), middle.y(), 100, 50));
    EXPECT_EQ(placed(QPoint(myArea.right() - 10, middle.y())).right(), myArea.right() - d);
    EXPECT_EQ(placed(QPoint(myArea.left() - 40, middle.y())).left(), myArea.left() + d);
}

TEST_F(RVPopUpWindowTest, TallWindowEndsAtTheAreaBottomAndSizeIsCapped)
{
    RVPopUpWindow window(nullptr);
    auto *label = new QLabel(QString(400, QChar('x')), &window);
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(label);
    window.setMaximumWidth(120);
    // At 40 pixels more than the area the window cannot fit. It is aligned to the bottom without a
    // margin, and the excess goes beyond the top.
    window.setMinimumHeight(myArea.height() + 40);
    window.adjustToScreen(myArea.center());
    EXPECT_EQ(window.geometry().bottom(), myArea.bottom());
    // The 400 characters ask for far more than 120 pixels, but adjusting the size must respect the
    // maximum width.
    EXPECT_EQ(window.geometry().width(), 120);
}

TEST_F(RVPopUpWindowTest, UsefulnessFollowsChildren)
{
    RVPopUpWindow window(nullptr);
    QSignalSpy spy(&window, &RVPopUpWindow::usefullToShow);
    EXPECT_FALSE(window.isUsefull());
    EXPECT_TRUE(window.allKidsAreExplicitlyHidden());
    auto *label = new QLabel(&window);
    ASSERT_FALSE(spy.isEmpty());
    // Only the latest value is checked, because adding one child may emit the signal more than
    // once.
    EXPECT_TRUE(spy.last().at(0).toBool());
    EXPECT_FALSE(window.allKidsAreExplicitlyHidden());
    label->hide();
    EXPECT_TRUE(window.allKidsAreExplicitlyHidden());
    EXPECT_TRUE(window.isUsefull()); // hidden children count
    // Deleting the last child has to be signalled too, with false.
    delete label;
    EXPECT_FALSE(spy.last().at(0).toBool());
}

TEST_F(RVPopUpWindowTest, HidingAndLeavingAreSignalled)
{
    QSignalSpy visibility(&myWindow, &RVPopUpWindow::visibilityChanged);
    QSignalSpy leave(&myWindow, &RVPopUpWindow::mouseLeavePopUp);
    myWindow.showAtPosition(myArea.center());
    EXPECT_TRUE(myWindow.isVisible());
    myWindow.hide();
    // Showing emits nothing here: the single signal comes from hide() and carries false.
    ASSERT_EQ(visibility.size(), 1);
    EXPECT_FALSE(visibility.at(0).at(0).toBool());
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&myWindow, &event);
    EXPECT_EQ(leave.size(), 1);
}

namespace {

/// A tool tip whose clock the test moves.
class RVSteppedToolTip : public RVPopUpWindowToolTip
{
public:
    RVSteppedToolTip()
        : RVPopUpWindowToolTip(nullptr)
    {
    }

    /// Shows the tip for theMilliseconds of its clock.
    void showFor(qint64 theMilliseconds)
    {
        show();
        // The clock moves between show() and hide(), so the measured duration is exactly
        // theMilliseconds.
        myNow += theMilliseconds;
        hide();
    }

protected:
    qint64 clockMilliseconds() const override { return myNow; }

private:
    qint64 myNow = 5000;
};

} // namespace

TEST(RVPopUpWindowToolTipTest, LogsOnlyShowsBeyondASecondWithAnId)
{
    RVActionLogLines log;
    RVSteppedToolTip tip;
    // Nothing is logged for these three: the first and third have no id however long they last,
    // and the second lasts exactly 1000 ms, which is not yet beyond a second. At 1001 ms with an
    // id the line appears.
    tip.showFor(5000);
    tip.setLoggingID("abc");
    tip.showFor(1000);
    tip.setLoggingID(QString());
    tip.showFor(1500);
    EXPECT_TRUE(log.texts().isEmpty());
    tip.setLoggingID("abc");
    tip.showFor(1001);
    tip.showFor(61000);
    EXPECT_EQ(log.texts(), QStringList({"TT: D=1001 P=abc", "TT: D=61000 P=abc"}));
}

TEST(RVPopUpWindowToolTipTest, StyleSheetRadiusCutsTheCorners)
{
    RVPopUpWindowToolTip tip(nullptr);
    tip.resize(40, 30);
    EXPECT_TRUE(tip.mask().isEmpty());
    // Applies to the whole application, so it is removed again as soon as the mask has been copied
    // and before the checks.
    qApp->setStyleSheet("RVPopUpWindowToolTip { background: white; border-radius: 6px; }");
    tip.resize(50, 30);
    QApplication::sendPostedEvents();
    // A widget that is not shown gets no resize event from resize() until it is shown, so the
    // event that makes the mask is sent by hand.
    QResizeEvent resize(QSize(50, 30), QSize(40, 30));
    QApplication::sendEvent(&tip, &resize);
    const QRegion mask = tip.mask();
    qApp->setStyleSheet(QString());
    // In 50 x 30 pixels the corners are at x = 0 and 49 and y = 0 and 29. With a radius of 6 the
    // straight top edge begins at x = 6, which must be inside the mask again.
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(49, 0)));
    EXPECT_FALSE(mask.contains(QPoint(0, 29)));
    EXPECT_FALSE(mask.contains(QPoint(49, 29)));
    EXPECT_TRUE(mask.contains(QPoint(6, 0)));
    EXPECT_TRUE(mask.contains(QPoint(25, 15)));
    EXPECT_TRUE(mask.contains(QPoint(0, 15)));
}
