/*
 * Checks which templates the filters for backgrounds, contents, frames and layouts accept. Small
 * helpers build the place, the categories and the templates, and tables then pair one filter with
 * one template and the expected answer. A filter joins several terms, such as type, product, page
 * and category, so most rows satisfy all terms but the one being tested. RVCountingTemplate makes
 * the order of the terms visible by counting key lookups. The rules for special products depend on
 * product descriptions and are tested in a process of their own.
 */
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "templates/model/RVTemplate.h"
#include "templates/registry/RVTemplateFilterBackground.h"
#include "templates/registry/RVTemplateFilterContent.h"
#include "templates/registry/RVTemplateFilterFrame.h"
#include "templates/registry/RVTemplateFilterLayout.h"
#include "templates/tests/areas/RVTestAreaDefinition.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The names describe the product descriptions that BackgroundsOfSpecialProducts writes. In the
// other tests these are just different products, and FREE is the one that make and layouts use by
// default.
const RVProductType LIMITED(QStringLiteral("ALB6"));
const RVProductType FREE(QStringLiteral("ALB7"));
const RVProductType FULL_ON_EACH_PAGE(QStringLiteral("ALB9"));

/// A template that counts how often its user status is looked up (through its key).
class RVCountingTemplate : public RVTemplate
{
public:
    // Still returns the key of the base class, so the filters see an ordinary template.
    RVJigKey createKey() const override
    {
        ++myKeys;
        return RVTemplate::createKey();
    }
    // Mutable because createKey is const.
    mutable int myKeys = 0;
};

RVThematicCategorySet set(const QStringList &theNames)
{
    return RVThematicCategorySet(theNames);
}

// Fills only the first of the three category sets. Tests that need the second one, the path, build
// the categorization themselves.
RVCategorization thematic(const QStringList &theNames)
{
    return RVCategorization(set(theNames), {}, {});
}

RVTemplateConstraints place(const RVProductType &theType, RVPageTypeEnum thePage = PAGE_TYPE_NORMAL)
{
    return RVTemplateConstraints(RVProductContext(theType), RVPageType(thePage));
}

/// A template of theType for normal pages and full covers of the three products, in the subcategories.
std::unique_ptr<RVCountingTemplate> make(RVJigType theType, const QStringList &theCategories = {},
                                         const RVProductType &theProduct = FREE)
{
    // The template fits one product, theProduct, so a filter for another product refuses it. The
    // two page types are combined as bits, and the cast turns the result back into the enum type.
    auto result = std::make_unique<RVCountingTemplate>();
    result->setJigType(theType);
    result->setName(QStringLiteral("T"));
    result->setProductContextGroup(RVProductContextsGroup(RVProductContext(theProduct)));
    result->setPageConstraint(
        RVPageConstraint(RVPageType(RVPageTypeEnum(PAGE_TYPE_NORMAL | PAGE_TYPE_FULL_COVER)), RVPageAlignment(0)));
    result->setThematicCategories(set(theCategories), CATEGORY_TYPE_THEMATIC);
    return result;
}

// All areas share one rectangle, since the filters under test look at their type and number, not
// at their position. A count of 0 adds nothing.
void addAreas(RVTemplate &theTemplate, RVAreaTypeEnum theType, int theCount)
{
    for (int i = 0; i < theCount; ++i)
        theTemplate.addAreaDefinition(new RVTestAreaDefinition(theType, QRectF(0.1, 0.1, 0.2, 0.2)));
    theTemplate.enableAreaDefinitions();
}

// The defaults switch the optional terms off: photos are not counted, clip art is allowed and no
// status is asked for. theImages matters only if theCheck is true.
RVTemplateFilterLayout layouts(const RVCategorization &theCategories, bool theCheck = false, int theImages = 1,
                               bool theCliparts = true, RVJigStatusEnum theStatus = JIG_STATUS_NONE)
{
    return RVTemplateFilterLayout(place(FREE), theCategories, theCheck, theImages, RVJigStatus(theStatus), theCliparts);
}

} // namespace

TEST(RVTemplateFilter, NothingAcceptsNoTemplate)
{
    const RVCategorization none({}, {}, {});
    const RVTemplateFilterBackground background(place(FREE), none, false, RVMultiColorConfig::anyMultiColorConfig());
    const RVTemplateFilterContent content(place(FREE), none);
    const RVTemplateFilterFrame frame(place(FREE), none);
    const RVTemplateFilterLayout layout = layouts(none);
    // The list type is spelled out because the four pointers have different types, from which the
    // compiler could not deduce a common one.
    for (const RVTemplateFilterAbstract *filter :
         std::initializer_list<const RVTemplateFilterAbstract *> {&background, &content, &frame, &layout})
        EXPECT_FALSE(filter->accept(nullptr));
}

TEST(RVTemplateFilter, SharedChecks)
{
    const RVTemplateFilterFrame onCover(place(LIMITED, PAGE_TYPE_FULL_COVER), thematic({QStringLiteral("A")}));
    EXPECT_TRUE(onCover.weAreOnAFullCover());
    EXPECT_FALSE(RVTemplateFilterFrame(place(LIMITED), thematic({})).weAreOnAFullCover());
    ASSERT_EQ(onCover.productTypes().size(), 1);
    EXPECT_EQ(onCover.productTypes().first(), LIMITED);
    // Neither an ordinary category such as "A" nor an empty categorization stands for all
    // categories. The special category does, even when it is only in the path.
    EXPECT_FALSE(onCover.acceptTheCategoryAll());
    EXPECT_FALSE(RVTemplateFilterFrame(place(FREE), RVCategorization({}, {}, {})).acceptTheCategoryAll());
    const RVCategorization allInPath({}, RVThematicCategorySet(RVThematicCategory::categoryAll()), {});
    EXPECT_TRUE(RVTemplateFilterFrame(place(FREE), allInPath).acceptTheCategoryAll());

    const auto frame = make(JIG_TYPE_FRAME, {QStringLiteral("a")}, LIMITED);
    EXPECT_TRUE(onCover.checkJigType(frame.get(), JIG_TYPE_FRAME));
    // The type is compared as a whole, not bit by bit: a frame does not match the combination of
    // frame and layout.
    EXPECT_FALSE(onCover.checkJigType(frame.get(), RVJigType(JIG_TYPE_FRAME | JIG_TYPE_LAYOUT)));
    EXPECT_TRUE(onCover.checkConstraints(frame.get()));
    // The frame was made for LIMITED, so a filter placed on FREE refuses it.
    EXPECT_FALSE(RVTemplateFilterFrame(place(FREE), thematic({})).checkConstraints(frame.get()));
}

TEST(RVTemplateFilter, Layouts)
{
    const RVCategorization wedding = thematic({QStringLiteral("Hochzeit")});
    const RVCategorization all = thematic({RVThematicCategory::categoryAll().name()});
    // Each row joins a filter with the template to build for it. The photo count has to match
    // exactly: with 3 asked for, both 2 and 4 are refused, while 4 passes once the check is off.
    // Refusing clip art does not apply to user layouts. The last row satisfies the other terms,
    // but the template is no favourite.
    const struct
    {
        const char *why;
        RVTemplateFilterLayout filter;
        RVJigType type;
        QStringList categories;
        int photos;
        int cliparts;
        bool userLayout;
        bool accepted;
    } rows[] = {
        {"plain", layouts(wedding), JIG_TYPE_LAYOUT, {"Hochzeit"}, 2, 0, false, true},
        {"not a layout", layouts(wedding), JIG_TYPE_CONTENT, {"Hochzeit"}, 2, 0, false, false},
        {"other category", layouts(wedding), JIG_TYPE_LAYOUT, {"Natur"}, 2, 0, false, false},
        {"all categories", layouts(all), JIG_TYPE_LAYOUT, {"Natur"}, 2, 0, false, true},
        {"all categories, no category", layouts(all), JIG_TYPE_LAYOUT, {}, 2, 0, false, true},
        {"photo count right", layouts(wedding, true, 3), JIG_TYPE_LAYOUT, {"Hochzeit"}, 3, 0, false, true},
        {"two photos for three", layouts(wedding, true, 3), JIG_TYPE_LAYOUT, {"Hochzeit"}, 2, 0, false, false},
        {"four photos for three", layouts(wedding, true, 3), JIG_TYPE_LAYOUT, {"Hochzeit"}, 4, 0, false, false},
        {"count unchecked", layouts(wedding, false, 3), JIG_TYPE_LAYOUT, {"Hochzeit"}, 4, 0, false, true},
        {"clip art allowed", layouts(wedding), JIG_TYPE_LAYOUT, {"Hochzeit"}, 1, 1, false, true},
        {"clip art refused", layouts(wedding, false, 1, false), JIG_TYPE_LAYOUT, {"Hochzeit"}, 1, 1, false, false},
        {"clip art of a user layout", layouts(all, false, 1, false), JIG_TYPE_LAYOUT, {}, 1, 1, true, true},
        {"no clip art", layouts(wedding, false, 1, false), JIG_TYPE_LAYOUT, {"Hochzeit"}, 1, 0, false, true},
        {"favourites only",
         layouts(all, false, 1, true, JIG_STATUS_FAVOURITE),
         JIG_TYPE_LAYOUT,
         {},
         1,
         0,
         false,
         false},
    };
    for (const auto &row : rows) {
        // Adds the name of the row to a failure message, since the checks below are the same for
        // each row.
        SCOPED_TRACE(row.why);
        const auto layout = make(row.type, row.categories);
        addAreas(*layout, IMAGEAREA, row.photos);
        addAreas(*layout, CLIPARTAREA, row.cliparts);
        layout->setUserLayout(row.userLayout);
        EXPECT_EQ(row.filter.accept(layout.get()), row.accepted);
    }
}

TEST(RVTemplateFilter, ContentsAndFrames)
{
    const RVTemplateFilterContent content(place(FREE), thematic({QStringLiteral("Hochzeit")}));
    const auto first = make(JIG_TYPE_CONTENT, {QStringLiteral("Hochzeit")});
    const auto second = make(JIG_TYPE_CONTENT, {QStringLiteral("Hochzeit")});
    // Has to come before the two are joined: on its own the second content is accepted, as a later
    // page it no longer is.
    EXPECT_TRUE(content.accept(second.get()));
    first->concatinate(second.get());
    EXPECT_TRUE(content.accept(first.get()));
    EXPECT_FALSE(content.accept(second.get())) << "a later page of a multi-page content";
    EXPECT_FALSE(content.accept(make(JIG_TYPE_CONTENT, {QStringLiteral("Natur")}).get()));
    EXPECT_FALSE(content.accept(make(JIG_TYPE_LAYOUT, {QStringLiteral("Hochzeit")}).get()));

    // Has a path but no thematic category, and therefore sets no limit on the categories of a
    // frame.
    const RVTemplateFilterFrame anyFrame(place(FREE), RVCategorization({}, set({QStringLiteral("Pfad")}), {}));
    const RVTemplateFilterFrame woodFrames(place(FREE), thematic({QStringLiteral("Holz")}));
    // With a category asked for, one match is enough and case does not matter: "holz" next to
    // "Metall" passes for "Holz". A frame without categories is refused then, and the background
    // in the last row fails on its type alone.
    const struct
    {
        QStringList categories;
        RVJigType type;
        bool byAny;
        bool byWood;
    } rows[] = {{{"Holz"}, JIG_TYPE_FRAME, true, true},
                {{"Metall"}, JIG_TYPE_FRAME, true, false},
                {{}, JIG_TYPE_FRAME, true, false},
                {{"holz", "Metall"}, JIG_TYPE_FRAME, true, true},
                {{"Holz"}, JIG_TYPE_BACKGROUND, false, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.categories.join(',').toStdString());
        const auto frame = make(row.type, row.categories);
        // other kinds of category do not matter to frames
        EXPECT_EQ(anyFrame.accept(frame.get()), row.byAny);
        EXPECT_EQ(woodFrames.accept(frame.get()), row.byWood);
    }
}

TEST(RVTemplateFilter, BackgroundVariants)
{
    const RVCategorization none({}, {}, {});
    const auto flat = make(JIG_TYPE_BACKGROUND);
    const auto green = make(JIG_TYPE_BACKGROUND);
    // Gives green a multicolour layer with the variant (120, 1), while flat keeps none. The check
    // after it makes sure the two really differ before the table relies on it.
    green->setLayerDefinitionBackground(RVTemplateBackgroundDefinition(false, 7, RVMultiColorConfig(120, 1)));
    ASSERT_TRUE(green->isMultiColor());
    const RVMultiColorConfig any = RVMultiColorConfig::anyMultiColorConfig();
    // Built by hand to show that -3 as the first value makes a wildcard, whatever the second value
    // is.
    const RVMultiColorConfig wildcardWithFading(-3, 5);
    // A wildcard accepts both backgrounds, whatever the flag says. Otherwise the flag picks the
    // kind: without it, or with an invalid configuration, only flat passes; with it, only a
    // background of exactly that variant. So (120, 2) accepts neither, because green has (120, 1).
    const struct
    {
        const char *why;
        bool want;
        RVMultiColorConfig config;
        bool flatAccepted;
        bool greenAccepted;
    } rows[] = {{"wildcard, multicolour not wanted", false, any, true, true},
                {"wildcard with a fading", true, wildcardWithFading, true, true},
                {"flat wanted", false, RVMultiColorConfig(120, 1), true, false},
                {"that variant wanted", true, RVMultiColorConfig(120, 1), false, true},
                {"another variant wanted", true, RVMultiColorConfig(120, 2), false, false},
                {"no variant wanted", true, RVMultiColorConfig(), true, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.why);
        const RVTemplateFilterBackground filter(place(FREE), none, row.want, row.config);
        EXPECT_EQ(filter.accept(flat.get()), row.flatAccepted);
        EXPECT_EQ(filter.accept(green.get()), row.greenAccepted);
    }
    // The wildcard lets any variant pass, so the two refusals below come from the type and from
    // the product.
    const RVTemplateFilterBackground filter(place(FREE), none, false, any);
    EXPECT_FALSE(filter.accept(make(JIG_TYPE_LAYOUT).get()));
    EXPECT_FALSE(filter.accept(make(JIG_TYPE_BACKGROUND, {}, LIMITED).get())) << "another product";
    EXPECT_EQ(filter.layerDefinitionBackground(green.get()), green->layerDefinitionBackground());
}

// Needs the product descriptions of the fixture, which the registry reads once per process.
TEST(RVTemplateFilter, BackgroundsOfSpecialProducts)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Both are locals of the test, so the files and the redirected resource folder are in place
    // until its last check.
    RVTestTree tree;
    RVResourceOverride override;
    // The size is landscape, which the rows about the cover depend on.
    const char *usable = "<usablesize width=\"2000\" height=\"1500\" orientation=\"landscape\"/>";
    const struct
    {
        const char *file;
        const char *product;
    } files[] = {
        {"limited.xml", "<product name=\"ALB6\" coverBackgroundCategories=\"A\">"},
        {"free.xml", "<product name=\"ALB7\">"},
        {"full.xml", "<product name=\"ALB9\" coverBackgroundCategories=\"A\" fullBackgroundOnEachPage=\"yes\">"}};
    for (const auto &file : files)
        ASSERT_FALSE(tree.write(QStringLiteral("res/products/") + QLatin1String(file.file),
                                QByteArray("<p>") + file.product + usable + "</product></p>")
                         .isEmpty());
    // Must happen before the first use of the registry below. It reads the descriptions once, so a
    // later change of the folder would have no effect.
    ASSERT_TRUE(override.point(tree.path(QStringLiteral("res")), tree.path(QStringLiteral("writable"))));
    const RVProductTypeConfigRegistry *registry = RVProductTypeConfigRegistry::instance();
    // Makes sure the descriptions were found and understood. Otherwise rows that expect a template
    // to pass could succeed for the wrong reason.
    ASSERT_TRUE(registry->limitBackgroundCategories(LIMITED));
    ASSERT_FALSE(registry->limitBackgroundCategories(FREE));
    ASSERT_TRUE(registry->fullBackgroundOnEachPage(FULL_ON_EACH_PAGE));

    const RVCategorization none({}, {}, {});
    // On a limited product a single category outside the limit is enough to refuse: {"A", "B"}
    // fails where {"A"} and an empty list pass. Unlike for frames, case counts, so "a" is not "A".
    // With a full background on each page, the limit holds on the full cover but not on a normal
    // page. A template with fullBackground set is refused on the landscape cover only.
    const struct
    {
        const char *why;
        RVProductType product;
        RVPageTypeEnum page;
        QStringList categories;
        bool fullBackground;
        bool accepted;
    } rows[] = {
        {"limited, outside category", LIMITED, PAGE_TYPE_NORMAL, {"A", "B"}, false, false},
        {"limited, inside", LIMITED, PAGE_TYPE_NORMAL, {"A"}, false, true},
        {"limited, no category", LIMITED, PAGE_TYPE_NORMAL, {}, false, true},
        {"limited compares exactly", LIMITED, PAGE_TYPE_NORMAL, {"a"}, false, false},
        {"not limited", FREE, PAGE_TYPE_NORMAL, {"A", "B"}, false, true},
        {"limited, full background on each page", FULL_ON_EACH_PAGE, PAGE_TYPE_NORMAL, {"A", "B"}, false, true},
        {"limited, full background, full cover", FULL_ON_EACH_PAGE, PAGE_TYPE_FULL_COVER, {"A", "B"}, false, false},
        {"single-sided on a landscape cover", FREE, PAGE_TYPE_FULL_COVER, {}, true, false},
        {"single-sided on a normal page", FREE, PAGE_TYPE_NORMAL, {}, true, true},
        {"not single-sided on the cover", FREE, PAGE_TYPE_FULL_COVER, {}, false, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.why);
        // Built for the product of the row, so the product term passes and cannot be what decides
        // the result.
        const auto background = make(JIG_TYPE_BACKGROUND, row.categories, row.product);
        background->setFullBackgroundOnEachPage(row.fullBackground);
        // No categories and the wildcard configuration: these terms let every row pass and leave
        // the decision to the product rules.
        const RVTemplateFilterBackground filter(place(row.product, row.page), none, false,
                                                RVMultiColorConfig::anyMultiColorConfig());
        EXPECT_EQ(filter.accept(background.get()), row.accepted);
    }
}

// The terms run in order and stop at the first false one: the user status, looked up
// through the template's key, is never asked for a template an earlier term refused.
TEST(RVTemplateFilter, LaterTermsAreNotEvaluated)
{
    const RVCategorization wedding = thematic({QStringLiteral("Hochzeit")});
    // Fails on the product: its type and category would suit the layout filter.
    const auto otherProduct = make(JIG_TYPE_LAYOUT, {QStringLiteral("Hochzeit")}, LIMITED);
    // Right product, type and category, but 2 photos where the layout filter below asks for 3. The
    // content and background filters refuse it for its type.
    const auto twoPhotos = make(JIG_TYPE_LAYOUT, {QStringLiteral("Hochzeit")});
    addAreas(*twoPhotos, IMAGEAREA, 2);
    const auto wrongType = make(JIG_TYPE_FRAME, {QStringLiteral("Hochzeit")});

    const RVTemplateFilterLayout layout = layouts(wedding, true, 3);
    const RVTemplateFilterContent content(place(FREE), wedding);
    const RVTemplateFilterBackground background(place(FREE), wedding, false, RVMultiColorConfig());
    const RVTemplateFilterFrame frame(place(FREE), wedding);
    // The frame filter is not part of this loop, because it would accept wrongType, a frame for
    // FREE in the right category.
    for (RVCountingTemplate *t : {otherProduct.get(), twoPhotos.get(), wrongType.get()}) {
        EXPECT_FALSE(layout.accept(t));
        EXPECT_FALSE(content.accept(t));
        EXPECT_FALSE(background.accept(t));
        // The count also covers the setup: make and addAreas must not have asked for a key either.
        EXPECT_EQ(t->myKeys, 0);
    }
    EXPECT_FALSE(frame.accept(otherProduct.get()));
    EXPECT_EQ(otherProduct->myKeys, 0);

    // and a template that passes them is asked
    const auto threePhotos = make(JIG_TYPE_LAYOUT, {QStringLiteral("Hochzeit")});
    // With 3 photos the earlier terms hold, so the status is looked up at last. This proves that
    // the zeros above come from the order of the terms and not from a counter that never moves.
    addAreas(*threePhotos, IMAGEAREA, 3);
    EXPECT_TRUE(layout.accept(threePhotos.get()));
    // How often the key is asked for is left open; once is enough.
    EXPECT_GT(threePhotos->myKeys, 0);
}
