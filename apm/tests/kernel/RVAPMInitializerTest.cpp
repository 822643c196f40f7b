#include "apm/kernel/RVAPMInitializer.h"

#include "apm/catalogue/RVPriceClass.h"
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/catalogue/RVProductSet.h"
#include "apm/ordering/RVOrderingDetails.h"
#include "apm/registry/RVPageOrganizationCalculatorAPM.h"
#include "apm/registry/RVProductRegistry.h"
#include "apm/registry/RVProductRegistryProductChecker.h"
#include "apm/tests/kernel/RVModuleFixture.h"
#include "core/config/RVKeyAccount.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "productbase/pages/RVPageCountOrganization.h"
#include "productbase/pages/RVPageOrganizationManager.h"
#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>

using namespace RVModuleFixture;

namespace {

struct Pages
{
    uint min;
    uint max;
    uint step;
    bool operator==(const Pages &theOther) const
    {
        return min == theOther.min && max == theOther.max && step == theOther.step;
    }
};

std::ostream &operator<<(std::ostream &theStream, const Pages &thePages)
{
    return theStream << '(' << thePages.min << ", " << thePages.max << ", " << thePages.step << ')';
}

RVProductType productType(const char *theCode)
{
    return RVProductType(QString::fromUtf8(theCode));
}

Pages managerPages(const char *theType)
{
    RVPageOrganizationManager *manager = RVPageOrganizationManager::instance();
    const RVProductType type = productType(theType);
    return {manager->minPages(type), manager->maxPages(type), manager->pageIncrement(type)};
}

TEST(RVAPMInitializerTest, BooksGetTheirPageCountsFromThePriceList)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Module module;
    EXPECT_EQ(managerPages(PACKAGED_BOOK), (Pages {26, 98, 8}));
    // Without a page package a book has exactly its minimum.
    EXPECT_EQ(managerPages(PLAIN_BOOK), (Pages {26, 26, 8}));

    const RVPageOrganizationCalculatorAPM calculator;
    const RVPageCountOrganization twoBooks = calculator.createPageOrganization(productType(TWIN_BOOKS));
    EXPECT_EQ((Pages {twoBooks.minPages(), twoBooks.maxPages(), twoBooks.pageIncrement()}), (Pages {0, 0, 0}));
    EXPECT_FALSE(calculator.createPageOrganization(productType(MUG)).isValid());
    // Negative counts of the file do not wrap round to billions of pages.
    EXPECT_EQ(managerPages(NEGATIVE_BOOK), (Pages {0, 0, 8}));

    // The reload withdraws the page package; the cached maximum goes with it.
    RVKeyAccount::instance()->setKeyAccountNumber(V2);
    EXPECT_EQ(managerPages(PACKAGED_BOOK), (Pages {26, 26, 8}));
}

TEST(RVAPMInitializerTest, TheCheckerAsksThePriceList)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Module module;
    RVProductCheckerRegistry *checkers = RVProductCheckerRegistry::instance();
    const RVProductRegistryProductChecker checker;
    EXPECT_EQ(checker.type(), RVProductChecker::ArticleChecker);
    const RVProductType plain = productType(PLAIN_BOOK);
    const RVProductType unknown(QStringLiteral("ALB2"));
    EXPECT_TRUE(checker.isValid(plain));
    EXPECT_FALSE(checker.isValid(unknown));
    // Registered beside the product descriptions' stand-in, which allows everything.
    EXPECT_TRUE(checkers->isValid(plain, RVProductChecker::NoChecker));
    EXPECT_FALSE(checkers->isValid(unknown, RVProductChecker::NoChecker));
    EXPECT_TRUE(checkers->isValid(unknown, RVProductChecker::ArticleChecker));

    // V2 drops the plain book: its only product stays, deprecated.
    RVKeyAccount::instance()->setKeyAccountNumber(V2);
    ASSERT_TRUE(RVProductRegistry::instance()->productWithArticleID(PLAIN_BOOK_ID));
    EXPECT_TRUE(RVProductRegistry::instance()->productWithArticleID(PLAIN_BOOK_ID)->isDeprecated());
    EXPECT_FALSE(checker.isValid(plain));
    EXPECT_FALSE(checkers->isValid(plain, RVProductChecker::NoChecker));
}

TEST(RVAPMInitializerTest, ProductSetsHoldTheVariantsOfOneType)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Module module;
    const RVProductSet posters(productType(POSTER));
    EXPECT_TRUE(posters.hasVariants());
    EXPECT_EQ(posters.parameterValues(), (QStringList {QStringLiteral("A4"), QStringLiteral("A3")}));
    EXPECT_EQ(posters.firstValue(), QStringLiteral("a4"));
    RVProductAbstract *a3 = posters.product(QStringLiteral("A3"));
    ASSERT_TRUE(a3);
    EXPECT_TRUE(posters.contains(a3));
    EXPECT_EQ(posters.product(QStringLiteral("A4")), nullptr);
    EXPECT_EQ(posters.productType(), productType(POSTER));

    const RVProductSet none(productType("NOPE"));
    EXPECT_FALSE(none.hasVariants());
    EXPECT_TRUE(none.firstValue().isEmpty());
    EXPECT_TRUE(none.parameterValues().isEmpty());
    EXPECT_FALSE(none.contains(a3));
}

TEST(RVAPMInitializerTest, PriceClasses)
{
    struct Case
    {
        const char *name;
        bool free;
    };
    for (const Case c : {Case {"", true}, Case {"0", true}, Case {"05", true}, Case {"10", false}, Case {" 0", false}})
        EXPECT_EQ(RVPriceClass(QString::fromUtf8(c.name)).isFree(), c.free) << '"' << c.name << '"';
    RVPriceClass copy(QStringLiteral("A1"));
    const RVPriceClass original = copy;
    copy.setPriceClass(QStringLiteral("a1"));
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy.toString(), QStringLiteral("a1"));
    EXPECT_EQ(RVPriceClass(QStringLiteral("A1")), original);
}

} // namespace
