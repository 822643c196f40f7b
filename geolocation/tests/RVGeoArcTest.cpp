/*
 * Pins down which angles count as valid and how an angle splits into degrees, minutes, seconds and
 * EXIF text, using a table that is mostly negative angles.
 */
#include "RVGeoArc.h"

#include "RVGeoPosition.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(RVGeoArcTest, DefaultIsTheInvalidAngle)
{
    EXPECT_DOUBLE_EQ(RVGeoArc().decimalGrad(), 720.0);
    EXPECT_FALSE(RVGeoArc().isValid());
    // One invalid angle is enough to make the position invalid.
    EXPECT_FALSE(RVGeoPosition(RVGeoArc(), RVGeoArc(8, 0, 0)).isValid());
    // Both limits belong to the valid range.
    EXPECT_TRUE(RVGeoPosition(RVGeoArc(360, 0, 0), RVGeoArc(-360, 0, 0)).isValid());
    EXPECT_FALSE(RVGeoArc(0, 0, NAN).isValid());
}

// Degrees, minutes and seconds each keep the angle's sign; the EXIF text has none.
TEST(RVGeoArcTest, PartsAndExifTextOfAngles)
{
    struct Row
    {
        RVGeoArc angle;
        double decimal;
        int degree;
        int minute;
        double second;
        const char *exif;
    };
    // In the last row the degrees are 0 and cannot show the sign; only the minutes, -30, carry it.
    const Row rows[] = {
        {RVGeoArc(-49, -30, 0), -49.5, -49, -30, 0.0, "49/1 30/1 0/1"},
        {RVGeoArc(50, 6, 36), 50.11, 50, 6, 36.0, "50/1 6/1 36/1"},
        {RVGeoArc(-8, -30, 0), -8.5, -8, -30, 0.0, "8/1 30/1 0/1"},
        {RVGeoArc(0, -30, 0), -0.5, 0, -30, 0.0, "0/1 30/1 0/1"},
    };
    for (const Row &row : rows) {
        // Names the row by its EXIF text when a check fails.
        SCOPED_TRACE(row.exif);
        EXPECT_NEAR(row.angle.decimalGrad(), row.decimal, 1e-12);
        EXPECT_EQ(row.angle.degree(), row.degree);
        EXPECT_EQ(row.angle.minute(), row.minute);
        EXPECT_NEAR(row.angle.second(), row.second, 1e-6);
        EXPECT_EQ(row.angle.toExifRational(), QString::fromLatin1(row.exif));
    }
}

} // namespace
