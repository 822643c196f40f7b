/*
 * Pins down how named colours compare and how a list keeps its selection. Equality looks at the
 * name as well, while ordering and hashing use the colour value alone. The list is filled first,
 * because selecting only affects entries that it already holds.
 */
#include "core/geometry/RVColorList.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace {

TEST(RVColor, NamesEqualityAndOrder)
{
    EXPECT_EQ(RVColor(QColor(255, 0, 0)).name(), QStringLiteral("#ff0000"));
    EXPECT_EQ(RVColor(QColor()).name(), QStringLiteral("#000000"));
    const RVColor red(QColor(255, 0, 0), QStringLiteral("Rot"));
    const RVColor alsoRed(QColor(255, 0, 0), QStringLiteral("Feuerrot"));
    // Two names for one colour are unequal, yet neither sorts before the other and their hashes
    // agree.
    EXPECT_FALSE(red == alsoRed);
    EXPECT_FALSE(red < alsoRed);
    EXPECT_FALSE(alsoRed < red);
    EXPECT_EQ(qHash(red), qHash(alsoRed));
    EXPECT_EQ(qHash(red, 0), QColor(255, 0, 0).rgba());
    // Unsigned: opaque black sorts after transparent white.
    EXPECT_TRUE(RVColor(QColor(255, 255, 255, 0)) < RVColor(QColor(0, 0, 0)));
}

TEST(RVColorList, Selection)
{
    RVColorList list;
    const RVColor red(QColor(255, 0, 0), QStringLiteral("Rot"));
    const RVColor alsoRed(QColor(255, 0, 0), QStringLiteral("Feuerrot"));
    const RVColor blue(QColor(0, 0, 255), QStringLiteral("Blau"));
    list << red << alsoRed;

    list.setSelected(blue);
    EXPECT_TRUE(list.selected().isEmpty());

    // A plain colour selects just the first entry that matches it, here "Rot".
    list.setSelected(QColor(255, 0, 0));
    EXPECT_TRUE(list.isSelected(red));
    EXPECT_FALSE(list.isSelected(alsoRed));
    EXPECT_EQ(list.selected().size(), 1);

    list.setSelected(alsoRed);
    EXPECT_TRUE(list.isSelected(alsoRed));
    // Selections accumulate: red and alsoRed are both selected by now, and the unknown green adds
    // nothing.
    list.setSelected(QColor(0, 255, 0));
    EXPECT_EQ(list.selected().size(), 2);

    const RVColor missing = list.toRVColor(QColor(1, 2, 3));
    EXPECT_FALSE(missing.color().isValid());
    EXPECT_EQ(missing.name(), QStringLiteral("#000000"));
    EXPECT_EQ(list.toRVColor(QColor(255, 0, 0)).name(), QStringLiteral("Rot"));

    // The selection must survive the round trip through QVariant, not just the entries.
    const RVColorList copy = QVariant::fromValue(list).value<RVColorList>();
    EXPECT_EQ(copy.size(), 2);
    EXPECT_TRUE(copy.isSelected(alsoRed));
}

} // namespace
