/*
 * Checks a single theme's validity, expiry, equality and copying, then the lists that order,
 * filter and look up themes. The themes are built in memory by one helper, so no files and no
 * factory are involved. A look-up that finds nothing returns the void theme, which is why misses
 * are recognised by its id and not by a null value.
 */
#include "productproperties/themes/RVThemeList.h"

#include <gtest/gtest.h>

namespace {

// Unless told otherwise the theme is valid, has a null expiry, which counts as expired, and
// belongs to key account 1. With theValid false it gets an empty product group, and that makes it
// invalid.
RVTheme theme(const QString &theId, bool theValid = true, const QDateTime &theExpiry = QDateTime(),
              const RVEmptyMeansAllSet<RVProductType> &theAllowed = {}, const RVKeyAccountNumberList &theKeys = {1})
{
    return RVTheme(theId, theValid ? RVProductGroup(PRODUCT_GROUP_BOOK) : RVProductGroup(), QStringLiteral("d"),
                   theExpiry, QImage(), theKeys, QColor(), RVThemeLogos(), false, false, false, true, false,
                   RVDefaultThematicCategories(), true, theAllowed);
}

// Expiry is judged against the current time, so both dates lie centuries or decades away from it.
const QDateTime FUTURE(QDate(2999, 12, 31), QTime(23, 59));
const QDateTime PAST(QDate(1900, 1, 1), QTime(0, 0));

TEST(RVTheme, VoidTheme)
{
    const RVTheme none = RVTheme::voidTheme();
    EXPECT_EQ(none.id(), QStringLiteral("unbekannt"));
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(none.isDefaultTheme());
    EXPECT_TRUE(none.canUseNormalBackgrounds());
    EXPECT_TRUE(none.defaultCategory(JIG_TYPE_CLIPART).isEmpty());
    EXPECT_TRUE(none.rumaLogo(RVProductType(QStringLiteral("ALB6"))).isNull());
    EXPECT_TRUE(none.isExpired());
}

TEST(RVTheme, DefaultThemeIgnoresCaseWhileListLookUpsDoNot)
{
    const RVTheme capital = theme(QStringLiteral("Normal"));
    EXPECT_TRUE(capital.isDefaultTheme());
    EXPECT_FALSE(capital.isThemeWithContent());
    // The constructor keeps the id as given; lower-casing is left to whoever reads the files.
    EXPECT_EQ(RVThemeList(capital).findTheme(QStringLiteral("normal")).id(), QStringLiteral("unbekannt"));
}

TEST(RVTheme, EqualityIgnoresTheAllowedTypesAndHashesById)
{
    const RVTheme all = theme(QStringLiteral("a"));
    const RVTheme some = theme(QStringLiteral("a"), true, QDateTime(), {RVProductType(QStringLiteral("ALB6"))});
    EXPECT_EQ(all, some);
    EXPECT_EQ(qHash(all), qHash(some));
    // Validity does take part in equality. The two themes share an id and thus a hash, which is
    // allowed: equal themes need equal hashes, not the reverse.
    EXPECT_NE(all, theme(QStringLiteral("a"), false));
    RVThemeList list(all);
    // The second a equals the one already there and is dropped together with its allowed types; b
    // is appended.
    list.appendUnique(RVThemeList({some, theme(QStringLiteral("b"))}));
    EXPECT_EQ(list.idList(), (QStringList {"a", "b"}));
}

// A copy shares the data, yet a copy given another theme, the void theme's included,
// leaves the original as it was.
TEST(RVTheme, ACopyGivenAnotherThemeLeavesTheOriginal)
{
    const RVTheme original = theme(QStringLiteral("a"));
    RVTheme copy = original;
    EXPECT_EQ(copy, original);
    copy = theme(QStringLiteral("b"), false);
    EXPECT_EQ(original.id(), QStringLiteral("a"));
    EXPECT_TRUE(original.isValid());
    EXPECT_EQ(copy.id(), QStringLiteral("b"));
    EXPECT_FALSE(copy.isValid());

    RVTheme none = RVTheme::voidTheme();
    // Assigning over a copy of the void theme must not reach the data that later voidTheme() calls
    // hand out.
    none = original;
    EXPECT_EQ(none, original);
    EXPECT_EQ(RVTheme::voidTheme().id(), QStringLiteral("unbekannt"));
}

TEST(RVTheme, ExpiryAndOrderText)
{
    EXPECT_FALSE(theme(QStringLiteral("a"), true, FUTURE).isExpired());
    EXPECT_TRUE(theme(QStringLiteral("a"), true, PAST).isExpired());
    // Broken expiry data counts as expired, so it is never offered.
    EXPECT_TRUE(theme(QStringLiteral("a"), true, QDateTime()).isExpired());
    EXPECT_EQ(theme(QStringLiteral("a"), true, QDateTime(QDate(2015, 12, 31), QTime(23, 59))).expiryDayToOrderTxt(),
              QStringLiteral("2015-12-31"));
}

TEST(RVThemeList, NormalizeBringsTheBuiltInThemesToTheFront)
{
    // The built-in themes come out as normal, design, albfreetheme whatever their order before; a
    // and b follow in the order they had.
    RVThemeList list({theme("design"), theme("a"), theme("normal"), theme("b"), theme("albfreetheme")});
    list.normalize();
    EXPECT_EQ(list.idList(), (QStringList {"normal", "design", "albfreetheme", "a", "b"}));

    RVThemeList invalidDesign({theme("a"), theme("design", false), theme("normal")});
    invalidDesign.normalize();
    // An invalid design is not moved to the front and keeps its place behind a.
    EXPECT_EQ(invalidDesign.idList(), (QStringList {"normal", "a", "design"}));
}

TEST(RVThemeList, FilterByKeyAccountAndExpiry)
{
    const RVThemeList list(
        {theme("live", true, FUTURE), theme("old", true, PAST), theme("other", true, FUTURE, {}, {2})});
    EXPECT_EQ(list.filter(1, true).idList(), QStringList {"live"});
    // False selects the expired themes of the same account and is not the complement of true:
    // other, which belongs to account 2, is in neither result.
    EXPECT_EQ(list.filter(1, false).idList(), QStringList {"old"});
    EXPECT_TRUE(list.filter(99, true).isEmpty());
    EXPECT_TRUE(list.filter(99, false).isEmpty());
}

TEST(RVThemeList, LookUpsAndIdLists)
{
    const RVThemeList list({theme("a"), theme("b")});
    EXPECT_TRUE(list.contains(QStringLiteral("b")));
    EXPECT_FALSE(list.contains(QStringLiteral("B")));
    EXPECT_EQ(list.asCommaSeparatedIDList(), QStringLiteral("a,b"));
    // Gives one description per theme, so equal texts are repeated and not merged.
    EXPECT_EQ(list.descriptionList(), (QStringList {"d", "d"}));
}

} // namespace
