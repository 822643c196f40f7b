/*
 * Checks what a product context, the pairing of a product type with a theme, answers for ordinary,
 * unknown and broken products. The types and themes come from the base fixture, and the expected
 * numbers depend on its descriptions. The tests cover validity, equality and hashing, independence
 * of copies, icon sizes worked out from the page ratio, and the choice of compatible products.
 */
#include "productproperties/context/RVProductContext.h"

#include "productproperties/description/RVProductTypeDescription.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "productproperties/tests/themes/RVThemeFixture.h"
#include "productproperties/themes/RVThemeFactory.h"
#include "testsupport/RVHashSeedDeterminism.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

RVProductType type(const char *theCode)
{
    return RVProductType(QLatin1String(theCode));
}

class RVProductContextTest : public RVThemeFixtureTest
{
};

TEST_F(RVProductContextTest, VoidContextAnswersFromTheEmptyDescription)
{
    const RVProductContext none;
    EXPECT_TRUE(none.isVoidContext());
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.productType().type(), PRODUCT_TYPE_UNKNOWN);
    EXPECT_EQ(none.themeId(), QStringLiteral("normal"));
    EXPECT_EQ(none.productCount(), 1);
    EXPECT_EQ(none.numberOfPages(), 1);
    EXPECT_EQ(none.pagesPerProduct(), 1);
    EXPECT_FALSE(none.useTwoStoryBoards());
    EXPECT_DOUBLE_EQ(none.widthByHeight(), 1.0);
    EXPECT_FALSE(none.startsWithLeftPage());
    // A type without a description file answers the same.
    EXPECT_DOUBLE_EQ(RVProductContext(type("ALB14")).widthByHeight(), 1.0);
    // A type alone is enough to make the context non-void; no theme has to be named.
    EXPECT_FALSE(RVProductContext(type("ALB6")).isVoidContext());
}

TEST_F(RVProductContextTest, ValidityNeedsARealTypeTheThemeAllows)
{
    EXPECT_TRUE(RVProductContext(type("ALB6")).isValid());
    EXPECT_TRUE(RVProductContext(type("ALB6"), QStringLiteral("limited")).isValid());
    // The same theme accepts ALB6 above and rejects ALB7 here, so validity depends on the pair and
    // not on either part alone.
    EXPECT_FALSE(RVProductContext(type("ALB7"), QStringLiteral("limited")).isValid());
    // An unknown id gives the void theme, whose empty allowed set allows all.
    const RVProductContext unknownTheme(type("ALB7"), QStringLiteral("nothing"));
    EXPECT_EQ(unknownTheme.themeId(), QStringLiteral("unbekannt"));
    EXPECT_TRUE(unknownTheme.isValid());
}

TEST_F(RVProductContextTest, EqualWhenBuiltApartAndHashedAlike)
{
    const RVProductContext a(type("ALB6"), QStringLiteral("design"));
    // One context is built from a theme id and the other from the theme object; both ways must
    // lead to the same value.
    const RVProductContext b(type("ALB6"), RVThemeFactory::instance()->findTheme(QStringLiteral("design")));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());
    // Pins the exact hash: the type code followed directly by the theme id, hashed with seed 0.
    // Without the fixed seed the value could differ between runs.
    EXPECT_EQ(a.hash(), qHash(QStringLiteral("ALB6design"), 0));
    EXPECT_NE(a, RVProductContext(type("ALB6")));
    QHash<RVProductContext, int> hash;
    hash.insert(a, 1);
    EXPECT_EQ(hash.value(b), 1);
}

TEST_F(RVProductContextTest, HashDoesNotDependOnTheHashSeed)
{
    RVHashSeedDeterminism::expectSameUnderEveryHashSeed([] {
        // The context is built inside the lambda, so each call computes its hash anew and cannot
        // reuse one made under another seed.
        return QString::number(
            RVProductContext(RVProductType(QStringLiteral("CAL7")), QStringLiteral("design")).hash());
    });
}

TEST_F(RVProductContextTest, SettersDetachFromCopies)
{
    const RVProductContext original(type("ALB6"));
    RVProductContext copy = original;
    // Changing the copy must leave the original alone and also replace everything derived from the
    // type: the description, seen here in orientation and spine, and the hash, checked further
    // down.
    copy.setProductType(type("CAL7"));
    EXPECT_EQ(original.productType(), type("ALB6"));
    EXPECT_TRUE(original.hasSpine());
    EXPECT_EQ(copy.orientation(), RVOrientation(ORIENTATION_LANDSCAPE));
    EXPECT_FALSE(copy.hasSpine());

    RVProductContext themed = original;
    themed.setTheme(RVThemeFactory::instance()->findTheme(QStringLiteral("design")));
    EXPECT_EQ(original.themeId(), QStringLiteral("normal"));
    EXPECT_EQ(themed.themeId(), QStringLiteral("design"));
    // A hash kept from before setTheme would fail here, as the theme id is part of it.
    EXPECT_EQ(themed.hash(), RVProductContext(type("ALB6"), QStringLiteral("design")).hash());
    EXPECT_EQ(copy.hash(), RVProductContext(type("CAL7")).hash());
    // The description stays with the type.
    EXPECT_TRUE(themed.hasSpine());
}

TEST_F(RVProductContextTest, EmptyPageBackgroundIsWhite)
{
    const RVPageContext empty(RVPageType(PAGE_TYPE_EMPTY), RVPageAlignment(0));
    for (const RVProductContext &context :
         {RVProductContext(), RVProductContext(type("ALB6"), QStringLiteral("design"))})
        EXPECT_EQ(context.defaultTemplateForPage(false, empty, false), QStringLiteral("Weiss"));
    // With the first argument true, the same empty page must not get the white template.
    EXPECT_NE(RVProductContext(type("ALB6")).defaultTemplateForPage(true, empty, false), QStringLiteral("Weiss"));
}

TEST_F(RVProductContextTest, IconSizesFollowThePageRatio)
{
    // ALB6: 2000 by 1500 horizontal pages; duplex without a page count from a calculator.
    const RVProductContext book(type("ALB6"));
    ASSERT_NEAR(book.widthByHeight(), 2000.0 / 1500.0, 1e-9);
    ASSERT_TRUE(book.isDuplex());
    // The spread is two pages wide, so its ratio is 2 * 2000 / 1500, about 2.667; 300 / 2.667 is
    // 112.5, cut to 112. A single page gives 300 / 1.333 = 225.
    EXPECT_EQ(book.optimumIconSize(300), QSize(300, 112));
    EXPECT_EQ(book.optimumIconSizeSinglePage(300), QSize(300, 225));
    // A simplex calendar shows one page.
    const RVProductContext simplex(type("CAL6"));
    // With one page shown there is no doubling, so both sizes must agree; the height above 300
    // comes from a page taller than it is wide.
    EXPECT_EQ(simplex.optimumIconSize(300), simplex.optimumIconSizeSinglePage(300));
    EXPECT_EQ(simplex.optimumIconSize(300), QSize(300, 424));
    EXPECT_EQ(simplex.minimumImageAreaSize(), QSize(100, 100));
}

TEST_F(RVProductContextTest, OnePageOnlyForAMinimumOfOne)
{
    // No calculator is registered: the minimum is 0, which is not a one-page product.
    const RVProductContext book(type("ALB6"));
    EXPECT_EQ(book.minPages(), 0);
    EXPECT_FALSE(book.isOnePage());
    EXPECT_FALSE(RVProductContext(type("CAL6")).isDuplex());
}

TEST_F(RVProductContextTest, BrokenCountsAndSizesGiveFiniteAnswers)
{
    const RVProductContext zero(type("CAL8"));
    // Asserted first because the checks below prove something only while the fixture really
    // describes a product count of 0.
    ASSERT_EQ(zero.productCount(), 0);
    EXPECT_EQ(zero.pagesPerProduct(), 0);
    EXPECT_FALSE(zero.useTwoStoryBoards());

    const RVProductContext flat(type("CAL9"));
    ASSERT_EQ(flat.usablePrintSize(RVPageType(PAGE_TYPE_NORMAL)).height(), 0);
    EXPECT_EQ(flat.pagesPerProduct(), 0);
    // A page height of 0 allows no ratio, so 1.0 is used instead. The icon sizes follow from it: a
    // single page is 300 by 300, and the spread with its doubled width is 300 / 2 = 150 high.
    EXPECT_DOUBLE_EQ(flat.widthByHeight(), 1.0);
    EXPECT_EQ(flat.optimumIconSize(300).height(), 150);
    EXPECT_EQ(flat.optimumIconSizeSinglePage(300), QSize(300, 300));
}

TEST_F(RVProductContextTest, ThemeDecidesContentAssistantAndLogo)
{
    const RVProductContext normal(type("ALB6"));
    const RVProductContext design(type("ALB6"), QStringLiteral("design"));
    EXPECT_FALSE(normal.contentAllowedOnPage(0));
    EXPECT_FALSE(design.hasAssistant());
    EXPECT_TRUE(normal.mustPaintRuMaLogo());
    EXPECT_FALSE(design.mustPaintRuMaLogo());
    // Only the agreement of the two answers is checked, not which value they have.
    EXPECT_TRUE(normal.canHaveStyles() == normal.canHaveBackground());
}

TEST_F(RVProductContextTest, SimilarityAndCompatibleSizes)
{
    const RVProductContext glossy(type("ALB6"));
    EXPECT_TRUE(glossy.isVerySimilarTo(RVProductContext(type("ALB6"))));
    // ALB8 has a compatible size, as the list below shows, yet it is not very similar: similarity
    // is the stricter test. The next line shows that a different theme is enough to break it too.
    EXPECT_FALSE(glossy.isVerySimilarTo(RVProductContext(type("ALB8"))));
    EXPECT_FALSE(glossy.isVerySimilarTo(RVProductContext(type("ALB6"), QStringLiteral("design"))));

    const RVProductTypeList all = glossy.compatibleProductsWithTheSameSize();
    EXPECT_TRUE(all.contains(type("ALB8")));
    EXPECT_TRUE(all.contains(type("ALB15")));
    const RVProductTypeList limited =
        RVProductContext(type("ALB6"), QStringLiteral("limited")).compatibleProductsWithTheSameSize();
    // The theme's allowed set narrows the list to ALB6. This has to be an ASSERT, since first()
    // must not be called on an empty list.
    ASSERT_EQ(limited.size(), 1);
    EXPECT_EQ(limited.first(), type("ALB6"));
}

} // namespace
