/*
 * Drives a shown RVMTMainWindow through the shared actions, the docks and synthetic mouse and key
 * input, then checks the current image, the emitted signals and the view's state. The fixture
 * builds a new window for each test, while the actions and docks come from registries reached
 * through instance() and may keep state from an earlier test. Fitting an image to the view is
 * queued, so tests that depend on the view's geometry wait for zoomChanged; tests that look only
 * at currentImage() check it right after the trigger.
 */
#include "viewercomponent/window/RVMTMainWindow.h"

#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "imageprocessinggui/views/RVSingleImageView.h"
#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVStagedResources.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"
#include "viewercomponent/docks/RVMTDockWidgetRegistry.h"
#include "viewercomponent/window/RVMTMenuBar.h"
#include "viewercomponent/window/RVMTNavBar.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Red and green hold x and y modulo 256, so up to 256 by 256 each pixel is distinct and can be
// traced after a turn: pixel (39, 29) has the colour (39, 29, 60).
QImage testImage(int theWidth, int theHeight)
{
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    for (int y = 0; y < theHeight; ++y)
        for (int x = 0; x < theWidth; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 60));
    return image;
}

class RVMTMainWindowTest : public ::testing::Test
{
protected:
    RVMTMainWindowTest()
    {
        myWindow.resize(900, 700);
        myWindow.show();
        // ASSERT_TRUE cannot be used in a constructor, so a window that is not exposed is reported
        // here but the test body still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&myWindow));
    }

    /// Sets theImage and waits for the window to fit it, which it does through a queued call.
    void showImage(const QImage &theImage)
    {
        // A fit queued earlier, for instance by a resize, also ends the wait. That is enough,
        // because adjustViewNow() reads the current image when it runs and so already shows
        // theImage.
        QSignalSpy zoom(&myWindow, &RVMTMainWindow::zoomChanged);
        myWindow.setImage(theImage);
        ASSERT_TRUE(QTest::qWaitFor([&zoom] { return !zoom.isEmpty(); }, 10000));
    }

    /// Drags across the middle of the view.
    void drag()
    {
        QWidget *viewport = myWindow.singleImageView()->viewport();
        const QPoint from = viewport->rect().center() - QPoint(60, 40);
        const QPoint to = viewport->rect().center() + QPoint(60, 40);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        // The move is built by hand so that it reports the left button as held, which makes it
        // part of a drag.
        QMouseEvent move(QEvent::MouseMove, to, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    }

    // Members are built in this order and destroyed in reverse, so the staged resources are there
    // before the registry and the window and outlive the window.
    RVStagedResources myResources;
    RVMTActionRegistry *myActions = RVMTActionRegistry::instance();
    RVMTMainWindow myWindow;
};

} // namespace

TEST_F(RVMTMainWindowTest, DiscardAfterTwoOperationsRestoresTheStartingImage)
{
    const QImage start = testImage(40, 30);
    myWindow.setImage(start);
    myActions->rotate90DegreeClockwise()->trigger();
    EXPECT_EQ(myWindow.currentImage().size(), QSize(30, 40));
    // A second operation shows that discarding goes back to the image given to setImage(), not
    // just to the result of the step before.
    myActions->flipHorizontal()->trigger();
    EXPECT_EQ(myWindow.currentImage().size(), QSize(30, 40));
    myActions->discardChanges()->trigger();
    EXPECT_EQ(myWindow.currentImage(), start);
    // The next operation starts from the starting image again.
    myActions->rotate180Degree()->trigger();
    EXPECT_EQ(myWindow.currentImage().size(), QSize(40, 30));
    // A half turn brings the last pixel of a 40 by 30 image, (39, 29), to the origin.
    EXPECT_EQ(myWindow.currentImage().pixel(0, 0), start.pixel(39, 29));
}

TEST_F(RVMTMainWindowTest, PointsAreTurnedIntoPixelsOfTheCurrentImage)
{
    myWindow.setImage(testImage(3000, 2000));
    EXPECT_EQ(myWindow.selectedImagePoint(QPointF(0.5, 0.25)), QPoint(1500, 500));
    // 0.9999 * 3000 is 2999.7. Truncation keeps it on the last column, 2999, where rounding would
    // give 3000, one past the edge.
    EXPECT_EQ(myWindow.selectedImagePoint(QPointF(0.9999, 0.0)), QPoint(2999, 0));
}

TEST_F(RVMTMainWindowTest, CropDockSwitchesRectangleSelectionWithItsRatio)
{
    showImage(testImage(600, 400));
    RVRotateFlipScaleImageWidget *dock = RVMTDockWidgetRegistry::instance(QString())->rotateFlipScaleImageWidget();
    // cut names both a slot without arguments and the signal that carries the region; qOverload
    // picks the signal.
    QSignalSpy cuts(&myWindow, qOverload<const QRect &>(&RVMTMainWindow::cut));

    dock->setAspectRatioThreeToTwo();
    // The action is shared, so it is unchecked first; the trigger then opens the dock whatever
    // state an earlier test left behind.
    myActions->toggleRotateFlipScaleWidget()->setChecked(false);
    myActions->toggleRotateFlipScaleWidget()->trigger();
    ASSERT_TRUE(dock->isVisible());
    EXPECT_NE(myWindow.singleImageView()->dragMode(), QGraphicsView::ScrollHandDrag);
    // A single click leaves no region: nothing to crop.
    QTest::mouseClick(myWindow.singleImageView()->viewport(), Qt::LeftButton);
    myWindow.cut();
    EXPECT_EQ(cuts.count(), 0);

    drag();
    const QRect region = myWindow.singleImageView()->selectedImageRegion();
    ASSERT_FALSE(region.isEmpty());
    // Three to two is 1.5; the tolerance allows for sides that are whole pixels.
    EXPECT_NEAR(double(region.width()) / region.height(), 1.5, 0.05);
    myActions->cutImageRegion()->trigger();
    ASSERT_EQ(cuts.count(), 1);
    EXPECT_EQ(myWindow.currentImage().size(), region.size());

    myActions->toggleRotateFlipScaleWidget()->trigger();
    ASSERT_FALSE(dock->isVisible());
    EXPECT_EQ(myWindow.singleImageView()->dragMode(), QGraphicsView::ScrollHandDrag) << "still selecting";
}

TEST_F(RVMTMainWindowTest, ResizeRefitsAfterLayoutAndMenuBarShowsNoMenu)
{
    myWindow.setImage(testImage(1600, 1200));
    QSignalSpy zoom(&myWindow, &RVMTMainWindow::zoomChanged);
    ASSERT_TRUE(zoom.wait(30000));
    const int before = zoom.last().at(0).toInt();
    myWindow.resize(1400, 1100);
    // The image is larger than the view, so a larger window fits it at a higher zoom. One resize
    // may lead to several fits, hence the wait for a value above the old one instead of for the
    // next signal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoom.last().at(0).toInt() > before; }, 30000));
    EXPECT_TRUE(myWindow.menuBar()->actions().isEmpty());
    auto *menuBar = qobject_cast<RVMTMenuBar *>(myWindow.menuBar());
    ASSERT_NE(menuBar, nullptr);
    EXPECT_EQ(menuBar->viewModeMenu()->actions().size(), 5);
}

TEST_F(RVMTMainWindowTest, RedEyeRequestsSetTheFlagUntilTheNextImage)
{
    myWindow.setImage(testImage(200, 100));
    EXPECT_FALSE(myWindow.redEyesCorrected());
    // No region selected: the region action sends nothing but still counts as a request.
    myActions->removeRedEyeInRegion()->trigger();
    EXPECT_TRUE(myWindow.redEyesCorrected());
    myActions->discardChanges()->trigger();
    // Discarding restores the pixels but leaves the flag alone; setImage() is what clears it.
    EXPECT_TRUE(myWindow.redEyesCorrected());
    myWindow.setImage(testImage(200, 100));
    EXPECT_FALSE(myWindow.redEyesCorrected());
}

// Each dock request triggers its action exactly once; escape and sketch reach no operation.
TEST_F(RVMTMainWindowTest, DockSignalsTriggerTheirActionsOnce)
{
    RVMTDockWidgetRegistry *docks = RVMTDockWidgetRegistry::instance(QString());
    RVRedEyeWidget *redEye = docks->redEyeWidget();
    RVRotateFlipScaleImageWidget *rotate = docks->rotateFlipScaleImageWidget();
    struct Row
    {
        std::function<void()> emitIt;
        QAction *action;
    };
    const QList<Row> rows = {
        {[redEye] { Q_EMIT redEye->pointCorrection(); }, myActions->removeRedEyeAroundPoint()},
        {[redEye] { Q_EMIT redEye->regionCorrection(); }, myActions->removeRedEyeInRegion()},
        {[rotate] { Q_EMIT rotate->cut(); }, myActions->cutImageRegion()},
        {[rotate] { Q_EMIT rotate->discardChanges(); }, myActions->discardChanges()},
        {[this] { Q_EMIT myWindow.navigationBar()->rotateCCW(); }, myActions->rotate90DegreeCounterClockwise()},
    };
    myWindow.setImage(testImage(40, 30));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.action->text().toStdString());
        // The docks and the actions both outlive a window, so a connection made a second time by a
        // later window would show up here as a count above 1.
        QSignalSpy triggered(row.action, &QAction::triggered);
        row.emitIt();
        EXPECT_EQ(triggered.count(), 1);
    }
    // The discard row runs just before the last one, so the counter-clockwise turn starts from the
    // 40 by 30 image whatever the earlier rows did, and leaves 30 by 40.
    EXPECT_EQ(myWindow.currentImage().size(), QSize(30, 40));

    const QImage before = myWindow.currentImage();
    QSignalSpy escape(myActions->escape(), &QAction::triggered);
    // Qt matches shortcuts against the active window, so the key press needs this window to be
    // active.
    QApplication::setActiveWindow(&myWindow);
    QTest::keyClick(&myWindow, Qt::Key_Escape);
    EXPECT_EQ(escape.count(), 1);
    myActions->sketch()->trigger();
    // No dialog may open later either; the wait is the check.
    QTest::qWait(200);
    // The window is itself application modal, so while no dialog is open it is the active modal
    // widget, not null.
    EXPECT_EQ(QApplication::activeModalWidget(), &myWindow) << "a dialog was opened";
    EXPECT_EQ(myWindow.currentImage(), before);
}

TEST_F(RVMTMainWindowTest, ScreenshotShowsThePhotoDocksAndBars)
{
    QImage photo(800, 600, QImage::Format_ARGB32);
    // A single colour survives scaling unchanged, so the centre pixel can be compared exactly at
    // whatever zoom the fit chose.
    photo.fill(qRgb(20, 160, 40));
    showImage(photo);
    myActions->openEffectWidget()->setChecked(false);
    myActions->openEffectWidget()->trigger();
    const QImage shot = myWindow.grab().toImage();
    ASSERT_TRUE(shot.save(RVStagedResources::screenshotPath(QStringLiteral("RVMTMainWindow.png"))));
    RVSingleImageView *view = myWindow.singleImageView();
    // Widget coordinates are logical while the grabbed image is in device pixels: at a ratio of 2,
    // the point (300, 200) is read at (600, 400).
    const QPoint centre = view->mapTo(&myWindow, view->rect().center()) * shot.devicePixelRatio();
    EXPECT_EQ(QColor(shot.pixel(centre)), QColor(20, 160, 40)) << "the photo is not in the middle of the view";
    EXPECT_TRUE(RVMTDockWidgetRegistry::instance(QString())->effectsWidget()->isVisible());
    EXPECT_TRUE(myWindow.navigationBar()->isVisible());
    // Closes the dock again so that the shared action is not left checked for a later test.
    myActions->openEffectWidget()->trigger();
}
