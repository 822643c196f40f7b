/*
 * Checks how rectangles become centre positions and sizes, once in whole units from floating-point
 * input and once in millimetres from integer rectangles. Rounding rules and the edges of the int
 * range take up most of the cases.
 */
#include "productproperties/geometry/RVProductCoordinates.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(RVProductCoordinates, SizesAreEvenAndAtLeastTwo)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Row
    {
        double size;
        int even;
    };
    // A size is rounded to a whole number, then lowered to an even one, with 2 as the least: 5.5
    // gives 6, 7.0 gives 6 and 1.0 gives 2. The largest int is odd, so huge sizes end one below
    // it. NaN falls back to 2.
    for (const Row &row : {
             Row {3.4, 2},
             Row {4.5, 4},
             Row {5.5, 6},
             Row {0.2, 2},
             Row {7.0, 6},
             Row {1.0, 2},
             Row {-3.0, 2},
             Row {2.0, 2},
             Row {1e300, std::numeric_limits<int>::max() - 1},
             Row {infinity, std::numeric_limits<int>::max() - 1},
             Row {-infinity, 2},
             Row {nan, 2},
         }) {
        EXPECT_EQ(RVProductCoordinates::posWidth(QRectF(5, 5, row.size, 1)), row.even) << row.size;
        EXPECT_EQ(RVProductCoordinates::posHeight(QRectF(5, 5, 1, row.size)), row.even) << row.size;
    }
}

TEST(RVProductCoordinates, CentresRoundHalvesUpwards)
{
    EXPECT_EQ(RVProductCoordinates::posX(QRectF(10, 0, 5, 1)), 13);
    EXPECT_EQ(RVProductCoordinates::posY(QRectF(0, 10, 1, 5)), 13);
    // The centre is -10 + 2.5 = -7.5, which goes up to -7; rounding away from zero would give -8.
    EXPECT_EQ(RVProductCoordinates::posX(QRectF(-10, 0, 5, 1)), -7);
    EXPECT_EQ(RVProductCoordinates::posX(QRectF(0, 0, 3.0, 1)), 2);
    EXPECT_EQ(RVProductCoordinates::posX(QRectF(1e300, 0, 1, 1)), std::numeric_limits<int>::max());
    EXPECT_EQ(RVProductCoordinates::posY(QRectF(0, -1e300, 1, 1)), std::numeric_limits<int>::min());
}

TEST(RVProductCoordinates, MillimetresOfIntegerRectangles)
{
    EXPECT_EQ(RVProductCoordinates::productionUPM(), 10);
    // QRect includes both corners, so this one is 100 wide and 10 high. At 10 units per millimetre
    // its centre lies at 50 / 10 = 5.0.
    const QRect rect(QPoint(0, 0), QPoint(99, 9));
    EXPECT_DOUBLE_EQ(RVProductCoordinates::posXMM(rect), 5.0);
    EXPECT_DOUBLE_EQ(RVProductCoordinates::posYMM(rect), 0.5);
    EXPECT_DOUBLE_EQ(RVProductCoordinates::posWidthMM(rect), 10.0);
    EXPECT_DOUBLE_EQ(RVProductCoordinates::posHeightMM(rect), 1.0);

    // The whole int range: its extent does not fit an int.
    const int low = std::numeric_limits<int>::min();
    const int high = std::numeric_limits<int>::max();
    const QRect everything(QPoint(low, low), QPoint(high, high));
    // The width is limited to the largest even int before the division.
    EXPECT_DOUBLE_EQ(RVProductCoordinates::posWidthMM(everything), (high - 1) / 10.0);
    // The centre must come from the full extent; half of the limited width would not lead back to
    // 0.
    EXPECT_DOUBLE_EQ(RVProductCoordinates::posXMM(everything), 0.0);
}

} // namespace
