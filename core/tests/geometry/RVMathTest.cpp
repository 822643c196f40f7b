/*
 * Fixes the numeric edge behaviour of a set of geometry helpers: angles, unit conversion, rotation
 * of points and rectangles, fitting, integer arithmetic, rounding and random values. The helpers
 * are called statically with literal input, so the tests can run in any order. Many expectations
 * concern the limits, such as zero vectors, NaN, infinities and the ends of int. Exact comparison
 * is used where a result must be reproduced precisely, and a tolerance where trigonometry is
 * involved.
 */
#include "core/geometry/RVMath.h"

#include <QImage>
#include <QTransform>

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(RVMath, AngleEdgeValues)
{
    // Both 0 and 360 can come out of the integer version: -360 gives 360, but 720 gives 0.
    EXPECT_EQ(RVMath::normalizeRotation(-360), 360);
    EXPECT_EQ(RVMath::normalizeRotation(-1), 359);
    EXPECT_EQ(RVMath::normalizeRotation(720), 0);
    EXPECT_EQ(RVMath::normalizeRotation(359), 359);

    struct Row
    {
        double in;
        double out;
    };
    // The double version changes its argument in place and treats full turns the other way round:
    // 720 ends at 360, -720 at 0. The 3.6e9 row is ten million turns plus 10 degrees, with a
    // tolerance wide enough for the lost digits.
    for (const Row &row : {Row {720.0, 360.0}, Row {-30.0, 330.0}, Row {360.0, 360.0}, Row {730.0, 10.0},
                           Row {0.0, 0.0}, Row {-720.0, 0.0}, Row {3.6e9 + 10, 10.0}}) {
        double angle = row.in;
        RVMath::normalizeDegrees(angle);
        EXPECT_NEAR(angle, row.out, 1e-6) << row.in;
    }
    double infinite = HUGE_VAL;
    RVMath::normalizeDegrees(infinite); // must return, not loop
    EXPECT_TRUE(std::isinf(infinite));

    // Zero degrees points down the page, since y grows downwards; left is 90 and up is 180.
    EXPECT_EQ(RVMath::calcRotationAroundCenter(QPointF(0, 10), QPointF(0, 0)), 0.0);
    EXPECT_EQ(RVMath::calcRotationAroundCenter(QPointF(-10, 0), QPointF(0, 0)), 90.0);
    EXPECT_EQ(RVMath::calcRotationAroundCenter(QPointF(0, -10), QPointF(0, 0)), 180.0);
    EXPECT_EQ(RVMath::calcRotationAroundCenter(QPointF(15, 5), QPointF(5, 5)), 269.0);

    // The identity transform reports a full turn, not 0, so a caller testing for "unrotated" has
    // to accept 360.
    EXPECT_EQ(RVMath::calcRotation(QTransform()), 360.0);
    EXPECT_NEAR(RVMath::calcRotation(QTransform().rotate(90)), 90.0, 1e-8);
    EXPECT_NEAR(RVMath::calcRotation(QTransform().rotate(270)), 270.0, 1e-8);
    EXPECT_NEAR(RVMath::calcRotation(QTransform().rotate(45)), 45.0, 1e-8);
    EXPECT_NEAR(RVMath::calcRotation(QTransform().rotate(180)), 179.9999999974, 1e-8);
    // Uniform scaling and translation must not influence the angle that is read from the matrix.
    EXPECT_NEAR(RVMath::calcRotation(QTransform().rotate(30).scale(3, 3).translate(7, 9)), 30.0, 1e-8);

    // The tolerance of 1e-15 ties the conversion to pi cut after ten decimals; full-precision pi
    // would miss by about 9e-11.
    EXPECT_NEAR(RVMath::degreeToRadiant(180), 3.1415926535, 1e-15);
    EXPECT_NEAR(RVMath::radiantToPositiveDegree(-RVMath::ourPi / 2), 270.0, 1e-12);
}

TEST(RVMath, Units)
{
    // Resolutions come per inch or per metre: 10000 dots per metre * 0.0254 = 254 dpi. A point is
    // 1/72 inch, so 150 pixels at 300 dpi are half an inch, or 36 points. The last call takes its
    // resolution per metre: 0.5 * 100 = 50.
    EXPECT_DOUBLE_EQ(RVMath::printerResolution2dpm(), 200 / 0.0254);
    EXPECT_DOUBLE_EQ(RVMath::dpm2dpi(10000), 254.0);
    EXPECT_DOUBLE_EQ(RVMath::point2pixel(72, 300), 300.0);
    EXPECT_DOUBLE_EQ(RVMath::pixelToPoint(150, 300), 36.0);
    EXPECT_DOUBLE_EQ(RVMath::point2meter(72), 0.0254);
    EXPECT_DOUBLE_EQ(RVMath::meter2pixel(0.5, 100), 50.0);
}

TEST(RVMath, VectorsAndTurns)
{
    // A vector this short is returned as it is instead of being divided by its tiny length. (3, 4)
    // has length 5, which gives (0.6, 0.8).
    EXPECT_EQ(RVMath::normalize(QPointF(1e-7, 0)), QPointF(1e-7, 0));
    EXPECT_EQ(RVMath::normalize(QPointF(3, 4)), QPointF(0.6, 0.8));
    // Projecting onto a zero vector yields zero rather than dividing by its squared length. Onto
    // (2, 0) the factor is 6 / 4 = 1.5, hence (3, 0).
    EXPECT_EQ(RVMath::projected(QPointF(3, 4), QPointF(0, 0)), QPointF(0, 0));
    EXPECT_EQ(RVMath::projected(QPointF(3, 4), QPointF(2, 0)), QPointF(3, 0));
    // The limit itself counts as equal, and NaN equals nothing.
    EXPECT_TRUE(RVMath::epsilonEqual(1.0, 1.5, 0.5));
    EXPECT_FALSE(RVMath::epsilonEqual(1.0, 1.6, 0.5));
    EXPECT_FALSE(RVMath::epsilonEqual(NAN, 1.0, 0.5));
    EXPECT_TRUE(RVMath::insideNormalizedCoordinates(QPointF(1, 0)));
    EXPECT_FALSE(RVMath::insideNormalizedCoordinates(QPointF(1.01, 0)));

    // The centre is the last argument. The offset (-10, 0) turns into (0, -10), which lands at
    // (10, -10).
    const QPointF turned = RVMath::rotatePoint(QPointF(0, 0), 90, QPointF(10, 0));
    EXPECT_NEAR(turned.x(), 10, 1e-9);
    EXPECT_NEAR(turned.y(), -10, 1e-9);
    const QPointF odd(0.1 + 0.2, 1e300);
    // A zero angle must return the point bit for bit, without the rounding that subtracting and
    // re-adding the centre could bring.
    EXPECT_EQ(RVMath::rotatePoint(odd, 0, QPointF(5, 5)), odd);
    EXPECT_EQ(RVMath::rotatePoint(QPoint(0, 0), 90, QPoint(10, 0)), QPoint(9, -10)); // truncated

    const QPolygonF square = RVMath::rotatePolygon(QPolygonF(QRectF(0, 0, 2, 2)), 90, QPointF(1, 1));
    EXPECT_NEAR(square.at(0).x(), 2, 1e-12);
    EXPECT_NEAR(square.at(0).y(), 0, 1e-12);
}

TEST(RVMath, QuarterTurns)
{
    // The rectangle turns about its own centre (10, 5), so a quarter turn swaps the sides and
    // gives the corner (10 - 5, 5 - 10). Half turns and angles that are no multiple of 90 leave it
    // as it was.
    EXPECT_EQ(RVMath::rotateRect(QRectF(0, 0, 20, 10), 90), QRectF(5, -5, 10, 20));
    EXPECT_EQ(RVMath::rotateRect(QRectF(0, 0, 20, 10), 45), QRectF(0, 0, 20, 10));
    EXPECT_EQ(RVMath::rotateRect(QRectF(0, 0, 20, 10), -180), QRectF(0, 0, 20, 10));
    const QRect turned = RVMath::rotateRect(QRect(0, 0, 20, 10), -90);
    // The integer centre of 20 x 10 is (9, 4), because QRect counts its last pixel inclusively.
    // Subtracting half of the swapped size, (5, 10), gives (4, -6).
    EXPECT_EQ(turned, QRect(4, -6, 10, 20));
    EXPECT_EQ(RVMath::rotateRect(QRect(0, 0, 20, 10), 7), QRect(0, 0, 20, 10));

    // With an explicit centre the midpoint (12, 1) travels to (-1, 12) and the sides swap.
    const QRectF around = RVMath::rotateRect(QRectF(10, 0, 4, 2), 90, QPointF(0, 0));
    EXPECT_NEAR(around.center().x(), -1, 1e-9);
    EXPECT_NEAR(around.center().y(), 12, 1e-9);
    EXPECT_NEAR(around.width(), 2, 1e-12);
    // At 30 degrees the size is kept, but the midpoint still moves.
    const QRectF invalid = RVMath::rotateRect(QRectF(10, 0, 4, 2), 30, QPointF(0, 0));
    EXPECT_EQ(invalid.size(), QSizeF(4, 2));
    EXPECT_NE(invalid.center(), QPointF(12, 1));

    EXPECT_EQ(RVMath::rotateSize(QSizeF(3, 4), -270), QSizeF(4, 3));
    EXPECT_EQ(RVMath::rotateSize(QSize(3, 4), 360), QSize(3, 4));
    // INT_MIN + 8 leaves a remainder of -30 when divided by 90. The next factor, 23860929, is odd,
    // so that huge angle is a real quarter turn and swaps the sides.
    EXPECT_EQ(RVMath::rotateSize(QSize(3, 4), INT_MIN + 8), QSize(3, 4)); // no multiple of 90
    EXPECT_EQ(RVMath::rotateSize(QSize(3, 4), 90 * 23860929), QSize(4, 3));
}

TEST(RVMath, RectanglesAndSizes)
{
    // Sides are rounded first and then raised to at least 1; NaN also becomes 1 and 1e20
    // saturates.
    EXPECT_EQ(RVMath::safeSizeFromSizeF(QSizeF(0.4, -3)), QSize(1, 1));
    EXPECT_EQ(RVMath::safeSizeFromSizeF(QSizeF(2.5, 7.49)), QSize(3, 7));
    EXPECT_EQ(RVMath::safeSizeFromSizeF(QSizeF(1e20, NAN)), QSize(INT_MAX, 1));
    EXPECT_EQ(RVMath::safeSize(QSize(0, 5)), QSize(1, 5));
    // The smaller of the two side ratios decides: min(200/100, 200/50) = 2, and in the other
    // direction min(100/200, 50/200) = 0.25.
    EXPECT_DOUBLE_EQ(RVMath::stretchFactor(QSize(100, 50), QSize(200, 200)), 2.0);
    EXPECT_DOUBLE_EQ(RVMath::qualityRatio(QSize(100, 50), QSize(200, 200)), 0.25);
    // 100 - 21 leaves 79 spare pixels: 39 go to the left and 40 to the right.
    EXPECT_EQ(RVMath::topLeftCentered(QRect(10, 10, 100, 50), QSize(21, 10)), QPoint(49, 30));
    // Only the aspect ratio of the second argument matters. The result is the largest centred
    // rectangle of that ratio, so 4:1 within 100 x 50 becomes 100 x 25.
    EXPECT_EQ(RVMath::shrinkRectToFit(QRectF(0, 0, 100, 50), QSizeF(10, 10)), QRectF(25, 0, 50, 50));
    EXPECT_EQ(RVMath::shrinkRectToFit(QRectF(0, 0, 100, 50), QSizeF(400, 100)), QRectF(0, 12.5, 100, 25));
    EXPECT_EQ(RVMath::scaleRect(QRectF(0, 0, 10, 20), QSizeF(2, 0.5)), QRectF(-5, 5, 20, 10));
    EXPECT_EQ(RVMath::relativeRectangleCoordinates(QRectF(10, 20, 100, 50), QPointF(0.5, 1)), QPointF(60, 70));
    EXPECT_EQ(RVMath::normalizedRectangleCoordinates(QRectF(10, 20, 100, 50), QPointF(60, 70)), QPointF(0.5, 1));
    // The left offset 5 - 10 is negative and is clamped to 0, while the size is passed through.
    EXPECT_EQ(RVMath::relativeRectangleCoordinates(QRectF(10, 20, 100, 50), QRectF(5, 30, 7, 8)), QRectF(0, 10, 7, 8));
    // Here the part outside is cut off: right is 50/100 = 0.5, and bottom 110/50 is limited to 1,
    // leaving a height of 1 - 0.2 = 0.8.
    EXPECT_EQ(RVMath::normalizedRectangleCoordinates(QRectF(0, 0, 100, 50), QRectF(-10, 10, 60, 100)),
              QRectF(0, 0.2, 0.5, 0.8));

    const QImage image(100, 50, QImage::Format_RGB32);
    const QRect full = RVMath::normalizedRectToImageRect(QRectF(0, 0, 1, 1), image);
    EXPECT_EQ(full.topLeft(), QPoint(0, 0));
    // QRect::right() is inclusive, so 100 lies one past the last column, 99; the intersection
    // below brings the rectangle back to the image.
    EXPECT_EQ(full.right(), 100);
    EXPECT_EQ(full.bottom(), 50);
    EXPECT_EQ(full.intersected(image.rect()), image.rect());
}

TEST(RVMath, IntegersNeverOverflow)
{
    struct Row
    {
        int a, b, ggt, kgv;
    };
    // The sign of ggt follows from the remainders and carries over to kgv: -4 * 6 / 2 = -12.
    // Results beyond int saturate, as with 46341 * 46343. For 65536 twice the product exceeds 32
    // bits although the result fits, so intermediate values need a wider type. Two zeros must give
    // 0 without a division.
    for (const Row &row :
         {Row {12, 18, 6, 36}, Row {7, 0, 7, 0}, Row {0, 0, 0, 0}, Row {-4, 6, 2, -12},
          Row {46341, 46340, 1, 2147441940}, Row {46341, 46343, 1, INT_MAX}, Row {-46341, 46343, -1, INT_MAX},
          Row {-46341, -46343, -1, INT_MIN}, Row {INT_MIN, -1, -1, INT_MIN}, Row {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
          Row {65536, 65536, 65536, 65536}}) {
        EXPECT_EQ(RVMath::ggt(row.a, row.b), row.ggt) << row.a << " " << row.b;
        EXPECT_EQ(RVMath::kgv(row.a, row.b), row.kgv) << row.a << " " << row.b;
    }
}

TEST(RVMath, RoundToIntGoesAwayFromZeroAndSaturates)
{
    struct Row
    {
        double value;
        int expected;
    };
    // Converting an out-of-range double or NaN to int is undefined in C++, so the limits have to
    // be handled before the cast.
    for (const Row &row : {Row {0.5, 1}, Row {-0.5, -1}, Row {-1.5, -2}, Row {2.49, 2}, Row {-2.51, -3}, Row {-0.0, 0},
                           Row {2147483646.5, INT_MAX}, Row {-2147483648.4, INT_MIN}, Row {1e300, INT_MAX},
                           Row {-1e300, INT_MIN}, Row {INFINITY, INT_MAX}, Row {-INFINITY, INT_MIN}, Row {NAN, 0},
                           Row {1.7976931348623157e308, INT_MAX}, Row {2.2250738585072014e-308, 0}})
        EXPECT_EQ(RVMath::roundToInt(row.value), row.expected) << row.value;
    // Truncation toward zero saturates the same way.
    for (const auto &row : {Row {7.9, 7}, Row {-3.7, -3}, Row {-0.9, 0}, Row {2147483647.9, INT_MAX},
                            Row {-2147483648.9, INT_MIN}, Row {1e300, INT_MAX}, Row {-INFINITY, INT_MIN}, Row {NAN, 0}})
        EXPECT_EQ(RVMath::truncateToInt(row.value), row.expected) << row.value;
}

TEST(RVMath, RandomValues)
{
    RVMath::initRandom();
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The bounds are given in reverse order and must still both be reachable. With nine
        // possible values, 2000 draws make missing one of the ends practically impossible.
        const int value = RVMath::randint(5, -3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 5);
        sawLow = sawLow || value == -3;
        sawHigh = sawHigh || value == 5;
        // The span of the full range, 2^32 values, does not fit an int. Any result is valid, so
        // the call itself is the check.
        const int wide = RVMath::randint(INT_MIN, INT_MAX);
        (void)wide;
    }
    EXPECT_TRUE(sawLow && sawHigh);

    EXPECT_TRUE(RVMath::randString(0).isEmpty());
    EXPECT_TRUE(RVMath::multipartBoundary(-3).isEmpty());
    for (int i = 0; i < 300; ++i) {
        const QString text = RVMath::randString(5);
        ASSERT_EQ(text.size(), 5);
        // The third character must not be 'A', and 'L' and 'W' are barred everywhere; repeating
        // the draw gives a forbidden one a chance to appear.
        EXPECT_NE(text.at(2), QLatin1Char('A'));
        EXPECT_FALSE(text.contains(QLatin1Char('L')) || text.contains(QLatin1Char('W')));
        const QString boundary = RVMath::multipartBoundary(16);
        ASSERT_EQ(boundary.size(), 16);
        for (const QChar c : boundary)
            EXPECT_TRUE(QStringLiteral("abcdef0123456789").contains(c)) << qPrintable(boundary);
    }
}

} // namespace
