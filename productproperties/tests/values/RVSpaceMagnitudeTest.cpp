/*
 * Checks RVSpaceMagnitude, a mask of eight size classes, from key list to number, display name,
 * photo limit and back to keys. Single classes have a name and a limit of their own; other values
 * share "Undefiniert" and a limit of 1.
 */
#include "productproperties/values/RVSpaceMagnitude.h"

#include <gtest/gtest.h>

namespace {

TEST(RVSpaceMagnitude, DecodesKeyListsWithAnyForNoKey)
{
    struct Row
    {
        const char *keys;
        qint32 value;
    };
    for (const Row &row : {
             // "xl" and "900cm2" are two keys for flag 64. "normal" stands for 2 + 4 + 8 + 16 + 32
             // + 128 = 190, which leaves out the classes 1 and 64.
             Row {"xl", 64},
             Row {"900cm2", 64},
             Row {" XL ", 64},
             Row {"normal", 190},
             Row {"150CM2,1200cm2", 129},
             Row {"", 255},
             Row {"no key", 255},
         }) {
        EXPECT_EQ(qint32(RVSpaceMagnitude(QString::fromUtf8(row.keys)).value()), row.value) << row.keys;
    }
}

TEST(RVSpaceMagnitude, NamesAndPhotoLimitsOfSingleClasses)
{
    struct Row
    {
        qint32 value;
        const char *name;
        int maxImages;
    };
    for (const Row &row : {
             Row {1, "Mini", 1},
             Row {2, "Klein", 4},
             Row {4, "Compact", 5},
             Row {8, "A5", 5},
             Row {16, "Quadratisch", 6},
             Row {32, "A4", 8},
             Row {64, "XL", 12},
             Row {128, "XXL", 14},
             Row {0, "Undefiniert", 1},
             Row {190, "Undefiniert", 1},
             Row {255, "Undefiniert", 1},
             Row {-1, "Undefiniert", 1},
         }) {
        const RVSpaceMagnitude magnitude {RVSpaceMagnitudeEnum(row.value)};
        EXPECT_EQ(magnitude.humanReadableName(), QString::fromUtf8(row.name)) << row.value;
        EXPECT_EQ(magnitude.maxReasonableImagesPerPage(), row.maxImages) << row.value;
        // "Undefiniert" is not a name that can be looked up, so the values that show it come back
        // as 0 and lose their bits.
        EXPECT_EQ(qint32(RVSpaceMagnitude::createFromHumanReadable(magnitude.humanReadableName()).value()),
                  QList<qint32>({0, 190, 255, -1}).contains(row.value) ? 0 : row.value)
            << row.value;
    }
    // "xl" works as a key but not as a display name, which has to be exactly "XL".
    EXPECT_FALSE(RVSpaceMagnitude::createFromHumanReadable(QStringLiteral("xl")).isValid());
}

TEST(RVSpaceMagnitude, EncodesTheKeysOfItsClasses)
{
    // Encoding writes the area key, not the alias "XL"; likewise "normal" is written as its six
    // classes.
    EXPECT_EQ(RVSpaceMagnitude(SPACE_MAGNITUDE_900CM2).encode(), QStringLiteral("900CM2"));
    EXPECT_EQ(RVSpaceMagnitude(SPACE_MAGNITUDE_NORMAL).encode(),
              QStringLiteral("200CM2,280CM2,310CM2,400CM2,600CM2,1200CM2"));
    EXPECT_EQ(RVSpaceMagnitude(RVSpaceMagnitude(SPACE_MAGNITUDE_NORMAL).encode()).value(), SPACE_MAGNITUDE_NORMAL);
    EXPECT_TRUE(RVSpaceMagnitude(SPACE_MAGNITUDE_NORMAL).matches(SPACE_MAGNITUDE_1200CM2));
    EXPECT_FALSE(RVSpaceMagnitude(SPACE_MAGNITUDE_NORMAL).matches(RVSpaceMagnitude(SPACE_MAGNITUDE_150CM2)));
    EXPECT_TRUE(RVSpaceMagnitude(SPACE_MAGNITUDE_150CM2) < RVSpaceMagnitude(SPACE_MAGNITUDE_NORMAL));
}

} // namespace
