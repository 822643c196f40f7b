/*
 * Pins validity, equality, compatibility and the full enumeration of RVMultiColorConfig, then
 * checks its hue conversion on a small image of one colour.
 */
#include "templates/registry/RVMultiColorConfig.h"

#include <QColor>

#include <gtest/gtest.h>

TEST(RVMultiColorConfigTest, VariantsAndCompatibility)
{
    EXPECT_FALSE(RVMultiColorConfig().isValid());
    EXPECT_EQ(RVMultiColorConfig(), RVMultiColorConfig(-1, -1));
    // One value left at -1 is enough to make the pair invalid.
    EXPECT_FALSE(RVMultiColorConfig(0, -1).isValid());
    EXPECT_TRUE(RVMultiColorConfig(0, 0).isValid());
    EXPECT_TRUE(RVMultiColorConfig().isCompatibleTo(RVMultiColorConfig()));
    EXPECT_FALSE(RVMultiColorConfig().isCompatibleTo(RVMultiColorConfig(0, 0)));
    EXPECT_TRUE(RVMultiColorConfig(30, 1).isCompatibleTo(RVMultiColorConfig(30, 1)));
    EXPECT_FALSE(RVMultiColorConfig(30, 1).isCompatibleTo(RVMultiColorConfig(30, 2)));

    const QList<RVMultiColorConfig> all = RVMultiColorConfig::allConfigurations();
    // 36 is 12 hues, 0 to 330 in steps of 30, times the second values 0 to 2. The second value
    // runs fastest, so index 3 is (30, 0).
    ASSERT_EQ(all.size(), 36);
    EXPECT_EQ(all.first(), RVMultiColorConfig(0, 0));
    EXPECT_EQ(all.at(1), RVMultiColorConfig(0, 1));
    EXPECT_EQ(all.at(3), RVMultiColorConfig(30, 0));
    EXPECT_EQ(all.last(), RVMultiColorConfig(330, 2));
}

TEST(RVMultiColorConfigTest, ConvertsTheHue)
{
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(QColor(200, 0, 0));
    // An invalid configuration hands the image back unchanged.
    EXPECT_EQ(RVMultiColorConfig().convertImage(red), red);
    const QImage green = RVMultiColorConfig(120, 0).convertImage(red);
    ASSERT_EQ(green.size(), red.size());
    EXPECT_EQ(QColor(green.pixel(1, 1)).hslHue(), 120);
    const QImage faded = RVMultiColorConfig(120, 2).convertImage(red);
    // At the same hue, the second value 2 gives a lighter colour than 0.
    EXPECT_GT(QColor(faded.pixel(1, 1)).lightness(), QColor(green.pixel(1, 1)).lightness());
}
