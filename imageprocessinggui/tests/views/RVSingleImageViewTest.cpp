/*
 * Checks the single-image view from the outside: the tests put a real window on screen, send it
 * synthetic mouse, key and wheel events or call its public methods, and read back zoom, selection,
 * scroll bars and signals. ShownView is the shared fixture that builds a fresh view for each use,
 * so no zoom or selection carries over. Tests name positions in image pixels and let at() turn
 * them into viewport pixels after the current zoom and scroll, so a position must be computed
 * again once either changes. Qt needs a running QApplication for all of this.
 */
#include "imageprocessinggui/views/RVSingleImageView.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <gtest/gtest.h>

namespace {

QImage photo(const QSize &theSize)
{
    QImage image(theSize, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

/// An 800 × 600 view on screen, showing a photo at its own size as an owner does.
struct ShownView
{
    RVSingleImageView view {nullptr, Qt::yellow, Qt::red};

    // With the default sizes the whole photo fits at 100 % and leaves a margin around it, which is
    // what lets tests press beside the image. A photo larger than the view gives the scroll bars a
    // range instead.
    explicit ShownView(const QSize &thePhoto = QSize(400, 300), const QSize &theView = QSize(800, 600))
    {
        view.resize(theView);
        view.show();
        // Viewport positions depend on the final window geometry, so nothing is measured before
        // the window is exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        // An empty size leaves the view without any photo. image() and at() must not be relied on
        // then, so such tests use plain viewport points.
        if (thePhoto.isEmpty())
            return;
        view.updatePixmap(photo(thePhoto));
        view.reset();
        view.resetItemTransform();
        view.centerOnImage();
    }

    // Finds the photo by its item type, because the scene also holds the parts of the selection
    // rectangle and perhaps overlays. The result is null when the scene has no pixmap item, and
    // at() uses it without a check.
    QGraphicsItem *image() const
    {
        for (QGraphicsItem *item : view.scene()->items())
            if (qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
                return item;
        return nullptr;
    }

    /// Where theImagePoint (in image pixels) is on the viewport.
    QPoint at(const QPointF &theImagePoint) const { return view.mapFromScene(image()->mapToScene(theImagePoint)); }

    void press(const QPoint &thePos, Qt::MouseButton theButton = Qt::LeftButton,
               Qt::KeyboardModifiers theModifiers = Qt::NoModifier)
    {
        QTest::mousePress(view.viewport(), theButton, theModifiers, thePos);
    }

    void release(const QPoint &thePos) { QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, thePos); }

    /// QTest::mouseMove carries no buttons, so the move is sent as the window system would.
    void moveHeld(const QPoint &thePos, Qt::KeyboardModifiers theModifiers = Qt::NoModifier)
    {
        // A move event reports NoButton as the button that caused it, while the held left button
        // goes into the separate button state that drag code looks at.
        QMouseEvent event(QEvent::MouseMove, thePos, view.viewport()->mapToGlobal(thePos), Qt::NoButton, Qt::LeftButton,
                          theModifiers);
        QApplication::sendEvent(view.viewport(), &event);
    }

    // theTo needs at least one point, since the release happens at its last one. Every point is
    // sent as its own move, so a path with several points also exercises the steps between them.
    void drag(const QPoint &theFrom, const QList<QPoint> &theTo)
    {
        press(theFrom);
        for (const QPoint &to : theTo)
            moveHeld(to);
        release(theTo.last());
    }

    // theDelta is the vertical angle in eighths of a degree, where 120 is one notch of a common
    // mouse wheel. The pixel delta stays null, so only the angle can cause a zoom.
    void wheel(int theDelta)
    {
        const QPoint centre = view.viewport()->rect().center();
        QWheelEvent event(centre, view.viewport()->mapToGlobal(centre), QPoint(), QPoint(0, theDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    }
};

// Both the signs of the size and all four edges are checked: a rectangle with a negative width
// could otherwise have its left and right edges within 0 to 1 and pass.
bool isInsideTheUnitSquare(const QRectF &theRect)
{
    return theRect.width() >= 0 && theRect.height() >= 0 && theRect.left() >= 0 && theRect.top() >= 0 &&
        theRect.right() <= 1 && theRect.bottom() <= 1;
}

// False as soon as either coordinate is NaN or infinite, the usual traces of a division by an
// empty image's size.
bool isFinite(const QPointF &thePoint)
{
    return std::isfinite(thePoint.x()) && std::isfinite(thePoint.y());
}

} // namespace

TEST(RVSingleImageViewTest, ZoomStepsOfFivePointsWithinTheirRangeAndTwoSignalsEach)
{
    ShownView f;
    QSignalSpy zoom(&f.view, &RVSingleImageView::zoomChanged);
    f.view.zoomIn();
    EXPECT_EQ(f.view.getZoom(), 105.0);
    // Asserted rather than expected, because the next lines read the signals at index 0 and 1.
    ASSERT_EQ(zoom.count(), 2);
    EXPECT_EQ(zoom.at(0).at(0).toInt(), 105);
    EXPECT_EQ(zoom.at(1).at(0).toInt(), 105);

    // The steps are far more than the range allows: 200 steps of five points would add 1000, so
    // the zoom stops at 800, and in the other direction at 12.5.
    f.view.zoom(200);
    EXPECT_EQ(f.view.getZoom(), 800.0);
    f.view.zoom(-200);
    EXPECT_EQ(f.view.getZoom(), 12.5);
    // The signal carries an int, and 12.5 arrives as 12: the fraction is cut off, not rounded up.
    EXPECT_EQ(zoom.last().at(0).toInt(), 12);

    // Keys: plus and minus zoom, any other key is swallowed.
    f.view.reset();
    QTest::keyClick(&f.view, Qt::Key_Plus);
    EXPECT_EQ(f.view.getZoom(), 105.0);
    QTest::keyClick(&f.view, Qt::Key_Minus);
    // Going up and down again may leave a tiny floating-point error, hence the tolerance instead
    // of an exact comparison.
    EXPECT_NEAR(f.view.getZoom(), 100.0, 1e-9);
    // Built by hand instead of with keyClick(), so that the event can be asked afterwards whether
    // the view accepted it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f.view, &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_NEAR(f.view.getZoom(), 100.0, 1e-9);
}

TEST(RVSingleImageViewTest, WheelNotchesAreZoomSteps)
{
    struct Case
    {
        int delta;
        double zoom;
    };
    // Only whole notches count, and the remainder is cut toward zero: -240 is two steps down, from
    // 100 to 90, while 100 and -119 are less than one notch and change nothing. Both signals are
    // still sent for a zoom of zero steps.
    for (const Case &c : {Case {120, 105}, Case {-240, 90}, Case {100, 100}, Case {-119, 100}}) {
        ShownView f;
        QSignalSpy zoom(&f.view, &RVSingleImageView::zoomChanged);
        f.wheel(c.delta);
        EXPECT_NEAR(f.view.getZoom(), c.zoom, 1e-9) << c.delta;
        EXPECT_EQ(zoom.count(), 2) << c.delta;
    }
}

TEST(RVSingleImageViewTest, ZoomToKeepsTheAspectAtEveryRequest)
{
    ShownView f;
    QSignalSpy zoom(&f.view, &RVSingleImageView::zoomChanged);
    // zoomTo() may go below the 12.5 at which stepping stops. Its own upper end is 2000, as the
    // request for 2500 shows.
    f.view.zoomTo(5);
    EXPECT_NEAR(f.view.getZoom(), 5.0, 1e-9);
    // Compared exactly: the horizontal and vertical scale must be the same number, or the photo
    // would be drawn distorted.
    EXPECT_EQ(f.view.transform().m11(), f.view.transform().m22());
    f.view.zoomTo(2500);
    EXPECT_NEAR(f.view.getZoom(), 2000.0, 1e-9);
    EXPECT_EQ(f.view.transform().m11(), f.view.transform().m22());
    f.view.zoomTo(250);
    // One signal for each zoomTo(), unlike the two that a zoom step sends.
    EXPECT_EQ(zoom.count(), 3);
    EXPECT_EQ(zoom.last().at(0).toInt(), 250);
}

TEST(RVSingleImageViewTest, SetImageResetsTheTransformsAndRefitsTheRectangleSilently)
{
    ShownView f;
    f.view.enableRectangleSelect();
    f.view.zoomTo(300);
    // The spy starts after zoomTo(), so it counts only what setImage() sends.
    QSignalSpy zoom(&f.view, &RVSingleImageView::zoomChanged);
    f.view.setImage(photo(QSize(300, 200)));
    EXPECT_EQ(zoom.count(), 0);
    EXPECT_TRUE(f.view.transform().isIdentity());
    EXPECT_EQ(f.view.normalizedCoordinates(), QRectF(0, 0, 1, 1));
    // The rectangle covered the old 400 × 300 photo and now has to cover the new 300 × 200 one, in
    // the new photo's own pixels.
    EXPECT_EQ(f.view.selectedImageRegion(), QRect(0, 0, 300, 200));
}

TEST(RVSingleImageViewTest, SaveAndRestoreRoundTrip)
{
    // The photo is larger than the view in both directions, so the scroll bars have room to move
    // and their values mean something.
    ShownView f(QSize(2000, 1500));
    f.view.zoomTo(150);
    f.view.horizontalScrollBar()->setValue(f.view.horizontalScrollBar()->value() + 120);
    f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->value() - 70);
    const double zoom = f.view.getZoom();
    const int horizontal = f.view.horizontalScrollBar()->value();
    const int vertical = f.view.verticalScrollBar()->value();
    QGraphicsItem *image = f.image();
    const QPointF imagePosition = image->pos();
    f.view.saveTransform();

    // Switched off here to prove that restoreTransform() turns updates on again, as the last check
    // of this test expects.
    f.view.setUpdatesEnabled(false);
    f.view.zoom(-7);
    f.view.horizontalScrollBar()->setValue(0);
    f.view.verticalScrollBar()->setValue(0);
    f.view.restoreTransform();
    EXPECT_NEAR(f.view.getZoom(), zoom, 1e-9);
    EXPECT_EQ(image->pos(), imagePosition);
    EXPECT_EQ(f.view.horizontalScrollBar()->value(), horizontal);
    EXPECT_EQ(f.view.verticalScrollBar()->value(), vertical);
    EXPECT_TRUE(f.view.updatesEnabled());
}

TEST(RVSingleImageViewTest, RestoredFitOfALargePhotoKeepsItsAspect)
{
    ShownView f(QSize(6000, 4000), QSize(400, 300));
    f.view.fitImageIntoViewKeepAspectRatio();
    const double fitted = f.view.getZoom();
    // Guards the point of the test: fitting 6000 pixels into about 400 gives a zoom near 6.7 %,
    // below the 12.5 that limits zoom steps. A restore that applied this limit to one axis only
    // would squash the photo.
    ASSERT_LT(fitted, 10.0);
    f.view.saveTransform();
    f.view.reset();
    f.view.restoreTransform();
    EXPECT_NEAR(f.view.getZoom(), fitted, 1e-9);
    EXPECT_EQ(f.view.transform().m11(), f.view.transform().m22()) << "drawn squashed";
}

TEST(RVSingleImageViewTest, PointModeReportsClampedNormalisedPoints)
{
    ShownView f;
    f.view.setRedEyeMode(RVRedEyeWidget::POINT_CORRECTION);
    QSignalSpy clicked(&f.view, &RVSingleImageView::imagePointClicked);
    f.press(f.at(QPointF(0, 0)));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toPointF(), QPointF(0, 0));
    EXPECT_EQ(f.view.selectedImagePoint(), QPointF(0, 0));

    f.press(f.at(QPointF(399, 299)));
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(f.view.selectedImagePointAbsoluteCoordinates(), QPointF(399, 299));
    // The far part of the last pixel still names that pixel.
    f.view.zoomTo(800);
    // At 800 % the photo is 3200 × 2400 viewport pixels, much larger than the view, so its last
    // pixel has to be scrolled into sight before it can be pressed.
    f.view.centerOn(f.image()->mapToScene(QPointF(399, 299)));
    f.press(f.at(QPointF(399.9, 299.9)));
    ASSERT_EQ(clicked.count(), 3);
    // Shows that the press really landed in the far half of the pixel; rounding to the nearest
    // pixel would give 400 there, one past the last valid column.
    EXPECT_GT(f.view.selectedImagePoint().x(), 399.5 / 400);
    EXPECT_EQ(f.view.selectedImagePointAbsoluteCoordinates(), QPointF(399, 299));
    // Back to 100 %, where the margin beside the image is visible again for the next press.
    f.view.zoomTo(100);

    f.press(f.at(QPointF(-20, -20)));
    EXPECT_EQ(clicked.count(), 3) << "a click beside the image";

    // Points beyond the image are clamped to it, also as pixels.
    EXPECT_EQ(f.view.normalizedPointCoordinates(f.at(QPointF(900, 700))), QPointF(1, 1));
    const QPointF beside = f.view.normalizedPointCoordinates(f.at(QPointF(-50, 150)));
    EXPECT_EQ(beside.x(), 0.0);
    // Only x is clamped; y stays at 150 of 300, with a tolerance because at() rounds to whole
    // viewport pixels.
    EXPECT_NEAR(beside.y(), 0.5, 0.01);

    QSignalSpy right(&f.view, &RVSingleImageView::rightClickOnImage);
    f.press(f.at(QPointF(10, 10)), Qt::RightButton);
    EXPECT_EQ(right.count(), 1);
    // Neither a right press beside the image nor one with Shift held may add a signal, so the
    // count stays at one.
    f.press(f.at(QPointF(-20, 10)), Qt::RightButton);
    f.press(f.at(QPointF(10, 10)), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(right.count(), 1);
}

TEST(RVSingleImageViewTest, RectangleRegionIsInImagePixelsAndAStrayClickSelectsNothing)
{
    ShownView f;
    f.view.setRedEyeMode(RVRedEyeWidget::REGION_CORRECTION);
    EXPECT_EQ(f.view.selectedImageRegion(), QRect(0, 0, 400, 300)) << "the whole image";

    // Farther than 50 from every edge: a new rectangle of size zero.
    f.press(f.at(QPointF(200, 150)));
    f.release(f.at(QPointF(200, 150)));
    EXPECT_EQ(f.view.selectedImageRegion(), QRect());

    f.drag(f.at(QPointF(50, 40)), {f.at(QPointF(150, 100)), f.at(QPointF(350, 240))});
    // The corners (50, 40) and (350, 240) give a size of 300 × 200; the point in the middle of the
    // path leaves no trace in the result.
    EXPECT_EQ(f.view.selectedImageRegion(), QRect(50, 40, 300, 200));
    // Within 50 of its edge the press moves the rectangle.
    f.drag(f.at(QPointF(70, 140)), {f.at(QPointF(90, 150)), f.at(QPointF(100, 150))});
    // The press at x = 70 is 20 from the left edge at 50. The drag to (100, 150) moves by (30,
    // 10), so the corner goes from (50, 40) to (80, 50) and the size stays.
    EXPECT_EQ(f.view.selectedImageRegion(), QRect(80, 50, 300, 200));
    // Farther inside it starts a new one.
    f.drag(f.at(QPointF(230, 150)), {f.at(QPointF(260, 170))});
    // The rectangle now spans 80 to 380 by 50 to 250, so (230, 150) is at least 100 from each edge
    // and begins a new one.
    EXPECT_EQ(f.view.selectedImageRegion(), QRect(230, 150, 30, 20));
}

TEST(RVSingleImageViewTest, RectangleDragsNeverLeaveTheImage)
{
    ShownView f;
    f.view.enableRectangleSelect();
    const QRect image(0, 0, 400, 300);
    // The path crosses the starting corner and leaves the window on several sides, so the
    // rectangle is pushed against the image edges and collapses on the way.
    const QList<QPoint> path = {f.at(QPointF(100, 100)), QPoint(790, 590), QPoint(2000, -900), QPoint(-300, 1500),
                                QPoint(-3000, -3000)};
    // Starting beside the image, the rectangle starts at the nearest point of its edge.
    f.press(QPoint(5, 5));
    for (const QPoint &to : path) {
        f.moveHeld(to);
        EXPECT_TRUE(isInsideTheUnitSquare(f.view.normalizedCoordinates())) << to.x() << "," << to.y();
        // A collapsed rectangle gives a null region, which QRect::contains() rejects, so it has to
        // be allowed separately.
        EXPECT_TRUE(f.view.selectedImageRegion().isNull() || image.contains(f.view.selectedImageRegion()));
    }
    // The drag began above and left of the image and ends below and right of it, so clamping both
    // ends must select the whole photo.
    f.moveHeld(QPoint(900, 900));
    f.release(QPoint(900, 900));
    EXPECT_EQ(f.view.selectedImageRegion(), image);
}

TEST(RVSingleImageViewTest, EmptyImageAnswersFiniteValues)
{
    ShownView f {QSize()};
    // Both modes go through the same press, move and release, since each has its own way to
    // compute a selection from the image size.
    for (int mode : {RVRedEyeWidget::POINT_CORRECTION, RVRedEyeWidget::REGION_CORRECTION}) {
        f.view.setRedEyeMode(RVRedEyeWidget::CORRECTION_MODE(mode));
        f.press(QPoint(100, 100));
        f.moveHeld(QPoint(300, 200));
        f.release(QPoint(300, 200));
        EXPECT_EQ(f.view.normalizedPointCoordinates(QPointF(120, 80)), QPointF());
        EXPECT_TRUE(isFinite(f.view.selectedImagePoint()));
        EXPECT_EQ(f.view.selectedImagePointAbsoluteCoordinates(), QPointF());
        EXPECT_EQ(f.view.normalizedCoordinates(), QRectF());
        EXPECT_EQ(f.view.selectedImageRegion(), QRect());
    }
    // Fitting divides by the image size, which is empty here; the zoom must still come out as a
    // finite number.
    f.view.fitImageIntoViewKeepAspectRatio();
    f.view.fitImageIntoView();
    f.view.zoomIn();
    EXPECT_TRUE(std::isfinite(f.view.getZoom()));
}

TEST(RVSingleImageViewTest, OverlaysKeepTheirScreenPlaceAndAreNeverDeleted)
{
    // Created outside the inner block so that it outlives the view. The test keeps ownership and
    // deletes it itself.
    auto *badge = new QGraphicsRectItem(0, 0, 16, 16);
    {
        ShownView f;
        f.view.setAdditionalItems({{badge, QPointF(100, 20)}});
        EXPECT_TRUE(badge->flags() & QGraphicsItem::ItemIgnoresTransformations);
        EXPECT_EQ(badge->scene(), f.view.scene());
        // Replacing the photo must carry the overlay along: it ends up as a child of the pixmap
        // item.
        f.view.setImage(photo(QSize(200, 100)));
        ASSERT_NE(badge->parentItem(), nullptr);
        EXPECT_NE(qgraphicsitem_cast<QGraphicsPixmapItem *>(badge->parentItem()), nullptr);
        f.view.zoomTo(200);
        EXPECT_EQ(badge->pos(), QPointF(50, 20));
        // Taking the overlay out of the scene before the view goes matters, because a scene
        // deletes the items it still holds and the delete below would then be a second one.
        f.view.setAdditionalItems({});
        EXPECT_EQ(badge->scene(), nullptr);
    }
    delete badge;
}

TEST(RVSingleImageViewTest, ShiftDragPansAlsoInTheMiddleOfARectangleDrag)
{
    ShownView f(QSize(3000, 2000));
    f.view.enableRectangleSelect();
    f.drag(f.at(QPointF(1400, 900)), {f.at(QPointF(1500, 1000))});
    const QRectF selected = f.view.normalizedCoordinates();
    QScrollBar *horizontal = f.view.horizontalScrollBar();
    QScrollBar *vertical = f.view.verticalScrollBar();

    // Starts a rectangle drag with no modifier; Shift comes only with the moves, so the view has
    // to switch to panning halfway.
    f.press(f.at(QPointF(1450, 950)));
    // The first move with Shift serves as the reference point; the scroll values are read after
    // it, and only the second move is measured.
    f.moveHeld(QPoint(400, 300), Qt::ShiftModifier);
    const int x = horizontal->value();
    const int y = vertical->value();
    f.moveHeld(QPoint(380, 310), Qt::ShiftModifier);
    // The image follows the mouse: 20 pixels left and 10 down.
    EXPECT_EQ(horizontal->value(), x + int(20 * horizontal->singleStep() * 0.1));
    EXPECT_EQ(vertical->value(), y + int(-10 * vertical->singleStep() * 0.1));
    // Without this, the two checks above would also hold if the scroll step were so small that the
    // expected change came out as zero.
    EXPECT_NE(horizontal->value(), x);
    f.release(QPoint(380, 310));
    EXPECT_EQ(f.view.normalizedCoordinates(), selected) << "the rectangle keeps its place on the image";
}
