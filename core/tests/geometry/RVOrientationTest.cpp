/*
 * Checks a set of orientation flags that is built from a size, from comma-separated keys or from
 * an enum value. Sizes are sorted by their ratio of width to height and by area, and keys must
 * survive encoding and decoding. Queries then work on the flag bits, so several orientations can
 * be held at once.
 */
#include "core/geometry/RVOrientation.h"

#include <gtest/gtest.h>

namespace {

TEST(RVOrientation, ClassifiesSizes)
{
    struct Row
    {
        QSizeF size;
        RVOrientationEnum expected;
    };
    // The limits for slim are strict, so ratios of exactly 2 and 0.5 stay normal. The quadratic
    // band includes 0.95 but not 1.05. Large needs an area above 10,500,000: 3751 * 2800 =
    // 10,502,800 just passes. Zero and negative sides still have to give a defined answer.
    const Row rows[] = {
        {{2000, 1000}, ORIENTATION_LANDSCAPE}, // ratio exactly 2
        {{2001, 1000}, ORIENTATION_LANDSCAPE_SLIM},
        {{4000, 3000}, ORIENTATION_LANDSCAPE_LARGE}, // area 12,000,000
        {{3750, 2800}, ORIENTATION_LANDSCAPE},       // area exactly 10,500,000
        {{3751, 2800}, ORIENTATION_LANDSCAPE_LARGE},
        {{6000, 2500}, ORIENTATION_LANDSCAPE_SLIM}, // slim landscapes are never large
        {{3000, 3500}, ORIENTATION_PORTRAIT},
        {{1000, 1000}, ORIENTATION_QUADRATIC},
        {{950, 1000}, ORIENTATION_QUADRATIC},
        {{1050, 1000}, ORIENTATION_LANDSCAPE},
        {{500, 1000}, ORIENTATION_PORTRAIT}, // ratio exactly 0.5
        {{499, 1000}, ORIENTATION_PORTRAIT_SLIM},
        {{0, 0}, ORIENTATION_LANDSCAPE},
        {{0, 10}, ORIENTATION_PORTRAIT_SLIM},
        {{10, 0}, ORIENTATION_LANDSCAPE_SLIM},
        {{-300, 100}, ORIENTATION_LANDSCAPE_SLIM},
    };
    for (const Row &row : rows)
        EXPECT_EQ(RVOrientation(row.size).value(), row.expected) << row.size.width() << "x" << row.size.height();
}

TEST(RVOrientation, DecodesKeys)
{
    // Case and the blank after the comma are ignored; both flags together make 5.
    EXPECT_EQ(RVOrientation(QStringLiteral("portrait, Quadratic")).value(), 5);
    EXPECT_FALSE(RVOrientation(QString()).isValid());
    EXPECT_FALSE(RVOrientation(QStringLiteral("hochkant")).isValid());
    // The size is a fallback for a key that yields nothing; a key that can be decoded wins over
    // it.
    EXPECT_EQ(RVOrientation(QString(), QSizeF(100, 300)).value(), ORIENTATION_PORTRAIT_SLIM);
    EXPECT_EQ(RVOrientation(QStringLiteral("landscape"), QSizeF(100, 300)).value(), ORIENTATION_LANDSCAPE);
}

TEST(RVOrientation, EncodeRoundTripsEveryFlagSet)
{
    EXPECT_EQ(RVOrientation().encode(), QString());
    // Splitting keeps the check independent of the order in which the keys are written.
    const QStringList five = RVOrientation(RVOrientationEnum(5)).encode().split(QLatin1Char(','));
    EXPECT_EQ(five.size(), 2);
    EXPECT_TRUE(five.contains(QStringLiteral("PORTRAIT")));
    EXPECT_TRUE(five.contains(QStringLiteral("QUADRATIC")));
    // Six flags make 64 combinations. The empty set takes part as well: it encodes to an empty
    // string and decodes back to itself.
    for (int flags = 0; flags < 64; ++flags) {
        const RVOrientation orientation {RVOrientationEnum(flags)};
        EXPECT_EQ(RVOrientation(orientation.encode()), orientation) << flags;
        EXPECT_EQ(orientation.encode(), orientation.encode().toUpper());
    }
}

TEST(RVOrientation, FlagQueriesAndWords)
{
    RVOrientation orientation(ORIENTATION_LANDSCAPE_LARGE);
    EXPECT_TRUE(orientation.isLandscape());
    EXPECT_FALSE(orientation.isPortrait());
    EXPECT_EQ(orientation.humanReadable(), QStringLiteral("Panorama-"));
    orientation.add(ORIENTATION_PORTRAIT_SLIM);
    EXPECT_TRUE(orientation.isPortrait());
    // One shared flag is enough for a match; quadratic is missing on the left side.
    EXPECT_TRUE(orientation.matches(RVOrientation(QStringLiteral("portrait_slim,quadratic"))));
    EXPECT_FALSE(orientation.matches(ORIENTATION_QUADRATIC));
    // The empty set shares no flag with anything, so it does not even match itself.
    for (int flags = 0; flags < 64; ++flags)
        EXPECT_FALSE(RVOrientation(RVOrientationEnum(flags)).matches(RVOrientation())) << flags;
    // 3 combines two flags, for which there is no single word. The trailing hyphen or blank in the
    // other results belongs to the text, so that a noun can follow directly.
    EXPECT_EQ(RVOrientation(RVOrientationEnum(3)).humanReadable(), QString());
    EXPECT_EQ(RVOrientation(ORIENTATION_QUADRATIC).humanReadable(), QStringLiteral("quadratische "));
    EXPECT_EQ(RVOrientation(ORIENTATION_PORTRAIT_SLIM).humanReadable(), QStringLiteral("schlanke Hochkant-"));
    EXPECT_TRUE(RVOrientation(ORIENTATION_PORTRAIT) < RVOrientation(ORIENTATION_LANDSCAPE));
    EXPECT_NE(RVOrientation(ORIENTATION_PORTRAIT), RVOrientation(ORIENTATION_LANDSCAPE));
    EXPECT_EQ(RVOrientation(ORIENTATION_ANY).hashValue(), 63);
}

} // namespace
