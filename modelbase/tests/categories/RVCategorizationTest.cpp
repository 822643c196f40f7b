/*
 * Exercises a categorization that holds one category set for each of three kinds: thematic, path
 * and example template, in the order of the constructor's arguments. Two questions are kept apart
 * here: hasCommonElement() compares a single kind and is false once either side is empty, while
 * containsAtLeastOneForEachType() takes its argument as a requirement in which an empty kind
 * demands nothing. The remaining tests cover favourites and the recycle bin, which are stored as
 * ordinary thematic categories, the debug text, and replacing one kind without touching the others
 * or an earlier copy.
 */
#include "modelbase/categories/RVCategorization.h"

#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>

namespace {

RVThematicCategorySet set(const QStringList &theNames)
{
    return RVThematicCategorySet(theNames);
}

// Stands for a kind without categories. In an argument of containsAtLeastOneForEachType() it means
// "no demand", not "must be empty".
const RVThematicCategorySet NONE;

} // namespace

TEST(RVCategorization, EmptySetsAcceptEverythingAndShareNothing)
{
    const RVCategorization empty(NONE, NONE, NONE);
    const RVCategorization some(set({QStringLiteral("A")}), set({QStringLiteral("P")}), set({QStringLiteral("1")}));
    EXPECT_FALSE(empty.isRecycleBin());
    for (const RVCategoryType type : {CATEGORY_TYPE_THEMATIC, CATEGORY_TYPE_PATH, CATEGORY_TYPE_EXAMPLE_TEMPLATE}) {
        // Nothing is shared with an empty set, not even by the empty set itself, so an empty
        // categorization has no common element with its own copy.
        EXPECT_FALSE(empty.hasCommonElement(some, type));
        EXPECT_FALSE(some.hasCommonElement(empty, type));
        EXPECT_FALSE(empty.hasCommonElement(empty, type));
        EXPECT_TRUE(some.hasCommonElement(some, type));
    }
    // The roles are not symmetric: the object is the content and the argument the requirement.
    // Swapping them turns this true into the false two lines below.
    EXPECT_TRUE(some.containsAtLeastOneForEachType(empty));
    EXPECT_TRUE(empty.containsAtLeastOneForEachType(empty));
    EXPECT_FALSE(empty.containsAtLeastOneForEachType(some));
}

TEST(RVCategorization, RequiredKindsWithCategoriesMustEachBeMet)
{
    const RVCategorization content(set({QStringLiteral("A")}), NONE, NONE);
    const struct
    {
        // Passed as the argument, while content, which has only the thematic A, stays the object
        // asked.
        RVCategorization required;
        bool passes;
    } cases[] = {
        {RVCategorization(set({QStringLiteral("A"), QStringLiteral("B")}), NONE, NONE), true},
        {RVCategorization(set({QStringLiteral("a")}), NONE, NONE), true}, // names ignore case
        {RVCategorization(set({QStringLiteral("Q")}), NONE, NONE), false},
        {RVCategorization(set({QStringLiteral("A")}), set({QStringLiteral("P")}), NONE), false},
        {RVCategorization(NONE, NONE, set({QStringLiteral("1")})), false},
    };
    // One shared name is enough within a kind, but each kind with categories has to be met. {A, B}
    // passes through A alone; {A} with path {P} fails although A matches, because content has no
    // path category.
    for (const auto &c : cases)
        EXPECT_EQ(content.containsAtLeastOneForEachType(c.required), c.passes);

    // The counterpart of the failing row with a path: two kinds are demanded and both are met.
    const RVCategorization inFolder(set({QStringLiteral("A")}), set({QStringLiteral("__PATH__/x")}), NONE);
    EXPECT_TRUE(inFolder.containsAtLeastOneForEachType(
        RVCategorization(set({QStringLiteral("A")}), set({QStringLiteral("__PATH__/x")}), NONE)));
}

TEST(RVCategorization, FavouritesAndRecycleBinLiveInTheThematicKind)
{
    const RVCategorization original(set({QStringLiteral("A")}), NONE, NONE);
    // Favourites stand in all three kinds, so that the checks below can tell for each kind whether
    // plusFavourites() put something there.
    const RVCategorization favourites(RVThematicCategorySet(RVThematicCategory::favourites()),
                                      RVThematicCategorySet(RVThematicCategory::favourites()),
                                      RVThematicCategorySet(RVThematicCategory::favourites()));

    // Returns an extended copy. The original must stay without favourites, which is checked after
    // the copy.
    const RVCategorization plus = original.plusFavourites();
    EXPECT_TRUE(plus.hasCommonElement(favourites, CATEGORY_TYPE_THEMATIC));
    EXPECT_FALSE(plus.hasCommonElement(favourites, CATEGORY_TYPE_PATH));
    EXPECT_FALSE(plus.hasCommonElement(favourites, CATEGORY_TYPE_EXAMPLE_TEMPLATE));
    EXPECT_TRUE(plus.hasCommonElement(original, CATEGORY_TYPE_THEMATIC));
    EXPECT_FALSE(original.hasCommonElement(favourites, CATEGORY_TYPE_THEMATIC));
    const RVCategorization favouritesOnly(RVThematicCategorySet(RVThematicCategory::favourites()), NONE, NONE);
    // Adding favourites a second time must not lose the first ones or the category A.
    const RVCategorization twice = plus.plusFavourites();
    for (const RVCategorization &required : {favouritesOnly, original}) {
        EXPECT_TRUE(plus.containsAtLeastOneForEachType(required));
        EXPECT_TRUE(twice.containsAtLeastOneForEachType(required));
    }
    EXPECT_FALSE(original.containsAtLeastOneForEachType(favouritesOnly));

    RVCategorization bin(set({QStringLiteral("A")}), NONE, NONE);
    EXPECT_FALSE(bin.isRecycleBin());
    // Changes the object in place, unlike plusFavourites(), which is why bin is not const.
    bin.addSubCategory(RVThematicCategory::recycleBin());
    EXPECT_TRUE(bin.isRecycleBin());
    EXPECT_FALSE(original.isRecycleBin());
}

TEST(RVCategorization, DebugOutputNamesEachKind)
{
    const RVCategorization categorization(set({QStringLiteral("Tiere")}), NONE, NONE);
    QString text;
    // The temporary QDebug ends with this statement, so the text is complete before it is checked.
    QDebug(&text) << categorization;
    EXPECT_TRUE(text.startsWith(QStringLiteral("CATEGORIZATION TEST"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(\"Tiere\")"))) << text.toStdString();

    // Has to exist before dump(), since it can count only messages sent during its life.
    const RVMessageCapture capture(QtDebugMsg);
    categorization.dump();
    EXPECT_EQ(capture.count(QStringLiteral("RVCategorization::dump()")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("0: \"Tiere\"")), 1)
        << capture.messages().join(QLatin1Char('\n')).toStdString();
}

TEST(RVCategorization, OneKindIsReadAndReplacedAlone)
{
    RVCategorization some(set({QStringLiteral("A")}), set({QStringLiteral("P")}), set({QStringLiteral("1")}));
    // Taken before the change, to show that setCategories() on one object does not reach into a
    // copy made earlier.
    const RVCategorization before(some);
    // Replaces the whole set of the kind instead of adding to it: P is gone afterwards, and only Q
    // and R remain.
    some.setCategories(CATEGORY_TYPE_PATH, set({QStringLiteral("Q"), QStringLiteral("R")}));
    EXPECT_EQ(some.categories(CATEGORY_TYPE_PATH), set({QStringLiteral("Q"), QStringLiteral("R")}));
    EXPECT_EQ(some.categories(CATEGORY_TYPE_THEMATIC), set({QStringLiteral("A")}));
    EXPECT_EQ(some.categories(CATEGORY_TYPE_EXAMPLE_TEMPLATE), set({QStringLiteral("1")}));
    EXPECT_EQ(before.categories(CATEGORY_TYPE_PATH), set({QStringLiteral("P")})) << "copies keep their own table";
    EXPECT_TRUE(RVCategorization(NONE, NONE, NONE).categories(CATEGORY_TYPE_PATH).isEmpty());
}
