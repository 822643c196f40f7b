/*
 * Tests a set in which having no elements stands for allowing every value. sharesKey and
 * sharesKeysWith follow that reading, while sharesRealKeysWith counts only elements that are
 * really present. Otherwise it behaves like an ordinary set, so removing the last element silently
 * turns a restriction into permission for everything.
 */
#include "productbase/types/RVEmptyMeansAllSet.h"

#include "core/geometry/RVOrientation.h"
#include "enums/RVPageAlignment.h"
#include "productbase/types/RVProductType.h"

#include <gtest/gtest.h>

namespace {

using Alignments = RVEmptyMeansAllSet<RVPageAlignment>;

TEST(RVEmptyMeansAllSet, EmptySetMeansAllOnlyWhereAsked)
{
    const Alignments none;
    const Alignments left {PAGE_ALIGNMENT_LEFT};
    EXPECT_TRUE(none.sharesKey(PAGE_ALIGNMENT_LEFT));
    // An empty set accepts whatever value it is asked about, zero included.
    EXPECT_TRUE(none.sharesKey(RVPageAlignment(0)));
    EXPECT_TRUE(none.sharesKeysWith(left));
    // One empty side is enough, whichever side it is.
    EXPECT_TRUE(left.sharesKeysWith(none));
    EXPECT_TRUE(none.sharesKeysWith(none));
    EXPECT_FALSE(none.sharesRealKeysWith(left));
    EXPECT_FALSE(left.sharesRealKeysWith(none));
    // Two empty sets have no element in common, although sharesKeysWith is true for them.
    EXPECT_FALSE(none.sharesRealKeysWith(none));
    EXPECT_TRUE(left.sharesKey(PAGE_ALIGNMENT_LEFT));
    EXPECT_FALSE(left.sharesKey(PAGE_ALIGNMENT_RIGHT));
}

TEST(RVEmptyMeansAllSet, NonEmptySetsShareWhenTheyMeet)
{
    struct Row
    {
        Alignments a;
        Alignments b;
        bool shares;
    };
    // Sharing must not depend on which set is asked, so each row is checked in both directions.
    // With elements on both sides the two methods have to agree.
    for (const Row &row : {
             Row {{PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_RIGHT}, {PAGE_ALIGNMENT_TOP}, false},
             Row {{PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_RIGHT}, {PAGE_ALIGNMENT_RIGHT, PAGE_ALIGNMENT_TOP}, true},
             Row {{PAGE_ALIGNMENT_CENTER}, {PAGE_ALIGNMENT_CENTER}, true},
         }) {
        EXPECT_EQ(row.a.sharesKeysWith(row.b), row.shares);
        EXPECT_EQ(row.b.sharesKeysWith(row.a), row.shares);
        EXPECT_EQ(row.a.sharesRealKeysWith(row.b), row.shares);
        EXPECT_EQ(row.b.sharesRealKeysWith(row.a), row.shares);
    }
}

TEST(RVEmptyMeansAllSet, ElementsAreWholeValues)
{
    // Two flags in one orientation are a third element, not both single ones.
    RVEmptyMeansAllSet<RVOrientation> orientations {RVOrientation(RVOrientationEnum(3))};
    EXPECT_FALSE(orientations.sharesKey(RVOrientation(ORIENTATION_PORTRAIT)));
    EXPECT_FALSE(orientations.sharesKey(RVOrientation(ORIENTATION_LANDSCAPE)));
    // The text with both names decodes to the same combined value 3, so it finds the element.
    EXPECT_TRUE(orientations.sharesKey(RVOrientation(QStringLiteral("landscape,portrait"))));
    // Portrait joins the combined value as a second element instead of being absorbed by it.
    orientations.insert(RVOrientation(ORIENTATION_PORTRAIT));
    EXPECT_EQ(orientations.size(), 2);

    // Product types are one element per type value.
    RVEmptyMeansAllSet<RVProductType> types {RVProductType(PRODUCT_TYPE_SMALL_PRINT)};
    // An equal type is not stored twice.
    types.insert(RVProductType(PRODUCT_TYPE_SMALL_PRINT));
    EXPECT_EQ(types.size(), 1);
    EXPECT_TRUE(types.sharesKey(RVProductType(PRODUCT_TYPE_SMALL_PRINT)));
    EXPECT_FALSE(types.sharesKey(RVProductType(PRODUCT_TYPE_FAMILY_402)));
}

TEST(RVEmptyMeansAllSet, KeepsTheOrdinarySetOperations)
{
    Alignments a {PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_TOP};
    // Same elements in another order; equality ignores the order of insertion.
    const Alignments b {PAGE_ALIGNMENT_TOP, PAGE_ALIGNMENT_LEFT};
    EXPECT_EQ(a, b);
    a.remove(PAGE_ALIGNMENT_TOP);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.contains(PAGE_ALIGNMENT_LEFT));
    a.remove(PAGE_ALIGNMENT_LEFT);
    EXPECT_TRUE(a.sharesKey(PAGE_ALIGNMENT_BOTTOM)); // emptied again: allows everything
}

} // namespace
