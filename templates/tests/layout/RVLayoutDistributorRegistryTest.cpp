/*
 * Checks the layout strategy as a lookup key, and the registry that hands out one shared
 * distributor for each product, strategy and kind, normal or example. Lookups are compared by
 * pointer, so the same question must give the same object. A distributor keeps the layouts it was
 * built with; newly registered ones show up after the templatesReloaded signal, when the next
 * lookup gives a new distributor. Pointers handed out earlier stay usable after that.
 */
#include "templates/layout/RVLayoutDistributorRegistry.h"

#include "templates/layout/RVLayoutDistributor.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"
#include "templates/tests/layout/RVLayoutFixtures.h"

#include <gtest/gtest.h>

using namespace RVLayoutFixtures;

namespace {

RVThematicCategorySet variants(const QStringList &theNames)
{
    return RVThematicCategorySet(theNames);
}

QStringList names(const RVTemplateAnalysisList &theAnalyses)
{
    QStringList result;
    for (const RVTemplateAnalysis *each : theAnalyses)
        result.append(each->getTemplate()->name());
    return result;
}

} // namespace

TEST(RVLayoutStrategy, UsefulEqualAndHashed)
{
    EXPECT_FALSE(RVLayoutStrategy().isUseful());
    EXPECT_TRUE(RVLayoutStrategy(LAYOUT_TEXTS).isUseful());
    EXPECT_TRUE(RVLayoutStrategy(LAYOUT_NONE, variants({"Reise"})).isUseful());

    const RVLayoutStrategy ab(LAYOUT_TIGHT, variants({"A", "B"}));
    const RVLayoutStrategy ba(LAYOUT_TIGHT, variants({"B", "A"}));
    // The order of the variant names does not count, and equal strategies must have equal hashes
    // to work as keys of a hash.
    EXPECT_EQ(ab, ba);
    EXPECT_EQ(qHash(ab), qHash(ba));
    EXPECT_NE(ab, RVLayoutStrategy(LAYOUT_SPACIOUS, variants({"A", "B"})));
    EXPECT_NE(ab, RVLayoutStrategy(LAYOUT_TIGHT, variants({"A", "C"})));
    // Changing a copy must leave the source as it was, which the last line checks.
    RVLayoutStrategy changed = ab;
    changed.setLayoutFlags(LAYOUT_PANORAMA);
    changed.setLayoutVariants(variants({"C"}));
    EXPECT_EQ(changed, RVLayoutStrategy(LAYOUT_PANORAMA, variants({"C"})));
    EXPECT_EQ(ab.layoutFlags(), LAYOUT_TIGHT);
}

TEST(RVLayoutDistributorRegistry, OneDistributorPerPair)
{
    RVLayoutDistributorRegistry *registry = RVLayoutDistributorRegistry::instance();
    EXPECT_EQ(registry, RVLayoutDistributorRegistry::instance());
    const RVProductContext context = product();
    const RVLayoutStrategy ab(LAYOUT_TIGHT, variants({"A", "B"}));
    const RVLayoutStrategy ba(LAYOUT_TIGHT, variants({"B", "A"}));

    RVLayoutDistributor *normal = registry->findManager(context, ab, false);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(registry->findManager(context, ba, false), normal);
    // A copied context finds the same distributor: contexts are compared by value, not by address.
    EXPECT_EQ(registry->findManager(RVProductContext(context), ab, false), normal);
    EXPECT_NE(registry->findManager(context, RVLayoutStrategy(LAYOUT_SPACIOUS, variants({"A", "B"})), false), normal);
    EXPECT_NE(registry->findManager(RVProductContext(RVProductType(QStringLiteral("ALB6"))), ab, false), normal);

    RVLayoutDistributor *examples = registry->findManager(context, ab, true);
    ASSERT_NE(examples, nullptr);
    EXPECT_NE(examples, normal);
    EXPECT_TRUE(examples->strict());
    // For a strategy with variants, findManager with the examples switch and findExamplesManager
    // share one object.
    EXPECT_EQ(registry->findExamplesManager(context, ba), examples);

    // Without variants there is nothing to give examples of: the normal distributor.
    const RVLayoutStrategy plain(LAYOUT_TEXTS);
    RVLayoutDistributor *plainNormal = registry->findManager(context, plain, false);
    EXPECT_EQ(registry->findManager(context, plain, true), plainNormal);
    EXPECT_FALSE(plainNormal->strict());
    EXPECT_FALSE(plainNormal->checkUsableByAssistent());
    // Asked directly, findExamplesManager does not fall back: it gives a separate distributor even
    // without variants, where findManager returned the normal one.
    RVLayoutDistributor *plainExamples = registry->findExamplesManager(context, plain);
    ASSERT_NE(plainExamples, nullptr);
    EXPECT_NE(plainExamples, plainNormal);
}

TEST(RVLayoutDistributorRegistry, ExampleDistributorTakesExamplesAndClipart)
{
    RVLayoutSet layouts;
    layouts.add(QStringLiteral("trip example"), Shape(1, 1).in({"Reise"}).asExample());
    layouts.add(QStringLiteral("other example"), Shape(1, 1).in({"Natur"}).asExample());
    layouts.add(QStringLiteral("trip, no example"), Shape(1, 1).in({"Reise"}));
    layouts.add(QStringLiteral("clip art"), Shape(1, 1).withCliparts(1));
    layouts.add(QStringLiteral("plain"), Shape(1, 1));

    RVLayoutDistributor *examples = RVLayoutDistributorRegistry::instance()->findManager(
        product(), RVLayoutStrategy(LAYOUT_NONE, variants({"Reise"})), true);
    // An example must belong to the wanted variant, while the layout with clip art needs neither
    // the example mark nor a variant.
    EXPECT_EQ(names(examples->templates(2)), QStringList({"trip example", "clip art"}));
    // Count 1 is empty, but an example distributor is strict and relaxes nothing, so the level
    // stays 0.
    EXPECT_EQ(examples->problematicImageCountLevel(1), 0);
}

/// Layouts saved after the first lookup reach automatic layout once templates are reloaded,
/// and the distributors handed out before keep working.
TEST(RVLayoutDistributorRegistry, ReloadBuildsFreshDistributors)
{
    RVLayoutSet layouts;
    layouts.add(QStringLiteral("shipped"), Shape(1, 1));
    RVLayoutDistributorRegistry *registry = RVLayoutDistributorRegistry::instance();
    const RVLayoutStrategy strategy(LAYOUT_PANORAMA, variants({"Reise"}));
    // No layout of Reise exists yet, so the normal distributor takes the one without a variant.
    // The example distributor finds nothing to take.
    RVLayoutDistributor *before = registry->findManager(product(), strategy, false);
    RVLayoutDistributor *examplesBefore = registry->findExamplesManager(product(), strategy);
    ASSERT_EQ(before->findLayout(1, 1, false)->name(), QStringLiteral("shipped"));

    layouts.add(QStringLiteral("mine"), Shape(1, 1).in({"Reise"}).asUserLayout());
    EXPECT_EQ(registry->findManager(product(), strategy, false), before);
    EXPECT_EQ(names(before->templates(2)), QStringList {"shipped"});

    // No event loop runs between the signal and the next lookup, so the registry has to react at
    // once.
    emit RVTemplateRegistryWatcher::instance()->templatesReloaded();
    RVLayoutDistributor *after = registry->findManager(product(), strategy, false);
    EXPECT_NE(after, before);
    // With a layout of Reise for two photos the count is no longer empty, so shipped is not let in
    // any more.
    EXPECT_EQ(names(after->templates(2)), QStringList {"mine"});
    EXPECT_EQ(after->findLayout(1, 1, false)->name(), QStringLiteral("mine"));
    EXPECT_NE(registry->findExamplesManager(product(), strategy), examplesBefore);

    // The retired ones are still whole.
    EXPECT_EQ(before->findLayout(1, 1, false)->name(), QStringLiteral("shipped"));
    EXPECT_EQ(examplesBefore->maximumImagesOnAnyTemplate(), 0u);
}
