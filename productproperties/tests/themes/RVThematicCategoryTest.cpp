/*
 * Checks how thematic categories compare and how sets of them are filled, queried and written out
 * as string lists or XML. Equality ignores case and display text, and the set tests build on that:
 * two spellings of one name have to end up as one member. No test relies on the order of a set, so
 * several names are sorted or looked up one by one.
 */
#include "productproperties/themes/RVThematicCategorySet.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// The display text stays empty, so visibleName() falls back to theName.
RVThematicCategory category(const char *theName)
{
    return RVThematicCategory(QLatin1String(theName), QString());
}

TEST(RVThematicCategory, DisplayTextAndCaseInsensitiveEquality)
{
    EXPECT_EQ(category("Tiere").visibleName(), QStringLiteral("Tiere"));
    const RVThematicCategory shown(QStringLiteral("Tiere"), QStringLiteral("Tiere und Pflanzen"));
    EXPECT_EQ(shown.visibleName(), QStringLiteral("Tiere und Pflanzen"));
    // Display text and case both differ here, yet the two are equal, since neither takes part in
    // equality.
    EXPECT_EQ(shown, category("tIERE"));
    EXPECT_TRUE(category("a") < category("b"));
    // Ordering does see case: B (0x42) comes before a (0x61), while a folded comparison would put
    // a first. A container sorted by this operator need not merge spellings that compare equal.
    EXPECT_TRUE(category("B") < category("a"));
    EXPECT_TRUE(category("papierkorb").isRecycleBin());
}

// A hash that does not fold case would keep both spellings.
TEST(RVThematicCategorySet, NamesDifferingInCaseAreOneCategory)
{
    const RVThematicCategorySet set(QStringList {"Tiere", "tiere"});
    EXPECT_EQ(set.size(), 1);
    EXPECT_TRUE(set.contains(category("TIERE")));
    EXPECT_TRUE(set.contains(category("tiere")));
    RVThematicCategorySet built;
    // The result tells whether the category was already there: false for the first insertion, true
    // for the second, which leaves the size at 1.
    EXPECT_FALSE(built.insertOnlyOnce(category("Tiere")));
    EXPECT_TRUE(built.insertOnlyOnce(category("tiere")));
    EXPECT_EQ(built.size(), 1);
}

TEST(RVThematicCategorySet, FavouritesMultiColourAndEmptyNames)
{
    RVThematicCategorySet withFavourites = RVThematicCategorySet(category("a")).plusFavourites();
    EXPECT_TRUE(withFavourites.insertOnlyOnce(RVThematicCategory::favourites()));
    EXPECT_EQ(withFavourites.size(), 2);

    EXPECT_TRUE(RVThematicCategorySet(RVThematicCategory::multiColor()).isOnlyMultiColor());
    EXPECT_FALSE(RVThematicCategorySet().isOnlyMultiColor());
    RVThematicCategorySet mixed(RVThematicCategory::multiColor());
    mixed.insert(category("a"));
    EXPECT_FALSE(mixed.isOnlyMultiColor());

    // A list keeps an empty name as a member of its own; insertNonEmpty() is what leaves it out.
    EXPECT_TRUE(RVThematicCategorySet(QStringList {QString()}).contains(RVThematicCategory()));
    RVThematicCategorySet nonEmpty;
    nonEmpty.insertNonEmpty(RVThematicCategory());
    EXPECT_TRUE(nonEmpty.isEmpty());
}

TEST(RVThematicCategorySet, PreferredCategory)
{
    struct Case
    {
        const char *what;
        QList<RVThematicCategory> members;
        // More than one answer is allowed, since a set holding just special categories promises no
        // order among them.
        QList<RVThematicCategory> acceptable;
    };
    const QList<Case> cases = {
        {"empty", {}, {RVThematicCategory()}},
        {"favourites and ordinary", {RVThematicCategory::favourites(), category("Tiere")}, {category("Tiere")}},
        {"only special",
         {RVThematicCategory::favourites(), RVThematicCategory::recycleBin()},
         {RVThematicCategory::favourites(), RVThematicCategory::recycleBin()}},
        {"multicolour first",
         {RVThematicCategory::multiColor(), category("Tiere")},
         {RVThematicCategory::multiColor()}},
    };
    for (const Case &test : cases) {
        RVThematicCategorySet set;
        for (const RVThematicCategory &member : test.members)
            set.insert(member);
        EXPECT_TRUE(test.acceptable.contains(set.preferredCategory())) << test.what;
    }
    EXPECT_TRUE(RVThematicCategorySet().preferredCategory().visibleName().isEmpty());
}

TEST(RVThematicCategorySet, SpecialCategories)
{
    const RVThematicCategorySet special = RVThematicCategorySet::specialCategories();
    // The size together with the six look-ups below rules out a seventh special category.
    EXPECT_EQ(special.size(), 6);
    for (const RVThematicCategory &member :
         {RVThematicCategory::categoryAll(), RVThematicCategory::recycleBin(), RVThematicCategory::multiColor(),
          RVThematicCategory::favourites(), RVThematicCategory::passpartouts(), RVThematicCategory::frames()})
        EXPECT_TRUE(special.contains(member)) << qPrintable(member.name());
    EXPECT_EQ(RVThematicCategory::passpartouts().name(), QStringLiteral("InterneMasken"));
    EXPECT_EQ(RVThematicCategorySet::allCategorySet().toDataStringList(), QStringList {"Alles anzeigen..."});
}

TEST(RVThematicCategorySet, BuildFromCSVKeepsBlanksAndSkipsEmptyParts)
{
    // Splitting gives a blank with a, an empty part and b; the empty part is dropped, the blank is
    // not trimmed.
    const RVThematicCategorySet set = RVThematicCategorySet::buildFromCSV(QStringLiteral(" a,,b"));
    QStringList names = set.toDataStringList();
    names.sort();
    EXPECT_EQ(names, (QStringList {" a", "b"}));
}

TEST(RVThematicCategorySet, ToXmlWritesOneSubcategoryPerCategory)
{
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("p"));
    document.appendChild(parent);
    RVThematicCategorySet::buildFromCSV(QStringLiteral("Tiere,Natur")).toXml(parent);
    QStringList texts;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        EXPECT_EQ(child.tagName(), QStringLiteral("subcategory"));
        texts.append(child.text());
    }
    texts.sort();
    EXPECT_EQ(texts, (QStringList {"Natur", "Tiere"}));
    EXPECT_TRUE(RVThematicCategorySet(category("a")).containsAtLeastOne(RVThematicCategorySet(category("A"))));
    // An empty set shares no member with the other one, so the answer is false.
    EXPECT_FALSE(RVThematicCategorySet(category("a")).containsAtLeastOne(RVThematicCategorySet()));
}

} // namespace
