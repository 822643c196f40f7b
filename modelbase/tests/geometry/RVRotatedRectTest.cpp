/*
 * Pins down the arithmetic of a rectangle that carries a clockwise rotation in degrees. It is
 * scaled from page fractions to page units and back, mirrored within the unit page, or normalised
 * against a page size. A rotation can enter in two ways: the constructor normalises it, the setter
 * stores it as given, so results can depend on the route. Expected values are worked out for one
 * sample and one page, and a randomised round trip adds many more.
 */
#include "modelbase/geometry/RVRotatedRect.h"

#include "core/geometry/RVMath.h"

#include <climits>
#include <gtest/gtest.h>
#include <ostream>
#include <random>

// GoogleTest finds this through the argument's type, so it stays outside the unnamed namespace.
// Seventeen digits tell any two doubles apart, which matters where values differ by 1e-13.
void PrintTo(const RVRotatedRect &theRect, std::ostream *theStream)
{
    const QRectF rect = theRect.rectF();
    theStream->precision(17);
    *theStream << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ") @"
               << theRect.rotationCW();
}

namespace {

const QRectF SAMPLE(0.1, 0.2, 0.3, 0.4);
const QSizeF PAGE(1000, 500);

// Hands the rotation to the setter after building with 0, so that values such as 450 or -90 are
// kept as they are.
RVRotatedRect stored(const QRectF &theRect, int theRotation)
{
    RVRotatedRect rect(theRect, 0);
    rect.setRotationCW(theRotation);
    return rect;
}

} // namespace

TEST(RVRotatedRect, ValidityAndArea)
{
    EXPECT_FALSE(RVRotatedRect().isValid());
    EXPECT_EQ(RVRotatedRect().rectF(), QRectF());
    EXPECT_EQ(RVRotatedRect().rotationCW(), 0);
    EXPECT_FALSE(RVRotatedRect(QRectF(0, 0, 0.5, 0), 0).isValid());
    EXPECT_FALSE(RVRotatedRect(QRectF(0, 0, -1, 2), 0).isValid());
    // A side above 0 is enough to be valid, however small. The area on the next line ignores the
    // rotation: 3 times 4.
    EXPECT_TRUE(RVRotatedRect(QRectF(0, 0, 0.5, 1e-300), 0).isValid());
    EXPECT_DOUBLE_EQ(RVRotatedRect(QRectF(5, 6, 3, 4), 10).coveredArea(), 12);

    RVRotatedRect moved(QRectF(1, 2, 3, 4), 0);
    moved.moveTop(10);
    moved.moveLeft(-5);
    EXPECT_EQ(moved.rectF(), QRectF(-5, 10, 3, 4));
}

TEST(RVRotatedRect, EqualityIsFuzzyInCoordinatesAndExactInRotation)
{
    // The tolerance is relative to the values compared. Next to 0 it vanishes, so 1e-13 counts as
    // different; next to 1 a difference of 1e-13 passes and one of 1e-11 does not.
    EXPECT_FALSE(RVRotatedRect(QRectF(0, 0, 1, 1), 0) == RVRotatedRect(QRectF(1e-13, 0, 1, 1), 0));
    EXPECT_TRUE(RVRotatedRect(QRectF(0, 0, 1, 1), 0) == RVRotatedRect(QRectF(0, 0, 1 + 1e-13, 1), 0));
    EXPECT_FALSE(RVRotatedRect(QRectF(0, 0, 1, 1), 0) == RVRotatedRect(QRectF(0, 0, 1 + 1e-11, 1), 0));
    EXPECT_TRUE(RVRotatedRect(SAMPLE, 90) == RVRotatedRect(SAMPLE, 450)); // both normalised
    EXPECT_FALSE(stored(SAMPLE, 90) == stored(SAMPLE, 450));
}

TEST(RVRotatedRect, OnlyTheConstructorNormalisesTheRotation)
{
    RVRotatedRect rect(QRectF(0, 0, 10, 10), -90);
    EXPECT_EQ(rect.rotationCW(), 270);
    rect.setRotationCW(-90);
    EXPECT_EQ(rect.rotationCW(), -90);
    EXPECT_EQ(RVRotatedRect(QRectF(), 370).rotationCW(), 10);
    // Scaling builds its result through the constructor.
    EXPECT_EQ(rect.scale(QSizeF(1, 1)).rotationCW(), 270);
}

TEST(RVRotatedRect, TurnedRectanglesScaleAlongTheirOwnAxes)
{
    struct Row
    {
        int rotation;
        bool turned;
    };
    // The limits are open: 45 and 135 still count as upright, 46 to 134 as turned, and 226 to 314
    // likewise around 270.
    for (const Row &row :
         {Row {0, false}, Row {45, false}, Row {46, true}, Row {90, true}, Row {134, true}, Row {135, false},
          Row {180, false}, Row {225, false}, Row {226, true}, Row {314, true}, Row {315, false}, Row {-100, true},
          Row {-90, true}, Row {-45, false}, Row {400, false}, Row {INT_MIN, false}, Row {INT_MAX, false}}) {
        const RVRotatedRect scaled = stored(SAMPLE, row.rotation).scale(PAGE);
        // Upright takes 0.3 of the page width, 300; turned takes 0.3 of the page height, 150.
        const double expectedWidth = row.turned ? 150 : 300;
        EXPECT_DOUBLE_EQ(scaled.rectF().width(), expectedWidth) << row.rotation;
    }
}

TEST(RVRotatedRect, ScaleExamplesAndTheirInverses)
{
    const RVRotatedRect upright = RVRotatedRect(SAMPLE, 0).scale(PAGE);
    EXPECT_EQ(upright, RVRotatedRect(QRectF(100, 100, 300, 200), 0));
    EXPECT_EQ(upright.scale(PAGE, true), RVRotatedRect(SAMPLE, 0));

    const RVRotatedRect turned = RVRotatedRect(SAMPLE, 90).scale(PAGE);
    // The centre (0.25, 0.4) swaps its coordinates and becomes (0.4 * 1000, 0.25 * 500) = (400,
    // 125). The size is 0.3 * 500 = 150 by 0.4 * 1000 = 400, so the corner lies at 400 - 75 = 325
    // and 125 - 200 = -75.
    EXPECT_EQ(turned, RVRotatedRect(QRectF(325, -75, 150, 400), 90));
    EXPECT_EQ(turned.scale(PAGE, true), RVRotatedRect(SAMPLE, 90));

    // By (1, 1) a turned rectangle keeps its size and exchanges its centre's coordinates.
    const RVRotatedRect unit = RVRotatedRect(SAMPLE, 90).scale(QSizeF(1, 1));
    EXPECT_EQ(unit.rectF().size(), SAMPLE.size());
    EXPECT_DOUBLE_EQ(unit.rectF().center().x(), SAMPLE.center().y());
    EXPECT_DOUBLE_EQ(unit.rectF().center().y(), SAMPLE.center().x());
    EXPECT_EQ(RVRotatedRect(SAMPLE, 0).scale(QSizeF(1, 1)), RVRotatedRect(SAMPLE, 0));

    // A factor of 0 stays 0 when inverted instead of becoming infinite.
    const QRectF zeroWide = RVRotatedRect(QRectF(100, 100, 300, 200), 0).scale(QSizeF(0, 500), true).rectF();
    EXPECT_EQ(zeroWide.x(), 0);
    EXPECT_EQ(zeroWide.width(), 0);
    EXPECT_DOUBLE_EQ(zeroWide.y(), 0.2);
    EXPECT_DOUBLE_EQ(zeroWide.height(), 0.4);
}

TEST(RVRotatedRect, ScalingForthAndBackReturnsTheInput)
{
    // Pages from 100 to 10000 units a side, at most four times as long as wide: beyond
    // that a turned rectangle's centre loses more than the fuzzy tolerance to rounding.
    std::mt19937 random(81);
    // Fractions of at least 0.05 stay clear of 0, where a relative comparison has no tolerance.
    std::uniform_real_distribution<double> fraction(0.05, 1.0);
    std::uniform_real_distribution<double> side(100.0, 10000.0);
    std::uniform_real_distribution<double> aspect(0.25, 4.0);
    std::uniform_int_distribution<int> rotation(-720, 720);
    for (int round = 0; round < 20000; ++round) {
        const RVRotatedRect relative(QRectF(fraction(random), fraction(random), fraction(random), fraction(random)),
                                     rotation(random));
        const double width = side(random);
        const QSizeF size(width, qBound(100.0, width * aspect(random), 10000.0));
        // A negative multiple of 360 is held as 360 and comes back as 0.
        const RVRotatedRect expected(relative.rectF(), relative.rotationCW());
        ASSERT_EQ(relative.scale(size).scale(size, true), expected)
            << round << " " << size.width() << "x" << size.height();
    }
}

TEST(RVRotatedRect, MirrorRules)
{
    struct Row
    {
        int rule;
        QRectF rect;
        int rotation;
    };
    // Across the x axis the top becomes 1 - 0.2 - 0.4 = 0.4, across the y axis the left becomes 1
    // - 0.1 - 0.3 = 0.6. One mirroring turns 30 into 330, two cancel out, and the bit 4 adds half
    // a turn: 210, or 150 together with one mirroring. Mixing a plain rule with a no-rotate one
    // changes nothing, whereas the bit 32 is simply ignored.
    for (const Row &row :
         {Row {MIRROR_NONE, SAMPLE, 30}, Row {MIRROR_X_AXIS, QRectF(0.1, 0.4, 0.3, 0.4), 330},
          Row {MIRROR_Y_AXIS, QRectF(0.6, 0.2, 0.3, 0.4), 330}, Row {MIRROR_BOTH, QRectF(0.6, 0.4, 0.3, 0.4), 30},
          Row {MIRROR_X_AXIS_NO_ROTATE, QRectF(0.1, 0.4, 0.3, 0.4), 30},
          Row {MIRROR_Y_AXIS_NO_ROTATE, QRectF(0.6, 0.2, 0.3, 0.4), 30},
          Row {MIRROR_BOTH_NO_ROTATE, QRectF(0.6, 0.4, 0.3, 0.4), 30}, Row {4, SAMPLE, 210},
          Row {MIRROR_X_AXIS | 4, QRectF(0.1, 0.4, 0.3, 0.4), 150}, Row {9, SAMPLE, 30},
          Row {MIRROR_Y_AXIS | MIRROR_X_AXIS_NO_ROTATE, SAMPLE, 30},
          Row {32 | MIRROR_Y_AXIS, QRectF(0.6, 0.2, 0.3, 0.4), 330}}) {
        const RVRotatedRect mirrored(RVRotatedRect(SAMPLE, 30), RVTemplateMirrorRule(row.rule));
        EXPECT_EQ(mirrored, RVRotatedRect(row.rect, row.rotation)) << row.rule;
    }
    // The keys of the rule table, as templates store them.
    EXPECT_EQ(RVRotatedRect(RVRotatedRect(SAMPLE, 30),
                            EnumHelper::decodeTemplateMirrorRule(QStringLiteral("x-axis-no-rotate,y-axis-no-rotate"))),
              RVRotatedRect(QRectF(0.6, 0.4, 0.3, 0.4), 30));
}

TEST(RVRotatedRect, MirroringExtremeStoredRotationsDoesNotOverflow)
{
    // Rotations come from files; negating INT_MIN or adding 180 to INT_MAX must not wrap.
    EXPECT_EQ(RVRotatedRect(stored(SAMPLE, INT_MIN), MIRROR_X_AXIS).rotationCW(),
              RVMath::normalizeRotation(-(INT_MIN % 360)));
    // 2147483647 % 360 is 127, and adding 180 gives 307. Taking the remainder first keeps the sum
    // within int.
    EXPECT_EQ(RVRotatedRect(stored(SAMPLE, INT_MAX), RVTemplateMirrorRule(4)).rotationCW(),
              RVMath::normalizeRotation(INT_MAX % 360 + 180));
    EXPECT_EQ(RVRotatedRect(stored(SAMPLE, -30), RVTemplateMirrorRule(4)).rotationCW(), 150);
}

TEST(RVRotatedRect, NormaliseAgainstThePage)
{
    RVRotatedRect rect(QRectF(100, 100, 300, 200), 90);
    rect.normalize(PAGE);
    // The plain form divides x and width by 1000 and y and height by 500 even at 90 degrees; the
    // inverse of scale() would divide the width by 500.
    EXPECT_EQ(rect, RVRotatedRect(QRectF(0.1, 0.2, 0.3, 0.4), 90)); // always the plain form

    // A page needs two positive sides; otherwise the rectangle is left alone. NaN belongs here
    // too, although it compares as neither above nor below 0.
    for (const QSizeF &size :
         {QSizeF(0, 0), QSizeF(-5, 10), QSizeF(0, 10), QSizeF(10, 0), QSizeF(10, -1), QSizeF(qQNaN(), 10)}) {
        RVRotatedRect unchanged(QRectF(100, 100, 300, 200), 90);
        unchanged.normalize(size);
        EXPECT_EQ(unchanged.rectF(), QRectF(100, 100, 300, 200)) << size.width() << "x" << size.height();
    }
}
