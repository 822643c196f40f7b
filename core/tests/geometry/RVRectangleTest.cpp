/*
 * Tests a rotatable rectangle and the vertex type that names its eight handles and its centre.
 * Vertices are stepped around the outline and then tell the resize calls which handle is dragged.
 * Offsets are given along the rectangle's own axes, and an optional minimum size limits how far it
 * can shrink. Fixed examples cover the edge cases, and a final randomized test checks the rules
 * that hold for corner resizes in general.
 */
#include "core/geometry/RVRectangle.h"

#include <QDebug>

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

// Compares both coordinates separately, so a failure shows which one is off; theWhat labels the
// check in the output.
void expectNear(const QPointF &theActual, const QPointF &theExpected, double theTolerance, const char *theWhat)
{
    EXPECT_NEAR(theActual.x(), theExpected.x(), theTolerance) << theWhat;
    EXPECT_NEAR(theActual.y(), theExpected.y(), theTolerance) << theWhat;
}

TEST(RVRectangleVertex, Steps)
{
    struct Row
    {
        void (RVRectangleVertex::*step)();
        RVRectangleVertexEnum from;
        RVRectangleVertexEnum to;
    };
    // The eight handles form a ring, so stepping clockwise from the left centre wraps to the top
    // left. Steps of the same type skip one handle, going from corner to corner or from edge to
    // edge.
    const Row rows[] = {
        {&RVRectangleVertex::nextVertexCW, RECTANGLE_VERTEX_LEFT_CENTER, RECTANGLE_VERTEX_TOP_LEFT},
        {&RVRectangleVertex::nextVertexCCW, RECTANGLE_VERTEX_TOP_LEFT, RECTANGLE_VERTEX_LEFT_CENTER},
        {&RVRectangleVertex::oppositeVertex, RECTANGLE_VERTEX_TOP_CENTER, RECTANGLE_VERTEX_BOTTOM_CENTER},
        {&RVRectangleVertex::oppositeVertex, RECTANGLE_VERTEX_BOTTOM_LEFT, RECTANGLE_VERTEX_TOP_RIGHT},
        {&RVRectangleVertex::nextVertexOfSameTypeCW, RECTANGLE_VERTEX_BOTTOM_LEFT, RECTANGLE_VERTEX_TOP_LEFT},
        {&RVRectangleVertex::nextVertexOfSameTypeCCW, RECTANGLE_VERTEX_TOP_CENTER, RECTANGLE_VERTEX_LEFT_CENTER},
    };
    for (const Row &row : rows) {
        RVRectangleVertex vertex(row.from);
        (vertex.*row.step)();
        EXPECT_EQ(vertex.toEnum(), row.to) << row.from;
    }
    // The centre, which is also the default vertex, is not on the ring and must stay put under
    // each kind of step.
    for (auto step :
         {&RVRectangleVertex::nextVertexCW, &RVRectangleVertex::nextVertexCCW, &RVRectangleVertex::oppositeVertex,
          &RVRectangleVertex::nextVertexOfSameTypeCW, &RVRectangleVertex::nextVertexOfSameTypeCCW}) {
        RVRectangleVertex center;
        (center.*step)();
        EXPECT_EQ(center.toEnum(), RECTANGLE_VERTEX_CENTER);
    }
    EXPECT_TRUE(RVRectangleVertex(RECTANGLE_VERTEX_BOTTOM_LEFT).isCorner());
    EXPECT_FALSE(RVRectangleVertex(RECTANGLE_VERTEX_RIGHT_CENTER).isCorner());
    EXPECT_FALSE(RVRectangleVertex().isCorner());
}

TEST(RVRectangle, MinimumSizeMarker)
{
    RVRectangle rectangle;
    EXPECT_FALSE(rectangle.hasMinimumSize());
    // Without a minimum the diagonal is a huge marker value, so hasMinimumSize() must be asked
    // before it is used as a limit.
    EXPECT_EQ(rectangle.minimumDiagonal(), 3.4028234663852886e38);
    rectangle.setMinimumSize(QSizeF(10, 10));
    EXPECT_TRUE(rectangle.hasMinimumSize());
    EXPECT_DOUBLE_EQ(rectangle.minimumDiagonal(), std::sqrt(200.0));
    rectangle.setUnlimitedSize();
    EXPECT_FALSE(rectangle.hasMinimumSize());
    EXPECT_EQ(rectangle.minimumDiagonal(), 3.4028234663852886e38);
}

TEST(RVRectangle, WithoutMinimumSizeResizesStayNearTheirSize)
{
    RVRectangle plain(QRectF(0, 0, 20, 10), 0);
    // The opposite corner stays at the origin and the offset is added to the sides: 20 + 5 and 10
    // + 5.
    plain.resizeBottomRight(QPointF(5, 5), false);
    EXPECT_EQ(plain.unrotatedRectangle(), QRectF(0, 0, 25, 15));

    RVRectangle proportional(QRectF(0, 0, 20, 10), 0);
    // The offset (4, 2) lies exactly on the 2:1 diagonal, so the corner follows it fully to (24,
    // 12).
    proportional.resizeCornerProportional(QPointF(4, 2), RECTANGLE_VERTEX_BOTTOM_RIGHT);
    expectNear(proportional.unrotatedRectangle().bottomRight(), QPointF(24, 12), 1e-9, "proportional");

    RVRectangle collapsed(QRectF(0, 0, 20, 10), 0);
    // Dragging past the opposite corner does not flip the rectangle; it collapses to size zero at
    // the fixed corner (20, 10).
    collapsed.resizeTopLeft(QPointF(50, 50), false);
    EXPECT_EQ(collapsed.size(), QSizeF(0, 0));
    EXPECT_EQ(collapsed.unrotatedRectangle().bottomRight(), QPointF(20, 10));
}

TEST(RVRectangle, GeometryEdgeCases)
{
    RVRectangle turned(QRectF(0, 0, 20, 10), 90);
    turned.setMinimumSize(QSizeF(1, 1));
    const QPointF topLeft = turned.topLeft();
    const QPointF center = turned.center();
    // At 90 degrees the local x axis points down the page. The offset of 10 therefore widens the
    // rectangle from 20 to 30 and moves the centre by half of it, 5, along page y, which keeps the
    // top-left corner in place.
    turned.resizeBottomRight(QPointF(10, 0), false);
    EXPECT_DOUBLE_EQ(turned.size().width(), 30);
    EXPECT_DOUBLE_EQ(turned.size().height(), 10);
    expectNear(turned.center() - center, QPointF(0, 5), 1e-9, "centre");
    expectNear(turned.topLeft(), topLeft, 1e-9, "top-left");

    // A rectangle without width has no outline. Otherwise the polygon is closed: five points,
    // starting and ending at the rotated top-left corner.
    RVRectangle flat(QRectF(0, 0, 0, 10), 30);
    EXPECT_TRUE(flat.polygon().isEmpty());
    const QPolygonF outline = RVRectangle(QRectF(5, 5, 10, 20), 30).polygon();
    ASSERT_EQ(outline.size(), 5);
    EXPECT_EQ(outline.first(), outline.last());
    expectNear(outline.first(), RVRectangle(QRectF(5, 5, 10, 20), 30).topLeft(), 1e-9, "outline");

    struct Row
    {
        double rotation;
        bool upper;
    };
    // The limits themselves are the interesting values: 45 and 315 still count, 135 and 225 do
    // not.
    for (const Row &row : {Row {45, true}, Row {45.5, false}, Row {135, false}, Row {135.5, true}, Row {225, false},
                           Row {315, true}, Row {-90, true}, Row {400, true}, Row {270, false}}) {
        EXPECT_EQ(RVRectangle(QRectF(), row.rotation).topOrBottomFormsUpperEdge(), row.upper) << row.rotation;
    }

    RVRectangle sized(QRectF(0, 0, 20, 10), 0);
    // The corner functions accept corners only. Edge centres and the centre read as (0, 0), and
    // the four changing calls below must leave the rectangle untouched.
    EXPECT_EQ(sized.cornerUnrotated(RECTANGLE_VERTEX_RIGHT_CENTER), QPointF(0, 0));
    EXPECT_EQ(sized.corner(RVRectangleVertex()), QPointF(0, 0));
    sized.setCorner(QPointF(3, 3), RECTANGLE_VERTEX_TOP_CENTER);
    sized.moveCornerAndAdjustCenter(RECTANGLE_VERTEX_LEFT_CENTER, QPointF(3, 3));
    sized.resizeCornerProportional(QPointF(3, 3), RECTANGLE_VERTEX_BOTTOM_CENTER);
    sized.resize(RVRectangleVertex(), QPointF(3, 3), true);
    EXPECT_EQ(sized.unrotatedRectangle(), QRectF(0, 0, 20, 10));

    expectNear(RVRectangle(QRectF(), 90).localXAxis(), QPointF(0, 1), 1e-9, "x axis");
    // Rotating backwards undoes the rotation, so the page direction of the local x axis becomes
    // (1, 0) again.
    expectNear(RVRectangle(QRectF(), 90).rotatebackwards(QPointF(0, 1)), QPointF(1, 0), 1e-9, "backwards");

    QString text;
    // The temporary QDebug is destroyed at the end of this statement, which completes the text
    // before it is compared. It may leave a trailing blank, hence the trimming.
    QDebug(&text) << RVRectangle(QRectF(1, 2, 3, 4), 0);
    EXPECT_EQ(text.trimmed(), QStringLiteral("topleft= QPointF(1,2) size = QSizeF(3, 4)"));
}

TEST(RVRectangle, ResizeOffsetTable)
{
    struct Row
    {
        QSizeF size;
        RVRectangleVertexEnum vertex;
        QPointF offset;
        bool keepRatio;
        QPointF expected;
    };
    // The result is the change in size for a resize about the centre, so a drag counts twice and
    // outward is positive. With the ratio kept, the larger relative change wins: (2, 3) doubles to
    // (4, 6), 6/10 beats 4/20, and the result is (12, 6). Edge handles change one side and ignore
    // the ratio. In the last row the height would become -6 and is raised to the minimum of 1.
    const Row rows[] = {
        {{20, 10}, RECTANGLE_VERTEX_BOTTOM_RIGHT, {2, 3}, true, {12, 6}},
        {{20, 10}, RECTANGLE_VERTEX_BOTTOM_RIGHT, {3, 1}, true, {6, 3}},
        {{20, 10}, RECTANGLE_VERTEX_TOP_LEFT, {2, 3}, false, {-4, -6}},
        {{20, 10}, RECTANGLE_VERTEX_TOP_CENTER, {2, 3}, true, {0, -6}},
        {{20, 10}, RECTANGLE_VERTEX_LEFT_CENTER, {20, 3}, false, {-19, 0}}, // clamped at the minimum
        {{20, 10}, RECTANGLE_VERTEX_CENTER, {20, 3}, true, {0, 0}},
        {{20, 0}, RECTANGLE_VERTEX_BOTTOM_RIGHT, {2, 3}, true, {4, 6}}, // no ratio without a height
        {{0, 10}, RECTANGLE_VERTEX_TOP_RIGHT, {2, 3}, true, {4, -6}},
        {{0, 0}, RECTANGLE_VERTEX_BOTTOM_LEFT, {-2, -3}, true, {4, 1}},
    };
    for (const Row &row : rows) {
        // Position and rotation are arbitrary here because the result depends on neither; the call
        // must not change the size either.
        RVRectangle rectangle(QRectF(QPointF(7, 9), row.size), 33);
        rectangle.setMinimumSize(QSizeF(1, 1));
        const QPointF result = rectangle.resizeOffset(row.vertex, row.offset, row.keepRatio);
        EXPECT_TRUE(std::isfinite(result.x()) && std::isfinite(result.y()));
        expectNear(result, row.expected, 1e-12, "resizeOffset");
        EXPECT_EQ(rectangle.size(), row.size);
    }
    RVRectangle unlimited(QRectF(0, 0, 20, 10), 0);
    // Twice -20 would give a width of -20. Without a minimum the limit is zero, so just the
    // existing 20 can be taken away.
    EXPECT_EQ(unlimited.resizeOffset(RECTANGLE_VERTEX_RIGHT_CENTER, QPointF(-20, 0), false), QPointF(-20, 0));
}

TEST(RVRectangle, SymmetricalResizeKeepsTheCentre)
{
    RVRectangle rectangle(QRectF(0, 0, 20, 10), 25);
    rectangle.setMinimumSize(QSizeF(1, 1));
    const QPointF center = rectangle.center();
    // An edge handle uses only its own axis: the width grows by 2 * 5 to 30, and the 100 along y
    // is ignored.
    rectangle.symmetricalResize(RECTANGLE_VERTEX_RIGHT_CENTER, QPointF(5, 100), false);
    EXPECT_DOUBLE_EQ(rectangle.size().width(), 30);
    EXPECT_DOUBLE_EQ(rectangle.size().height(), 10);
    EXPECT_EQ(rectangle.center(), center);

    // The rectangle is now 30 x 10, so the ratio to keep is 3 rather than the initial 2.
    rectangle.symmetricalResize(RECTANGLE_VERTEX_BOTTOM_RIGHT, QPointF(15, 0), true);
    EXPECT_NEAR(rectangle.size().width() / rectangle.size().height(), 3.0, 1e-12);
    EXPECT_GT(rectangle.size().width(), 30);
    EXPECT_EQ(rectangle.center(), center);

    rectangle.symmetricalResize(RECTANGLE_VERTEX_TOP_CENTER, QPointF(0, 1000), false);
    EXPECT_EQ(rectangle.size().height(), 1); // dragged through the centre: the minimum

    RVRectangle unlimited(QRectF(0, 0, 20, 10), 0);
    // The drag passes the centre, and without a minimum the width stops at 0 instead of turning
    // negative.
    unlimited.symmetricalResize(RECTANGLE_VERTEX_LEFT_CENTER, QPointF(50, 0), false);
    EXPECT_EQ(unlimited.size(), QSizeF(0, 10));
}

// For random rotations, sizes, offsets and corners: a corner resize keeps the opposite
// corner on the page, a proportional one also the aspect ratio, and nothing runs away.
TEST(RVRectangle, CornerResizeProperties)
{
    // The fixed seed repeats the same sequence on each run with the same standard library, and the
    // round number in the messages identifies a failing case.
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> angle(-400, 800);
    std::uniform_real_distribution<double> length(0.5, 1000);
    std::uniform_real_distribution<double> offset(-700, 700);
    std::uniform_real_distribution<double> position(-5000, 5000);
    const RVRectangleVertexEnum corners[] = {RECTANGLE_VERTEX_TOP_LEFT, RECTANGLE_VERTEX_TOP_RIGHT,
                                             RECTANGLE_VERTEX_BOTTOM_RIGHT, RECTANGLE_VERTEX_BOTTOM_LEFT};
    for (int round = 0; round < 4000; ++round) {
        const QRectF start(position(random), position(random), length(random), length(random));
        // Each seventh round uses a multiple of 90 degrees between 0 and 360, which random angles
        // would hardly ever hit exactly.
        const double rotation = round % 7 == 0 ? 90.0 * (round % 5) : angle(random);
        RVRectangle rectangle(start, rotation);
        const bool limited = round % 3 != 0;
        // The minimum can reach 250 per side and may exceed the starting size, so a resize can
        // also have to enlarge the rectangle.
        if (limited)
            rectangle.setMinimumSize(QSizeF(length(random) / 4, length(random) / 4));
        const RVRectangleVertex moved = corners[round % 4];
        RVRectangleVertex opposite = moved;
        opposite.oppositeVertex();
        const bool keepRatio = round % 2 == 0;
        const QPointF drag(offset(random), offset(random));
        // The fixed corner, ratio and diagonal have to be read before the resize, which changes
        // the rectangle in place.
        const QPointF fixedCorner = rectangle.corner(opposite);
        const double ratio = start.width() / start.height();
        const double oldDiagonal = rectangle.diagonal();

        rectangle.resize(moved, drag, keepRatio);

        const QSizeF size = rectangle.size();
        // Positions reach 5000 and sides 1000, so rounding errors grow with them; the factor
        // widens the tolerance to 1e-5.
        const double scale = 10000;
        ASSERT_TRUE(std::isfinite(size.width()) && std::isfinite(size.height())) << round;
        ASSERT_GE(size.width(), -1e-9 * scale) << round;
        ASSERT_GE(size.height(), -1e-9 * scale) << round;
        const QPointF after = rectangle.corner(opposite);
        ASSERT_NEAR(after.x(), fixedCorner.x(), 1e-9 * scale) << round;
        ASSERT_NEAR(after.y(), fixedCorner.y(), 1e-9 * scale) << round;
        // A free resize holds each side at its own minimum. A proportional one is checked by its
        // diagonal instead, since clamping single sides would break the ratio.
        if (limited && !keepRatio) {
            ASSERT_GE(size.width(), rectangle.minimumSize().width() - 1e-9) << round;
            ASSERT_GE(size.height(), rectangle.minimumSize().height() - 1e-9) << round;
        }
        if (limited && keepRatio) {
            ASSERT_GE(rectangle.diagonal(), rectangle.minimumDiagonal() - 1e-9 * scale) << round;
        }
        // The ratio is skipped for nearly flat results, where dividing by the height would magnify
        // rounding errors.
        if (keepRatio && size.height() > 1e-3) {
            ASSERT_NEAR(size.width() / size.height(), ratio, 1e-9 * ratio * scale) << round;
        }
        // Without a minimum the diagonal may grow by at most twice the length of the drag, which
        // catches a size that jumps.
        if (!limited) {
            ASSERT_LE(rectangle.diagonal(), oldDiagonal + 2 * std::hypot(drag.x(), drag.y()) + 1e-6) << round;
        }
    }
}

} // namespace
