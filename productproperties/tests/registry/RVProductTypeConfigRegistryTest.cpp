/*
 * Checks the product type registry against a small tree of XML descriptions written to disk for
 * each test. Most tests build their own registry on that folder and ask for sizes, page counts,
 * alignments, file order, classification and compatible products. The last test goes through the
 * process-wide instances instead: it points the resources at the tree, runs the module set-up, and
 * then follows page counts from the descriptions through the calculator to the manager that merges
 * them with a second calculator.
 */
#include "productproperties/registry/RVProductTypeConfigRegistry.h"

#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "productbase/pages/RVPageOrganizationCalculator.h"
#include "productbase/pages/RVPageOrganizationManager.h"
#include "productproperties/description/RVProductComparationCriterion.h"
#include "productproperties/registry/RVLegacyProductTypeConfig.h"
#include "productproperties/registry/RVPageOrganizationCalculatorProductConfig.h"
#include "productproperties/registry/RVProductPropertiesInitializer.h"
#include "productproperties/tests/registry/RVDescriptionFixtureTree.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>

namespace {

RVProductType type(const char *theCode)
{
    return RVProductType(QLatin1String(theCode));
}

/// The fixture tree read through a registry of its own, for the queries that need no
/// process-wide registry.
class RVProductTypeConfigRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RVMessageCapture quiet;
        // The files must be on disk before the registry is constructed on their folder.
        RVDescriptionFixtureTree::writeAndPoint(myTree, myOverride);
        myRegistry = std::make_unique<RVProductTypeConfigRegistry>(QDir(myTree.path(QStringLiteral("res/products"))));
    }

    // Members are destroyed in reverse order, so the registry goes first and the tree it was read
    // from last.
    RVTestTree myTree;
    RVResourceOverride myOverride;
    std::unique_ptr<RVProductTypeConfigRegistry> myRegistry;
};

/// Answers one wide organisation for every type, as a price list might.
class FixedCalculator : public RVPageOrganizationCalculator
{
public:
    RVPageCountOrganization createPageOrganization(const RVProductType &) const override
    {
        // Minimum 2, maximum 200, increment 2: wide enough that any narrowing by a description
        // shows in the merged result.
        return RVPageCountOrganization(2, 200, 2);
    }
};

/// Rejects one product type.
class Veto : public RVProductChecker
{
public:
    explicit Veto(const RVProductType &theType)
        : myType(theType)
    {
    }
    bool isValid(const RVProductType &theType) const override { return !(theType == myType); }
    // Differs from the ProductDescriptionChecker type that the registry itself reports, so a
    // caller that leaves out that type still meets this veto.
    Type type() const override { return StartScreenChecker; }

private:
    RVProductType myType;
};

// Expected values in the order minimum, maximum, increment, so that the tables below can be
// written as plain triples.
struct Organization
{
    uint min, max, increment;
};

::testing::AssertionResult organizationIs(const RVPageCountOrganization &theOrganization,
                                          const Organization &theExpected)
{
    // All three numbers must agree; a failure prints the actual triple, because a bare false would
    // not tell which one differs.
    if (theOrganization.minPages() == theExpected.min && theOrganization.maxPages() == theExpected.max &&
        theOrganization.pageIncrement() == theExpected.increment)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << theOrganization.minPages() << ", " << theOrganization.maxPages()
                                         << ", " << theOrganization.pageIncrement() << ")";
}

} // namespace

TEST_F(RVProductTypeConfigRegistryTest, ReadsEveryFixtureButTheTextFile)
{
    // CAL7 lies in a file ending in ".XML", so the ending is matched without regard to case.
    for (const char *code :
         {"ALB6", "ALB7", "ALB9", "CAL6", "CAL7", "ABC123S10", "CUPCOLOR", "ANIMALPENDANT", "20x30AGP", "30x45AGP"})
        EXPECT_TRUE(myRegistry->exists(type(code))) << code;
    EXPECT_FALSE(myRegistry->exists(type("ALB14")));
    // ALB13 lies in the "legacy" subfolder, which a registry on "products" does not descend into.
    EXPECT_FALSE(myRegistry->exists(type("ALB13")));
    EXPECT_EQ(myRegistry->type(), RVProductChecker::ProductDescriptionChecker);

    // An unknown product yields a reference to one shared invalid description, as the address
    // comparison below shows, and its sizes are negative rather than zero.
    const RVProductTypeDescription &unknown = myRegistry->description(type("ALB8"));
    EXPECT_FALSE(unknown.isValid());
    EXPECT_EQ(myRegistry->usablePrintSize(type("ALB8"), RVPageType(PAGE_TYPE_NORMAL), -1), QSizeF(-1, -1));
    EXPECT_EQ(unknown.coverSize(), QSize(-2, -2));
    EXPECT_EQ(&unknown, &myRegistry->description(type("CAL99")));
}

TEST_F(RVProductTypeConfigRegistryTest, ForwardsToTheDescription)
{
    const RVProductType book = type("ALB6");
    // Page counts come from the spine entries for 24, 26, 28 and 30 pages: the first is the
    // minimum, the last the maximum, and the step between them the increment.
    EXPECT_EQ(myRegistry->minPages(book), 24);
    EXPECT_EQ(myRegistry->maxPages(book), 30);
    EXPECT_EQ(myRegistry->pageIncrement(book), 2);
    EXPECT_EQ(myRegistry->binding(book).value(), BINDING_HARDCOVER);
    EXPECT_EQ(myRegistry->paperType(book), RVPaperType(PAPER_TYPE_GLOSSY));
    EXPECT_EQ(myRegistry->spaceMagnitude(book), RVSpaceMagnitude(SPACE_MAGNITUDE_600CM2));
    EXPECT_EQ(myRegistry->legacyProduct(book), type("ALB13"));
    // "normalpages" expands to the requested number of pages: cover, spine, two normal pages and
    // cover make 5.
    EXPECT_EQ(myRegistry->pageTypes(book, 2).size(), 5);
    EXPECT_EQ(myRegistry->variantDescription(type("CUPCOLOR")), QStringLiteral("Innenfarbe"));
    EXPECT_EQ(myRegistry->explicitNumberOfNormalPages(type("ABC123S10")), 2);
    // The spine widths got the binding's extra, the cover lost half of it.
    EXPECT_EQ(myRegistry->usablePrintSize(book, RVPageType(PAGE_TYPE_SPINE), 26), QSizeF(82, 1540));
    const RVPageSizeSpec spec = myRegistry->sizeSpec(
        book, RVPageSizeKey(RVPageContext(RVPageType(PAGE_TYPE_FULL_COVER), PAGE_ALIGNMENT_LEFT), 24));
    // 2000 plus the horizontal cover extra of 100, less half of the binding's 20, is 2090.
    EXPECT_EQ(spec.usableSize(), QSize(2090, 1540));
}

TEST_F(RVProductTypeConfigRegistryTest, PageAlignmentOfTheWholePageIsFullPage)
{
    // Index -1 stands for the whole page, and the answer holds even for ALB8, which has no
    // description.
    for (const char *code : {"ALB6", "CAL6", "ABC123S10", "ALB8"})
        EXPECT_EQ(myRegistry->pageAlignment(type(code), -1), PAGE_ALIGNMENT_FULL_PAGE) << code;
    // Counted from 0, position 1 in ALB6's page list is the spine.
    EXPECT_EQ(myRegistry->pageAlignment(type("ALB6"), 1), PAGE_ALIGNMENT_MIDDLE);
}

TEST_F(RVProductTypeConfigRegistryTest, BackgroundSizesAndPointSizes)
{
    const RVProductType book = type("ALB6");
    // With false a book's background spans two pages, 2 * 2000 wide, which gives the ratio 4000 /
    // 1500 below. The calendar CAL7 keeps its single page width.
    EXPECT_EQ(myRegistry->usablePrintSizeForBackgroundTemplate(book, false), QSizeF(4000, 1500));
    EXPECT_EQ(myRegistry->usablePrintSizeForBackgroundTemplate(book, true), QSizeF(2000, 1500));
    EXPECT_NEAR(myRegistry->backgroundRatio(book), 2.6667, 1e-4);
    EXPECT_EQ(myRegistry->usablePrintSizeForBackgroundTemplate(type("CAL7"), false), QSizeF(2970, 2100));
    EXPECT_EQ(myRegistry->backgroundRatio(type("ALB8")), 1.0); // -1 / -1: the empty description

    // Sizes in the descriptions are tenths of a millimetre, so CAL6's 2100 by 2970 counts as 210
    // by 297. The unknown ALB8 gets the same 10 as the small card.
    struct Case
    {
        const char *code;
        int pointSize;
    };
    // ALB6: 600cm2. CAL6 210 × 297 mm: 62370. Card 148 × 105: 15540. Canvas 300 × 450: 135000.
    const Case cases[] = {{"ALB6", 16}, {"CAL6", 24}, {"ABC123S10", 10}, {"30x45AGP", 36}, {"ALB8", 10}};
    for (const Case &c : cases)
        EXPECT_EQ(myRegistry->suitablePointSize(type(c.code)), c.pointSize) << c.code;
}

TEST_F(RVProductTypeConfigRegistryTest, PageFilesInProductionOrder)
{
    const QStringList files = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")};
    // The numbering 3,1,2 gives each file its target position, not the file to take next: P1 goes
    // third, P2 first and P3 second.
    EXPECT_EQ(myRegistry->sortPageFileNameListInInternOrder(type("ALB6"), files),
              (QStringList {QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P1")}));
    // Without a numbering the given order stays.
    EXPECT_EQ(myRegistry->sortPageFileNameListInInternOrder(type("ALB7"), files), files);
    EXPECT_EQ(myRegistry->sortPageFileNameListInInternOrder(type("ALB6"), QStringList()), QStringList());
}

TEST_F(RVProductTypeConfigRegistryTest, LegacyLookUpAndClassification)
{
    // The look-up runs backwards over the "legacy" attributes: ALB6 names ALB13, while no
    // description names ALB9, so that result is invalid.
    EXPECT_EQ(myRegistry->findProductForLegacy(type("ALB13")), type("ALB6"));
    EXPECT_FALSE(myRegistry->findProductForLegacy(type("ALB9")).isValid());

    const RVProductClassificationManager decor = myRegistry->createProductClassifationManager(PRODUCT_CLASS_DEKO);
    EXPECT_EQ(decor.materials(), QList<RVProductMaterial> {RVProductMaterial(QStringLiteral("canvas"))});
    // With false the size is compared with the inch attribute; the same product is 30x45 in
    // centimetres.
    EXPECT_EQ(decor.type(RVProductMaterial(QStringLiteral("canvas")), QStringLiteral("12x18"), false),
              type("30x45AGP"));
    // The card has no classification element, yet its class still lists one material.
    EXPECT_TRUE(myRegistry->createProductClassifationManager(PRODUCT_CLASS_CARD).materials().size() == 1);
}

TEST_F(RVProductTypeConfigRegistryTest, CompatibleProductsPassEveryChecker)
{
    // ALB7 and ALB9 are portrait books; ALB9 has no spine page, ALB7 has.
    RVProductTypeList all = myRegistry->findCompatibleProducts(type("ALB6"), 0);
    EXPECT_EQ(all, RVProductTypeList() << type("ALB6"));
    // ALB7 is also ruled out by its softcover binding, as ALB9 is a hardcover.
    RVProductTypeList portrait = myRegistry->findCompatibleProducts(type("ALB9"), PRODUCT_COMPARATION_BINDING);
    EXPECT_EQ(portrait, RVProductTypeList() << type("ALB9"));

    Veto veto(type("20x30AGP"));
    // The checker registry is process-wide and is handed the address of a local object, so the
    // veto must be unregistered before it goes out of scope. That happens before the expectation.
    RVProductCheckerRegistry::instance()->registerChecker(&veto);
    const RVProductTypeList decor = myRegistry->findCompatibleProducts(type("20x30AGP"), 0);
    RVProductCheckerRegistry::instance()->unregisterChecker(&veto);
    // The product asked about gets no exemption: once vetoed, it is missing from its own list of
    // compatible products.
    EXPECT_EQ(decor, RVProductTypeList() << type("30x45AGP"));
}

/// The host's set-up, in a process of its own: the registries read the resource tree once,
/// the current one checks products, and the page counts merge with another calculator's.
TEST(RVProductPropertiesInitializer, SetUpRegistersCheckerAndCalculator)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVTestTree tree;
    RVResourceOverride override;
    // The resources must point at the tree before the first call to instance(), since the registry
    // reads its files once and is kept for the rest of the process.
    RVDescriptionFixtureTree::writeAndPoint(tree, override);

    FixedCalculator other;
    RVPageOrganizationManager::instance()->addCalculator(&other);
    RVProductPropertiesInitializer initializer;
    initializer.setupModule();
    // Everything below runs after the teardown, so the expectations also show that the checker and
    // the calculator stay registered.
    initializer.teardownModule();

    RVProductTypeConfigRegistry *registry = RVProductTypeConfigRegistry::instance();
    EXPECT_EQ(registry, RVProductTypeConfigRegistry::instance());
    EXPECT_TRUE(registry->exists(type("CAL7")));
    EXPECT_TRUE(RVProductCheckerRegistry::instance()->isValid(type("ALB6"), RVProductChecker::NoChecker));
    EXPECT_FALSE(RVProductCheckerRegistry::instance()->isValid(type("ALB8"), RVProductChecker::NoChecker));
    // The second argument names the checker to leave out. Without the description checker nothing
    // here objects to ALB8, which has no description.
    EXPECT_TRUE(
        RVProductCheckerRegistry::instance()->isValid(type("ALB8"), RVProductChecker::ProductDescriptionChecker));

    // The legacy registry reads its own folder.
    RVProductTypeConfigRegistry *legacy = RVProductTypeConfigRegistry::legacyInstance();
    EXPECT_NE(legacy, registry);
    EXPECT_TRUE(legacy->exists(type("ALB13")));
    EXPECT_FALSE(legacy->exists(type("ALB6")));
    RVLegacyProductTypeConfig *legacyConfig = RVLegacyProductTypeConfig::instance();
    EXPECT_FALSE(legacyConfig->isHorizontal(type("ALB13")));
    EXPECT_EQ(legacyConfig->usablePrintSize(type("ALB13"), RVPageType(PAGE_TYPE_NORMAL), -1), QSizeF(100, 200));
    // Vertical pages are stacked: two pages of 100 by 200 give 100 by 400.
    EXPECT_EQ(legacyConfig->usableSize(type("ALB13"), -1,
                                       RVPageTypeList(QList<RVPageTypeEnum> {PAGE_TYPE_NORMAL, PAGE_TYPE_NORMAL})),
              QSizeF(100, 400));

    // The other calculator's (2, 200, 2) narrowed by the descriptions, or left alone where
    // they know nothing.
    RVPageOrganizationManager *manager = RVPageOrganizationManager::instance();
    // ALB9's own answer is (24, 26, 0): the limits narrow 2 to 200, and the increment 0 leaves the
    // other calculator's 2 in place. ALB7's (0, 0, 0) changes nothing.
    const struct
    {
        const char *code;
        Organization merged;
    } cases[] = {
        {"ALB6", {24, 30, 2}}, {"ALB7", {2, 200, 2}}, {"ALB8", {2, 200, 2}},    {"ALB9", {24, 26, 2}},
        {"CAL6", {12, 12, 2}}, {"CAL7", {24, 24, 2}}, {"ABC123S10", {2, 2, 2}},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(organizationIs(manager->pageCountOrganzation(type(c.code)), c.merged)) << c.code;

    // The calculator's own answers.
    const RVPageOrganizationCalculatorProductConfig calculator;
    // Books without usable spine entries answer all zeros, which the merge treats as knowing
    // nothing. CAL8, which is not in the tree, the cup and the unknown type answer a single page
    // instead. Simplex calendars count 12 pages, duplex ones 24.
    const struct
    {
        RVProductType productType;
        Organization own;
    } own[] = {
        {type("ALB6"), {24, 30, 2}},   {type("ALB7"), {0, 0, 0}},
        {type("ALB8"), {0, 0, 0}},     {type("ALB9"), {24, 26, 0}},
        {type("CAL6"), {12, 12, 0}},   {type("CAL7"), {24, 24, 0}},
        {type("CAL8"), {1, 1, 0}},     {type("ABC123S10"), {2, 2, 0}},
        {type("CUPCOLOR"), {1, 1, 0}}, {RVProductType(PRODUCT_TYPE_UNKNOWN), {1, 1, 0}},
    };
    for (const auto &c : own)
        EXPECT_TRUE(organizationIs(calculator.createPageOrganization(c.productType), c.own))
            << c.productType.productName().toStdString();
    EXPECT_EQ(RVProductType(PRODUCT_TYPE_UNKNOWN).productClass(), PRODUCT_CLASS_UNCLASSIFIED);
    // The manager was given the address of a local object, so it has to be removed before the test
    // returns.
    RVPageOrganizationManager::instance()->removeCalculator(&other);
}
