/*
 * Checks the angle class and the positions built from two angles: validity, splitting into
 * degrees, minutes and seconds, the text forms, tolerant comparison and moves by kilometres. An
 * angle is kept as decimal degrees, and 720 marks an invalid one, which is also what unreadable
 * text gives. Texts go both ways through toString() and fromString(), with the hemisphere letter
 * added by the tests.
 */
#include "geolocation/position/RVGeoArc.h"

#include "geolocation/position/RVGeoPosition.h"

#include <QRandomGenerator>

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(RVGeoArcTest, DefaultIsTheInvalidAngle)
{
    // 720 lies outside the valid range of -360 to 360, so it cannot be mistaken for a real angle.
    // Both ends of the range still count as valid.
    EXPECT_DOUBLE_EQ(RVGeoArc().decimalGrad(), 720.0);
    EXPECT_FALSE(RVGeoArc().isValid());
    EXPECT_EQ(RVGeoArc().toString(), QString());
    EXPECT_FALSE(RVGeoPosition().isValid());
    EXPECT_FALSE(RVGeoPosition(RVGeoArc(), RVGeoArc(8, 0, 0)).isValid());
    EXPECT_TRUE(RVGeoPosition(RVGeoArc(360, 0, 0), RVGeoArc(-360, 0, 0)).isValid());
    EXPECT_FALSE(RVGeoArc(360.0000001).isValid());
    EXPECT_FALSE(RVGeoArc(-360.0000001).isValid());
    EXPECT_FALSE(RVGeoArc(std::nan("")).isValid());
    EXPECT_FALSE(RVGeoArc(std::numeric_limits<double>::infinity()).isValid());
    // Null means zero degrees, not missing: such an angle is valid.
    EXPECT_TRUE(RVGeoArc(0.0).isNull());
    EXPECT_TRUE(RVGeoArc(0.0).isValid());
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
    // For 50.11, 0.11 * 60 gives 6.6, so 6 minutes, and 0.6 * 60 gives 36 seconds. Rounding errors
    // just below 36 must not turn the text into 35/1, while 59.9 is still cut to 59/1. At -0.5 the
    // degrees are 0, and only the minutes carry the sign.
    const Row rows[] = {
        {RVGeoArc(-49, -30, 0), -49.5, -49, -30, 0.0, "49/1 30/1 0/1"},
        {RVGeoArc(49.5), 49.5, 49, 30, 0.0, "49/1 30/1 0/1"},
        {RVGeoArc(50, 6, 36), 50.11, 50, 6, 36.0, "50/1 6/1 36/1"},
        {RVGeoArc(-50.11), -50.11, -50, -6, -36.0, "50/1 6/1 36/1"},
        {RVGeoArc(-8, -30, 0), -8.5, -8, -30, 0.0, "8/1 30/1 0/1"},
        {RVGeoArc(0, -30, 0), -0.5, 0, -30, 0.0, "0/1 30/1 0/1"},
        {RVGeoArc(10, 0, 59.9), 10.0 + 59.9 / 3600, 10, 0, 59.9, "10/1 0/1 59/1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.exif);
        EXPECT_NEAR(row.angle.decimalGrad(), row.decimal, 1e-12);
        EXPECT_EQ(row.angle.degree(), row.degree);
        EXPECT_EQ(row.angle.minute(), row.minute);
        EXPECT_NEAR(row.angle.second(), row.second, 1e-6);
        EXPECT_EQ(row.angle.toExifRational(), QString::fromLatin1(row.exif));
    }
    RVGeoArc angle;
    angle.setDegree(-49, -30, 0);
    EXPECT_DOUBLE_EQ(angle.decimalGrad(), -49.5);
    // With arguments, decimalGrad() only converts them (1 + 30 / 60 = 1.5) and leaves the stored
    // angle alone.
    EXPECT_DOUBLE_EQ(angle.decimalGrad(1, 30, 0), 1.5);
    EXPECT_DOUBLE_EQ(angle.decimalGrad(), -49.5);
}

TEST(RVGeoArcTest, TextFormAndItsHemispheres)
{
    const QString text = RVGeoArc(50.11).toString();
    EXPECT_EQ(text, QStringLiteral("50°, 6', 36\" "));
    EXPECT_EQ(RVGeoArc(-49.5).toString(), QStringLiteral("-49°, -30', 0\" "));
    // Zero is a valid angle but gives an empty text, just like the invalid one, so this value does
    // not survive a round trip.
    EXPECT_EQ(RVGeoArc(0.0).toString(), QString());

    // S or W in either case makes the angle negative, unless an N is there too: "S ... N" and "n
    // ... s" both stay positive. Empty fields are skipped, a fourth is ignored, and fields that
    // are not numbers count as 0.
    const struct
    {
        QString text;
        double expected;
    } rows[] = {
        {text + QStringLiteral("N"), 50.11},
        {text + QStringLiteral("E"), 50.11},
        {text + QStringLiteral("S"), -50.11},
        {text + QStringLiteral("W"), -50.11},
        {text + QStringLiteral("s"), -50.11},
        {text + QStringLiteral("w"), -50.11},
        {QStringLiteral("S ") + text + QStringLiteral("N"), 50.11},
        {QStringLiteral("n ") + text + QStringLiteral("s"), 50.11},
        {QStringLiteral("-49, -30, 0"), -49.5},
        {RVGeoArc(-49.5).toString(), -49.5},
        {QStringLiteral("50,,6,36"), 50.11},
        {QStringLiteral(",50, 6 ,36,99,"), 50.11},
        {QStringLiteral("x, y, z"), 0.0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        const RVGeoArc angle = RVGeoArc::fromString(row.text);
        EXPECT_TRUE(angle.isValid());
        EXPECT_NEAR(angle.decimalGrad(), row.expected, 1e-9);
    }
    // Fewer than three filled fields are invalid, as are results beyond 360: 99999999999 seconds
    // are about 27.8 million degrees.
    for (const QString &invalid : {QStringLiteral("50, 6"), QStringLiteral("50,,6"), QString(),
                                   QStringLiteral("400, 0, 0"), QStringLiteral("0, 0, 99999999999")})
        EXPECT_DOUBLE_EQ(RVGeoArc::fromString(invalid).decimalGrad(), 720.0) << invalid.toStdString();
}

TEST(RVGeoArcTest, EqualityVariantsAndSums)
{
    // Equality allows a small tolerance: a difference of 0.00000005 degrees is accepted, one of
    // 0.0000002 is not.
    EXPECT_EQ(RVGeoArc(10.00000005), RVGeoArc(10.0));
    EXPECT_NE(RVGeoArc(10.0000002), RVGeoArc(10.0));
    EXPECT_NE(RVGeoArc(std::nan("")), RVGeoArc(std::nan("")));
    // Sums are not wrapped at 360, so adding can lead to an invalid angle.
    EXPECT_DOUBLE_EQ((RVGeoArc(350.0) + RVGeoArc(20.0)).decimalGrad(), 370.0);
    EXPECT_DOUBLE_EQ(RVGeoArc(8.25).toVariant().toDouble(), 8.25);
    EXPECT_DOUBLE_EQ(RVGeoArc::fromVariant(QVariant(8.25)).decimalGrad(), 8.25);
    EXPECT_DOUBLE_EQ(RVGeoArc::fromVariant(QVariant()).decimalGrad(), 720.0);
}

TEST(RVGeoArcTest, PositionsMoveByKilometres)
{
    const RVGeoPosition equator(RVGeoArc(0.0), RVGeoArc(10.0));
    // 1.852 km is one nautical mile, taken as one minute of latitude.
    EXPECT_DOUBLE_EQ(equator.latitudeDeviation(1.852), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(equator.latitudeDeviation(0.0), 0.0);
    EXPECT_DOUBLE_EQ(equator.longitudeDeviation(111.17419444444444), 1.0);
    EXPECT_DOUBLE_EQ(equator.longitudeDeviation(0.0), 0.0);
    const RVGeoPosition frankfurt(RVGeoArc(50.0), RVGeoArc(8.0));
    // Uses 3.1415 because the expected value must be computed as in the class: full pi would shift
    // the result by about 4e-6, far over the tolerance.
    EXPECT_NEAR(frankfurt.longitudeDeviation(10.0), 10.0 / (std::cos(50.0 * 3.1415 / 180.0) * 111.17419444444444),
                1e-15);
    EXPECT_EQ(frankfurt.moveNorthBy(1.852), RVGeoPosition(RVGeoArc(50.0 + 1.0 / 60.0), RVGeoArc(8.0)));
    EXPECT_EQ(frankfurt.moveEastBy(10.0).latitude(), frankfurt.latitude());
    EXPECT_EQ(frankfurt.moveEastBy(10.0).longitude(), RVGeoArc(8.0 + frankfurt.longitudeDeviation(10.0)));
    EXPECT_EQ(frankfurt + equator, RVGeoPosition(RVGeoArc(50.0), RVGeoArc(18.0)));
    EXPECT_NE(frankfurt, equator);
    EXPECT_DOUBLE_EQ(frankfurt.latitude().decimalGrad(), 50.0);
    // The latitude is zero and so prints as empty text before the comma.
    EXPECT_EQ(equator.toString(), QStringLiteral(", 10°, 0', 0\" "));
    EXPECT_EQ(frankfurt.toString(), QStringLiteral("50°, 0', 0\" , 8°, 0', 0\" "));
}

// Any text gives either a valid angle or the invalid one; nothing trips the sanitizers.
TEST(RVGeoArcTest, FuzzedTextsGiveAValidAngleOr720)
{
    QRandomGenerator random(29);
    const QString alphabet = QStringLiteral("0123456789,.-+eENnSsWw °'\" \t9x");
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = random.bounded(40);
        for (int i = 0; i < length; ++i)
            text += alphabet.at(random.bounded(alphabet.size()));
        // Each tenth text gets a number scaled by up to 10 to the power of 399. Powers above 308
        // overflow a double, so infinity gets into the texts as well.
        if (round % 10 == 0)
            text += QStringLiteral(",%1").arg(random.generateDouble() * std::pow(10.0, random.bounded(400)));
        const RVGeoArc angle = RVGeoArc::fromString(text);
        ASSERT_TRUE(angle.isValid() || angle.decimalGrad() == 720.0) << text.toStdString();
        // Both results are dropped; the calls let the sanitizers watch the conversions to whole
        // numbers.
        angle.toExifRational();
        angle.toString();
    }
}

} // namespace
