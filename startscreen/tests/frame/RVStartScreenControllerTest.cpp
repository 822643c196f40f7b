/*
 * Checks the controller that remembers where each product sits on the start screen and turns
 * requests for a product into signals. Products are registered with a pair of numbers; lookups
 * first reduce a suffixed book id to its code, and raising a product sends the stored pair
 * followed by a request for the start page. Since the controller is one shared instance, the
 * fixture empties it around each test and a fake host records the signals. A last test covers the
 * switch for the simple page.
 */
#include "startscreen/frame/RVStartScreenController.h"

#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "startscreen/frame/RVStartScreenConfig.h"
#include "startscreen/tests/RVStartScreenFakeHost.h"

#include <gtest/gtest.h>

namespace {

class RVStartScreenControllerTest : public ::testing::Test
{
protected:
    // Emptying comes first because registrations made elsewhere in the same process would still be
    // in the shared controller.
    void SetUp() override
    {
        controller()->resetProducts();
        myHost.listen(controller());
    }
    void TearDown() override { controller()->resetProducts(); }

    static RVStartScreenController *controller() { return RVStartScreenController::instance(); }

    // GoogleTest builds a new fixture for each test, so the list of calls starts empty.
    RVStartScreenFakeHost myHost;
};

TEST_F(RVStartScreenControllerTest, BookVariantsShareTheFirstRegisteredPosition)
{
    // Both ids reduce to ALB12. The first registration fixes the position, and the second one with
    // (2,4) does not overwrite it.
    controller()->registerProduct(QStringLiteral("ALB12_2"), 1, 3);
    controller()->registerProduct(QStringLiteral("ALB12_5"), 2, 4);
    for (const char *id : {"ALB12", "ALB12_2", "ALB12_5", "ALB12_9"}) {
        EXPECT_TRUE(controller()->existsProduct(QString::fromLatin1(id))) << id;
        controller()->raiseProduct(QString::fromLatin1(id));
    }
    // The bare code, both registered variants and the unregistered ALB12_9 all lead to the first
    // position, hence four equal requests.
    EXPECT_EQ(myHost.calls.count(QStringLiteral("productRequested(1,3)")), 4);
    // The code is compared as a whole, so ALB1 is not found although ALB12 starts with it.
    EXPECT_FALSE(controller()->existsProduct(QStringLiteral("ALB1")));
}

TEST_F(RVStartScreenControllerTest, CleaningKeepsOnlyASuffixedBookCode)
{
    // The code is cut out of the surrounding text, dropping the leading xx as well as _12yy.
    // Without an underscore suffix, as in the next check, the id comes back unchanged.
    EXPECT_EQ(controller()->cleanupProductId(QStringLiteral("xxALB7_12yy")), QStringLiteral("ALB7"));
    EXPECT_EQ(controller()->cleanupProductId(QStringLiteral("ALB7")), QStringLiteral("ALB7"));
    // Only the book prefix is cleaned, and case-sensitively.
    EXPECT_EQ(controller()->cleanupProductId(QStringLiteral("CAL12_3")), QStringLiteral("CAL12_3"));
    EXPECT_EQ(controller()->cleanupProductId(QStringLiteral("alb7_1")), QStringLiteral("alb7_1"));
}

TEST_F(RVStartScreenControllerTest, FirstAvailableProductSearchesEveryPartInOrder)
{
    controller()->registerProduct(QStringLiteral("c"), 0, 1);
    // The unregistered a and the empty part are skipped.
    EXPECT_EQ(controller()->firstAvailableProduct(QStringLiteral("a,,c")), QStringLiteral("c"));
    // The raw part comes back, not the cleaned one.
    controller()->registerProduct(QStringLiteral("ALB3"), 0, 2);
    // ALB3_4 is found through its cleaned form ALB3 and wins over c because it stands earlier in
    // the list.
    EXPECT_EQ(controller()->firstAvailableProduct(QStringLiteral("x,ALB3_4,c")), QStringLiteral("ALB3_4"));
    EXPECT_EQ(controller()->firstAvailableProduct(QStringLiteral("x,y")), QString());
    // The list form asks whether at least one of the ids is registered, so the unknown x does no
    // harm beside c.
    EXPECT_TRUE(controller()->existsProduct(QStringList {QStringLiteral("x"), QStringLiteral("c")}));
    EXPECT_FALSE(controller()->existsProduct(QStringList {QStringLiteral("x")}));
}

TEST_F(RVStartScreenControllerTest, RaisingEmitsThePositionThenRaisesTheStartPage)
{
    controller()->registerProduct(QStringLiteral("foto"), 2, 1);
    // An unknown product is not ignored: it sends position (0,0) and still brings up the start
    // page.
    controller()->raiseProduct(QStringLiteral("unknown"));
    controller()->raiseProduct(QStringLiteral("foto"));
    controller()->raiseFirstAvailableProduct(QStringLiteral("none,foto"));
    // After the reset foto is no longer found, so the last request falls back to (0,0) like the
    // unknown product above.
    controller()->resetProducts();
    controller()->raiseFirstAvailableProduct(QStringLiteral("foto"));
    EXPECT_EQ(myHost.calls,
              (QStringList {QStringLiteral("productRequested(0,0)"), QStringLiteral("pleaseRaiseStartScreen"),
                            QStringLiteral("productRequested(2,1)"), QStringLiteral("pleaseRaiseStartScreen"),
                            QStringLiteral("productRequested(2,1)"), QStringLiteral("pleaseRaiseStartScreen"),
                            QStringLiteral("productRequested(0,0)"), QStringLiteral("pleaseRaiseStartScreen")}));
}

TEST_F(RVStartScreenControllerTest, AsCheckerAcceptsOfferedProductsOnly)
{
    EXPECT_EQ(controller()->type(), RVProductChecker::StartScreenChecker);
    // Registering the variant is enough for the bare code to pass as valid; once the products are
    // reset, the same type is refused.
    controller()->registerProduct(QStringLiteral("ALB6_1"), 0, 0);
    EXPECT_TRUE(controller()->isValid(RVProductType(QStringLiteral("ALB6"))));
    controller()->resetProducts();
    EXPECT_FALSE(controller()->isValid(RVProductType(QStringLiteral("ALB6"))));
    EXPECT_FALSE(controller()->existsProduct(QStringLiteral("ALB6")));
    // The controller never registers itself: the registry's answer does not depend on it.
    EXPECT_TRUE(RVProductCheckerRegistry::instance()->isValid(RVProductType(QStringLiteral("ALB6")),
                                                              RVProductChecker::NoChecker));
}

TEST(RVStartScreenConfigTest, SimplePageIsOffUntilTheHostSetsIt)
{
    EXPECT_FALSE(RVStartScreenConfig::instance()->useEasyScreen());
    RVStartScreenConfig::instance()->setUseEasyScreen(true);
    EXPECT_TRUE(RVStartScreenConfig::instance()->useEasyScreen());
    // The setting lives in a shared instance, so it is switched back for whatever runs later in
    // the process.
    RVStartScreenConfig::instance()->setUseEasyScreen(false);
}

} // namespace
