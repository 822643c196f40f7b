/*
 * Pins down the geometry of the selection rectangle: dragging handles, changing to the mirrored
 * handle on crossing an edge, keeping a side ratio, staying inside an image and sizing the
 * markers. Drag tests go through Selection, whose drag() moves the rectangle, forces the result
 * into the image and stores it. The selection mode must be set before a drag, since it decides
 * which part moves and which corner stays, and the drag itself may change it. Table tests call
 * single functions with fixed numbers, and the last test makes random drags and checks just the
 * invariants.
 */
#include "imageprocessinggui/views/RVRectangleSelectionItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using Mode = RVRectangleSelectionItem::rectangleSelectionMode;

/// The rectangle in a bare scene, as the view holds it.
struct Selection
{
    // Declared before the item, so the scene is still there when the item is destroyed.
    QGraphicsScene scene;
    RVRectangleSelectionItem item {Qt::yellow, Qt::red};

    Selection() { item.setScene(&scene); }

    QGraphicsRectItem *outline() const
    {
        // qgraphicsitem_cast goes by the item's type, so the ellipse markers are passed over. The
        // result is null when the scene holds no rectangle.
        for (QGraphicsItem *candidate : scene.items())
            if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(candidate))
                return rect;
        return nullptr;
    }

    QList<QGraphicsEllipseItem *> markers() const
    {
        // The list comes in the scene's stacking order, so tests must not assume which marker is
        // at which index.
        QList<QGraphicsEllipseItem *> found;
        for (QGraphicsItem *candidate : scene.items())
            if (auto *marker = qgraphicsitem_cast<QGraphicsEllipseItem *>(candidate))
                found << marker;
        return found;
    }

    int visibleMarkers() const
    {
        int visible = 0;
        for (const QGraphicsEllipseItem *marker : markers())
            visible += marker->isVisible();
        return visible;
    }

    /// One drag step as the view does it: the step's rectangle, clipped into the image.
    QRectF drag(const QPointF &theFrom, const QPointF &theTo, const QRectF &theImage)
    {
        // The move takes the target point as a variable of its own, so the caller's point stays
        // untouched.
        QPointF to = theTo;
        const QRectF moved =
            item.moveSelectionRectangleCornerAndKeepAspectRatioIfNecesarry(theFrom, to, item.sceneRect(), theImage);
        // The move alone may leave the image. Clipping has to come second and be stored, because
        // the next step starts from item.sceneRect().
        item.setSceneRect(item.forceRectIntoAnotherRectAndKeepAspectRatio(moved, theImage));
        return item.sceneRect();
    }
};

// Large enough that the drags using it stay clear of its borders, so clipping does not affect
// their results.
const QRectF theLargeImage(0, 0, 4000, 3000);

} // namespace

TEST(RVRectangleSelectionItemTest, FreeCornerDraggedAcrossTheOppositeEdgeBecomesTheMirroredCorner)
{
    Selection s;
    s.item.setSceneRect(QRectF(100, 100, 200, 100));
    s.item.setSelectionMode(RVRectangleSelectionItem::BOTTOM_RIGHT);
    // The top left corner (100, 100) stays fixed. The pointer ends left of it at x = 50 and below
    // it at y = 150, so the rectangle spans x 50..100 and y 100..150, and the dragged corner is
    // now the bottom left one.
    EXPECT_EQ(s.drag(QPointF(300, 200), QPointF(50, 150), theLargeImage), QRectF(50, 100, 50, 50));
    EXPECT_EQ(s.item.selectionMode(), RVRectangleSelectionItem::BOTTOM_LEFT);
}

TEST(RVRectangleSelectionItemTest, FixedRatioShrinksAroundTheTopLeftCornerAndHidesTheSideMarkers)
{
    struct Case
    {
        double ratio;
        QRectF expected;
    };
    // A square of 300 is cut down, not enlarged: ratio 1.5 keeps the width and gives the height
    // 300 / 1.5 = 200, ratio 0.5 keeps the height and gives the width 300 * 0.5 = 150.
    for (const Case &c : {Case {1.5, QRectF(10, 20, 300, 200)}, Case {0.5, QRectF(10, 20, 150, 300)}}) {
        Selection s;
        s.item.setSceneRect(QRectF(10, 20, 300, 300));
        s.item.showSelectionRectangle();
        // Four corners and four sides. With a fixed ratio just the corners remain.
        EXPECT_EQ(s.visibleMarkers(), 8);
        s.item.setRectangleSideRatio(c.ratio, QTransform(), true);
        EXPECT_EQ(s.item.sceneRect(), c.expected) << c.ratio;
        EXPECT_EQ(s.visibleMarkers(), 4);
        // Showing the rectangle again must not simply turn on every marker.
        s.item.hideSelectionRectangle();
        s.item.showSelectionRectangle();
        EXPECT_EQ(s.visibleMarkers(), 4) << "side markers stay hidden with a fixed ratio";
        // A ratio of 0 means free: the side markers return.
        s.item.setRectangleSideRatio(0, QTransform(), true);
        EXPECT_EQ(s.visibleMarkers(), 8);
        EXPECT_EQ(s.item.sceneRect(), c.expected) << "a free ratio leaves the rectangle";
    }
}

TEST(RVRectangleSelectionItemTest, FixedRatioCornerDragFollowsTheLargerMovement)
{
    struct Case
    {
        QPointF delta;
        QRectF expected;
    };
    // The leading side sets the size and the other follows. A step of (30, 5) gives width 330 and
    // height 330 / 1.5 = 220; (-30, 5) gives 270 and 180. With equal steps of 5 the height leads:
    // 205 * 1.5 = 307.5.
    for (const Case &c : {Case {QPointF(30, 5), QRectF(0, 0, 330, 220)}, Case {QPointF(5, 5), QRectF(0, 0, 307.5, 205)},
                          Case {QPointF(-30, 5), QRectF(0, 0, 270, 180)}}) {
        Selection s;
        s.item.setRectangleSideRatio(1.5, QTransform(), true);
        s.item.setSceneRect(QRectF(0, 0, 300, 200));
        s.item.setSelectionMode(RVRectangleSelectionItem::BOTTOM_RIGHT);
        EXPECT_EQ(s.drag(QPointF(300, 200), QPointF(300, 200) + c.delta, theLargeImage), c.expected)
            << c.delta.x() << "," << c.delta.y();
    }
}

// Dragging the bottom-left corner keeps the top-right one fixed and the other way round: a
// wide and a tall clipped rectangle show both coordinates of the fixed corner.
TEST(RVRectangleSelectionItemTest, ClampedRatioKeepsTheCornerOppositeTheDraggedOne)
{
    RVRectangleSelectionItem item(Qt::yellow, Qt::red);
    item.setRectangleSideRatio(1, QTransform(), false);
    const QRectF image(0, 0, 1000, 1000);
    // Sticks out at the right and bottom and is clipped to 200 x 50. The other one sticks out at
    // the left and is clipped to 50 x 300. With ratio 1 both shrink to 50 x 50, once losing width
    // and once height.
    const QRectF wide(800, 950, 300, 100);
    const QRectF tall(-50, 100, 100, 300);
    struct Case
    {
        RVRectangleSelectionItem::rectangleSelectionMode mode;
        QRectF rect;
        QRectF expected;
    };
    // For the wide rectangle a bottom left drag holds the corner (1000, 950), so x becomes 950,
    // while a top right drag holds (800, 1000) and x stays 800. For the tall one the held corners
    // are (50, 100) and (0, 400), which gives y = 100 and y = 350.
    const Case cases[] = {
        {RVRectangleSelectionItem::BOTTOM_LEFT, wide, QRectF(950, 950, 50, 50)},
        {RVRectangleSelectionItem::BOTTOM_LEFT, tall, QRectF(0, 100, 50, 50)},
        {RVRectangleSelectionItem::TOP_RIGHT, wide, QRectF(800, 950, 50, 50)},
        {RVRectangleSelectionItem::TOP_RIGHT, tall, QRectF(0, 350, 50, 50)},
    };
    for (const Case &c : cases) {
        item.setSelectionMode(c.mode);
        EXPECT_EQ(item.forceRectIntoAnotherRectAndKeepAspectRatio(c.rect, image), c.expected)
            << int(c.mode) << " " << c.rect.x();
    }
}

TEST(RVRectangleSelectionItemTest, ForcedRatiosAndClamps)
{
    RVRectangleSelectionItem item(Qt::yellow, Qt::red);
    item.setRectangleSideRatio(1, QTransform(), false);
    // Without an image the rectangle shrinks around its middle: 400 x 300 loses 100 in width, 50
    // on either side, so x goes from 40 to 90.
    EXPECT_EQ(item.forceAspectRatio(QRectF(40, 0, 400, 300)), QRectF(90, 0, 300, 300));
    EXPECT_EQ(item.forceAspectRatio(QRectF(0, 40, 300, 400)), QRectF(0, 90, 300, 300));

    // A rectangle leaving the image is clipped and shrunk back to the ratio around the fixed
    // corner; one of size zero is left as it is.
    item.setSelectionMode(RVRectangleSelectionItem::BOTTOM_RIGHT);
    // Clipping leaves 100 x 200, and the ratio then takes the height to 100 with the top left
    // corner held.
    EXPECT_EQ(item.forceRectIntoAnotherRectAndKeepAspectRatio(QRectF(900, 0, 200, 200), QRectF(0, 0, 1000, 1000)),
              QRectF(900, 0, 100, 100));
    item.setSelectionMode(RVRectangleSelectionItem::TOP_LEFT);
    // Here the bottom right corner (100, 700) is held, so the remaining 100 x 100 starts at y =
    // 600.
    EXPECT_EQ(item.forceRectIntoAnotherRectAndKeepAspectRatio(QRectF(-100, 500, 200, 200), QRectF(0, 0, 1000, 1000)),
              QRectF(0, 600, 100, 100));
    // The rectangle lies outside the image and is still returned unchanged, because its width is
    // 0.
    EXPECT_EQ(item.forceRectIntoAnotherRectAndKeepAspectRatio(QRectF(-100, 5, 0, 20), QRectF(0, 0, 10, 10)),
              QRectF(-100, 5, 0, 20));

    // clampToRange changes its argument in place, so the value is set anew before a case that
    // needs another start.
    double value = 1.0;
    clampToRange(value, 0.125, 8.0);
    EXPECT_EQ(value, 1.0);
    value = 9;
    clampToRange(value, 0.125, 8.0);
    EXPECT_EQ(value, 8.0);
    value = 0.1;
    clampToRange(value, 0.125, 8.0);
    EXPECT_EQ(value, 0.125);
    value = 9;
    // With the bounds reversed 9 is cut to 8, and that result is not raised to the lower bound of
    // 10 afterwards.
    clampToRange(value, 10.0, 8.0);
    EXPECT_EQ(value, 8.0) << "the upper bound is tested first";

    // The left limit 0.5 comes out as 0 in whole coordinates, so it is cut off, not rounded up; y
    // is held at 5.
    EXPECT_EQ(RVRectangleSelectionItem::clampPointToRect(QPoint(-5, 7), QRectF(0.5, 0, 10.7, 5)), QPoint(0, 5));
}

TEST(RVRectangleSelectionItemTest, SwapTable)
{
    // One position of the dragged handle and what swapCornersIfNecesarry makes of it. On crossing,
    // the rectangle collapses onto the fixed edge and the mode changes to the mirrored handle: the
    // top left handle at x = 350 has passed the right edge, leaving x = 300 with width 0. Crossing
    // both edges leaves a point. The side handles react to their own axis alone.
    struct Case
    {
        Mode mode;
        QPointF corner;
        Mode expectedMode;
        QRectF expectedRect;
    };
    using R = RVRectangleSelectionItem;
    // The rectangle spans x 100..300 and y 100..200.
    const Case cases[] = {
        {R::TOP_LEFT, {350, 150}, R::TOP_RIGHT, {300, 100, 0, 100}},
        {R::TOP_LEFT, {200, 250}, R::BOTTOM_LEFT, {100, 200, 200, 0}},
        {R::TOP_LEFT, {350, 250}, R::BOTTOM_RIGHT, {300, 200, 0, 0}},
        {R::TOP_RIGHT, {50, 150}, R::TOP_LEFT, {100, 100, 0, 100}},
        {R::TOP_RIGHT, {200, 250}, R::BOTTOM_RIGHT, {100, 200, 200, 0}},
        {R::TOP_RIGHT, {50, 250}, R::BOTTOM_LEFT, {100, 200, 0, 0}},
        {R::BOTTOM_LEFT, {350, 150}, R::BOTTOM_RIGHT, {300, 100, 0, 100}},
        {R::BOTTOM_LEFT, {200, 50}, R::TOP_LEFT, {100, 100, 200, 0}},
        {R::BOTTOM_LEFT, {350, 50}, R::TOP_RIGHT, {300, 100, 0, 0}},
        {R::BOTTOM_RIGHT, {50, 150}, R::BOTTOM_LEFT, {100, 100, 0, 100}},
        {R::BOTTOM_RIGHT, {200, 50}, R::TOP_RIGHT, {100, 100, 200, 0}},
        {R::BOTTOM_RIGHT, {50, 50}, R::TOP_LEFT, {100, 100, 0, 0}},
        {R::LEFT, {350, 150}, R::RIGHT, {300, 100, 0, 100}},
        {R::RIGHT, {50, 150}, R::LEFT, {100, 100, 0, 100}},
        {R::TOP, {200, 250}, R::BOTTOM, {100, 200, 200, 0}},
        {R::BOTTOM, {200, 50}, R::TOP, {100, 100, 200, 0}},
        // Reaching an edge counts as crossing it; short of the edges nothing changes.
        {R::BOTTOM_RIGHT, {100, 150}, R::BOTTOM_LEFT, {100, 100, 0, 100}},
        {R::BOTTOM_RIGHT, {250, 150}, R::BOTTOM_RIGHT, {100, 100, 200, 100}},
        {R::MOVE, {50, 50}, R::MOVE, {100, 100, 200, 100}},
    };
    for (const Case &c : cases) {
        // A new item for each row, because the call changes the item's mode.
        RVRectangleSelectionItem item(Qt::yellow, Qt::red);
        item.setSelectionMode(c.mode);
        QPointF corner = c.corner;
        QRectF rect(100, 100, 200, 100);
        // Both arguments are variables since the rectangle is changed in place; the mode change is
        // read back from the item.
        item.swapCornersIfNecesarry(corner, rect);
        EXPECT_EQ(item.selectionMode(), c.expectedMode) << c.mode << " at " << c.corner.x() << "," << c.corner.y();
        EXPECT_EQ(rect, c.expectedRect) << c.mode << " at " << c.corner.x() << "," << c.corner.y();
    }
}

TEST(RVRectangleSelectionItemTest, MovingKeepsTheRectangleInsideTheImage)
{
    Selection s;
    const QRectF image(0, 0, 1000, 800);
    s.item.setSceneRect(QRectF(100, 100, 200, 100));
    s.item.setSelectionMode(RVRectangleSelectionItem::MOVE);
    // The movement counts, not the position: from (200, 150) to (250, 170) is a shift of (50, 20).
    EXPECT_EQ(s.drag(QPointF(200, 150), QPointF(250, 170), image), QRectF(150, 120, 200, 100));
    // The shift goes far past the left and bottom borders. The size is kept and the position stops
    // at x = 0 and y = 800 - 100 = 700.
    EXPECT_EQ(s.drag(QPointF(250, 170), QPointF(-5000, 9000), image), QRectF(0, 700, 200, 100));
    s.item.setSceneRect(image);
    // No room to move in either direction, so the rectangle must stay put without shrinking.
    EXPECT_EQ(s.drag(QPointF(500, 400), QPointF(700, 100), image), image) << "as large as the image";
}

TEST(RVRectangleSelectionItemTest, PressPositionsPickTheDraggedPart)
{
    Selection s;
    s.item.setSceneRect(QRectF(0, 0, 400, 300));
    QGraphicsRectItem *outline = s.outline();
    ASSERT_NE(outline, nullptr);
    // A press closer than 50 to an edge counts as on the border: 49 from the left here, 10 from
    // the bottom in the next line.
    EXPECT_TRUE(s.item.isEqualToBorder(QPointF(49, 150), outline));
    EXPECT_TRUE(s.item.isEqualToBorder(QPointF(200, 290), outline));
    EXPECT_FALSE(s.item.isEqualToBorder(QPointF(50, 150), outline)) << "50 or more from every edge";
    EXPECT_FALSE(s.item.isEqualToBorder(QPointF(10, 10), nullptr));
    EXPECT_EQ(s.item.getCursor(QPointF(10, 10), outline), Qt::SizeAllCursor);
    // The centre is 150 or more from the edges, so the cursor stays the plain arrow.
    EXPECT_EQ(s.item.getCursor(QPointF(200, 150), outline), Qt::ArrowCursor);
    s.item.chooseSelectionMode(outline);
    EXPECT_EQ(s.item.selectionMode(), RVRectangleSelectionItem::MOVE);
    // Pressing a marker must replace the MOVE mode left over from the outline or choose a handle
    // different from it.
    for (QGraphicsEllipseItem *marker : s.markers()) {
        EXPECT_TRUE(s.item.isAdorner(marker));
        s.item.chooseSelectionMode(marker);
        EXPECT_NE(s.item.selectionMode(), RVRectangleSelectionItem::MOVE);
    }
    EXPECT_FALSE(s.item.isPartOfRectangle(nullptr));

    // rectPosition: row × 3 + column; a press toward the image drags the corner facing it.
    const QRectF image(100, 100, 200, 100);
    // The point is the image's bottom left corner. Counted as inside it is row 1, column 1, so 1 *
    // 3 + 1 = 4; one unit past the bottom right corner gives 2 * 3 + 2 = 8.
    EXPECT_EQ(RVRectangleSelectionItem::rectPosition(QPoint(100, 200), image), 4) << "edges count as inside";
    EXPECT_EQ(RVRectangleSelectionItem::rectPosition(QPoint(301, 201), image), 8);
    EXPECT_EQ(RVRectangleSelectionItem::rectPosition(QPoint(50, 150), image), 3);
    QPoint press(350, 50);
    // The press at (350, 50) lies above and to the right of the image, so the drag runs toward the
    // bottom left. The press is pulled onto the corner (300, 100) in place, while the new empty
    // rectangle starts at the scene point passed separately.
    s.item.initSelection(press, image, nullptr, QPointF(7, 8), QTransform());
    EXPECT_EQ(s.item.selectionMode(), RVRectangleSelectionItem::BOTTOM_LEFT);
    EXPECT_EQ(press, QPoint(300, 100));
    EXPECT_EQ(s.item.sceneRect(), QRectF(7, 8, 0, 0));
}

TEST(RVRectangleSelectionItemTest, MarkersKeepTheirScreenSizeAtEveryZoom)
{
    // The marker grows at a screen width of exactly 1024.
    EXPECT_EQ(RVRectangleSelectionItem::markerDiameter(1023), 10);
    EXPECT_EQ(RVRectangleSelectionItem::markerDiameter(1024), 12);
    Selection s;
    s.item.setSceneRect(QRectF(100, 100, 200, 100));
    s.item.adjustMarkerToNewSelectionRectangle(QTransform::fromScale(2, 2));
    // The offscreen screen is 800 pixels wide: 10 screen pixels, 5 scene units at 200 %.
    for (QGraphicsEllipseItem *marker : s.markers())
        EXPECT_EQ(marker->mapRectToScene(marker->rect()).size(), QSizeF(5, 5));
    // The four corners and the four side middles are looked up by value, because the scene does
    // not give the markers in a fixed order.
    QList<QPointF> centres;
    for (const QGraphicsEllipseItem *marker : s.markers())
        centres << marker->mapRectToScene(marker->rect()).center();
    for (const QPointF &expected : {QPointF(100, 100), QPointF(300, 100), QPointF(300, 200), QPointF(100, 200),
                                    QPointF(300, 150), QPointF(100, 150), QPointF(200, 200), QPointF(200, 100)})
        EXPECT_TRUE(centres.contains(expected)) << expected.x() << "," << expected.y();
    EXPECT_EQ(s.outline()->pen().widthF(), 2.0);
}

TEST(RVRectangleSelectionItemTest, RandomDragsKeepTheRatioAndStayInsideTheImage)
{
    // The seed differs from run to run. The trace prints it on failure, so that fixing the seed to
    // this number repeats the same drags.
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    const double ratios[] = {0, 1.5, 4.0 / 3, 2.0 / 3, 0.75};
    // A single unit, a very narrow strip, an ordinary photo size, and one with a negative,
    // fractional origin that reveals code assuming images start at (0, 0).
    const QRectF images[] = {QRectF(0, 0, 1, 1), QRectF(0, 0, 3, 2000), QRectF(0, 0, 4000, 3000),
                             QRectF(-120.5, 33.25, 4000, 3000)};
    for (const QRectF &image : images) {
        // The range reaches half an image size beyond each side. About half of the values in each
        // direction fall outside and are clamped onto the border, so edge positions come up often.
        std::uniform_real_distribution<double> x(image.left() - image.width() / 2, image.right() + image.width() / 2);
        std::uniform_real_distribution<double> y(image.top() - image.height() / 2, image.bottom() + image.height() / 2);
        // Scaled with the image, since rounding errors grow with the coordinates: 4e-6 for the
        // image 4000 wide.
        const double tolerance = 1e-9 * std::max(image.width(), image.height());
        for (const double ratio : ratios) {
            Selection s;
            s.item.setRectangleSideRatio(ratio, QTransform(), true);
            s.item.setSceneRectForceAspectRatio(image);
            // The rectangle and the mode carry over from press to press, so later presses start
            // from whatever earlier drags left behind.
            for (int press = 0; press < 200; ++press) {
                // A press starts a new rectangle or takes a handle of the current one.
                QPointF last = RVRectangleSelectionItem::clampPointToRect(QPointF(x(random), y(random)), image);
                // A fixed ratio draws from 0 to 5, a free one from 0 to 9. In both cases 5 or 9
                // starts a new rectangle and 4 moves the present one.
                const int part = std::uniform_int_distribution<int>(0, ratio == 0 ? 9 : 5)(random);
                if (part == 9 || part == 5) {
                    s.item.setSelectionMode(RVRectangleSelectionItem::BOTTOM_RIGHT);
                    // Starts with size zero at the pressed point, from which the bottom right
                    // corner is then pulled.
                    s.item.setSceneRect(QRectF(last, QSizeF(0, 0)));
                } else {
                    // The number is cast straight to the mode, so renumbering the enum changes
                    // which handles are tried here.
                    s.item.setSelectionMode(part == 4 ? RVRectangleSelectionItem::MOVE : Mode(part));
                }
                for (int move = 0; move < 10; ++move) {
                    const QPointF next =
                        RVRectangleSelectionItem::clampPointToRect(QPointF(x(random), y(random)), image);
                    // The mode is not set again between moves; a handle swapped in one step goes
                    // on as the mirrored one in the next.
                    const QRectF r = s.drag(last, next, image);
                    last = next;
                    // A negative side would mean that a crossing was not turned into a handle
                    // swap.
                    ASSERT_GE(r.width(), 0.0) << press << "/" << move << " ratio " << ratio;
                    ASSERT_GE(r.height(), 0.0) << press << "/" << move << " ratio " << ratio;
                    ASSERT_GE(r.left(), image.left() - tolerance) << press << "/" << move << " ratio " << ratio;
                    ASSERT_GE(r.top(), image.top() - tolerance) << press << "/" << move << " ratio " << ratio;
                    ASSERT_LE(r.right(), image.right() + tolerance) << press << "/" << move << " ratio " << ratio;
                    ASSERT_LE(r.bottom(), image.bottom() + tolerance) << press << "/" << move << " ratio " << ratio;
                    // Sides of a few units in the last place of the coordinates carry no ratio.
                    if (ratio != 0 && std::min(r.width(), r.height()) > tolerance) {
                        // The allowed error is relative to the ratio, for example 1.5e-6 at 1.5.
                        ASSERT_NEAR(r.width() / r.height(), ratio, 1e-6 * ratio)
                            << press << "/" << move << " " << r.width() << "x" << r.height();
                    }
                }
            }
        }
    }
}
