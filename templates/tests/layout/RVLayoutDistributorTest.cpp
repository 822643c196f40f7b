/*
 * Checks how a distributor selects layouts and fills them with photos. On construction it sorts
 * the registered layouts that suit its strategy into lists by photo count, and one that is not
 * strict then relaxes the flags for small counts left empty. The searches work on these lists: by
 * portrait and landscape photos, by texts and clip art, or for examples; organizeImages places
 * photos into the areas of a given layout. Layouts therefore have to be registered before the
 * distributor is created. findLayout also reorders its list, so the order of calls is part of what
 * is tested.
 */
#include "templates/layout/RVLayoutDistributor.h"

#include "templates/tests/layout/RVLayoutFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <gtest/gtest.h>

using namespace RVLayoutFixtures;

namespace {

const RVPageType NORMAL(PAGE_TYPE_NORMAL);

// Builds a distributor outside the registry, so each test has its own lists and its own rotation.
// Call it after the layouts have been added, since they are read in the constructor.
std::unique_ptr<RVLayoutDistributor> distributor(RVLayoutFlags theFlags = LAYOUT_NONE,
                                                 RVAutoBookLayoutManagerFlags theManager = AUTO_BOOK_NONE,
                                                 const QStringList &theVariants = {})
{
    return std::make_unique<RVLayoutDistributor>(
        product(), RVLayoutStrategy(theFlags, RVThematicCategorySet(theVariants)), theManager, NORMAL);
}

// A null template becomes "-", so a missing result shows as a failed comparison instead of a
// crash.
QStringList names(const QList<const RVTemplate *> &theTemplates)
{
    QStringList result;
    for (const RVTemplate *each : theTemplates)
        result.append(each ? each->name() : QStringLiteral("-"));
    return result;
}

QStringList names(const RVTemplateAnalysisList &theAnalyses)
{
    QStringList result;
    for (const RVTemplateAnalysis *each : theAnalyses)
        result.append(each->getTemplate()->name());
    return result;
}

QString nameOf(const RVTemplate *theTemplate)
{
    return theTemplate ? theTemplate->name() : QStringLiteral("-");
}

} // namespace

TEST(RVLayoutDistributorChecks, TemplateIsGood)
{
    const RVTestTree tree;
    const std::unique_ptr<RVTemplate> marked = readLayout(tree, QStringLiteral("marked"), Shape());
    const std::unique_ptr<RVTemplate> unmarked = readLayout(tree, QStringLiteral("unmarked"), Shape().unmarked());
    const std::unique_ptr<RVTemplate> trip = readLayout(tree, QStringLiteral("trip"), Shape().in({"Reise"}));
    ASSERT_TRUE(marked && unmarked && trip);

    // The values index distributors[] below, so both must keep the same order.
    enum Kind { LOOSE, STRICT, ASSISTANT };
    const auto loose = distributor();
    const auto strict = distributor(LAYOUT_NONE, AUTO_BOOK_STRICT);
    const auto assistant = distributor(LAYOUT_NONE, AUTO_BOOK_ASSISTANT_ONLY);
    const RVLayoutDistributor *distributors[] = {loose.get(), strict.get(), assistant.get()};

    // The flags are written as numbers. As the rows show, 1 asks for tight and 2 for spacious
    // layouts, 8 lets panoramas in, 16 lets texts in, 32, 64 and 128 concern inclined photos, 256
    // widens the limits for 1 and 2, and 512 waives the assistant's mark. So 257 is tight with the
    // wider limit: 0.56 passes, while under plain 1 even 0.65 fails. With 1 and 2 both set,
    // neither limit applies and the general limit of 1.1 remains. For a strict distributor, 8
    // takes panoramas only and 256 changes nothing.
    const struct
    {
        const char *why;
        Kind kind;
        const RVTemplate *layout;
        int flags;
        bool variants;
        bool force;
        double spaciousness;
        bool inclined;
        bool extreme;
        int texts;
        bool good;
    } rows[] = {
        {"waiver lets an unmarked layout in", ASSISTANT, unmarked.get(), 512, false, false, 0.3, false, false, 0, true},
        {"nothing to waive for a marked layout", ASSISTANT, marked.get(), 512, false, false, 0.3, false, false, 0,
         true},
        {"nothing to waive without the assistant check", LOOSE, unmarked.get(), 512, false, false, 0.3, false, false, 0,
         true},
        {"assistant only refuses unmarked", ASSISTANT, unmarked.get(), 0, false, false, 0.3, false, false, 0, false},
        {"assistant only takes marked", ASSISTANT, marked.get(), 0, false, false, 0.3, false, false, 0, true},
        {"unmarked without assistant check", LOOSE, unmarked.get(), 0, false, false, 0.3, false, false, 0, true},
        {"texts refused without 16", LOOSE, marked.get(), 0, false, false, 0.3, false, false, 1, false},
        {"texts with 16", LOOSE, marked.get(), 16, false, false, 0.3, false, false, 2, true},
        {"variant layout whatever its geometry", STRICT, trip.get(), 1, true, false, 1.2, true, true, 0, true},
        {"no variant, not forced", LOOSE, marked.get(), 0, true, false, 0.3, false, false, 0, false},
        {"no variant, forced: geometry passes", LOOSE, marked.get(), 0, true, true, 0.3, false, false, 0, true},
        {"no variant, forced: geometry fails", LOOSE, marked.get(), 0, true, true, 0.3, true, false, 0, false},
        {"spaciousness 1.1 passes", LOOSE, marked.get(), 0, false, false, 1.1, false, false, 0, true},
        {"spaciousness above 1.1 fails", LOOSE, marked.get(), 3, false, false, 1.11, false, false, 0, false},
        {"tight 0.66", LOOSE, marked.get(), 1, false, false, 0.66, false, false, 0, true},
        {"tight 0.65", LOOSE, marked.get(), 1, false, false, 0.65, false, false, 0, false},
        {"tight refuses a spacious layout", LOOSE, marked.get(), 1, false, false, 0.3, false, false, 0, false},
        {"relaxed tight 0.56", LOOSE, marked.get(), 257, false, false, 0.56, false, false, 0, true},
        {"relaxed tight 0.55", LOOSE, marked.get(), 257, false, false, 0.55, false, false, 0, false},
        {"strict tight 0.66", STRICT, marked.get(), 1, false, false, 0.66, false, false, 0, true},
        {"strict tight 0.65", STRICT, marked.get(), 1, false, false, 0.65, false, false, 0, false},
        {"strict ignores the relaxed thresholds", STRICT, marked.get(), 257, false, false, 0.6, false, false, 0, false},
        {"spacious 0.65", LOOSE, marked.get(), 2, false, false, 0.65, false, false, 0, true},
        {"spacious 0.66", LOOSE, marked.get(), 2, false, false, 0.66, false, false, 0, false},
        {"relaxed spacious 0.79", LOOSE, marked.get(), 258, false, false, 0.79, false, false, 0, true},
        {"relaxed spacious 0.8", LOOSE, marked.get(), 258, false, false, 0.8, false, false, 0, false},
        {"strict spacious 0.50", STRICT, marked.get(), 2, false, false, 0.50, false, false, 0, true},
        {"strict spacious 0.51", STRICT, marked.get(), 2, false, false, 0.51, false, false, 0, false},
        {"tight and spacious: no preference", LOOSE, marked.get(), 3, false, false, 0.9, false, false, 0, true},
        {"group 0, inclined", LOOSE, marked.get(), 0, false, false, 0.3, true, false, 0, false},
        {"group 32, inclined", LOOSE, marked.get(), 32, false, false, 0.3, true, false, 0, false},
        {"group 32, upright", LOOSE, marked.get(), 32, false, false, 0.3, false, false, 0, true},
        {"group 64, inclined", LOOSE, marked.get(), 64, false, false, 0.3, true, false, 0, true},
        {"group 64, upright", LOOSE, marked.get(), 64, false, false, 0.3, false, false, 0, false},
        {"group 128, inclined", LOOSE, marked.get(), 128, false, false, 0.3, true, false, 0, true},
        {"group 128, upright", LOOSE, marked.get(), 128, false, false, 0.3, false, false, 0, true},
        {"group 192, inclined", LOOSE, marked.get(), 192, false, false, 0.3, true, false, 0, false},
        {"group 192, upright", LOOSE, marked.get(), 192, false, false, 0.3, false, false, 0, true},
        {"strict group 0, upright", STRICT, marked.get(), 0, false, false, 0.3, false, false, 0, true},
        {"strict group 32, inclined", STRICT, marked.get(), 32, false, false, 0.3, true, false, 0, false},
        {"strict group 64, inclined", STRICT, marked.get(), 64, false, false, 0.3, true, false, 0, true},
        {"strict group 128, upright", STRICT, marked.get(), 128, false, false, 0.3, false, false, 0, false},
        {"strict group 192, inclined", STRICT, marked.get(), 192, false, false, 0.3, true, false, 0, true},
        {"strict group 192, upright", STRICT, marked.get(), 192, false, false, 0.3, false, false, 0, false},
        {"panorama refused", LOOSE, marked.get(), 0, false, false, 0.3, false, true, 0, false},
        {"panorama allowed", LOOSE, marked.get(), 8, false, false, 0.3, false, true, 0, true},
        {"panorama flag takes plain layouts", LOOSE, marked.get(), 8, false, false, 0.3, false, false, 0, true},
        {"strict panorama only", STRICT, marked.get(), 8, false, false, 0.3, false, false, 0, false},
        {"strict panorama", STRICT, marked.get(), 8, false, false, 0.3, false, true, 0, true},
        {"strict no panorama", STRICT, marked.get(), 0, false, false, 0.3, false, true, 0, false},
    };
    for (const auto &row : rows) {
        // The analysis is made up from the row instead of being measured, so one layout can stand
        // for many geometries. The layout itself contributes its name, its mark and its variants.
        const RVTemplateAnalysis analysis(row.layout, row.spaciousness, row.inclined, row.extreme ? 2.0 : 1.0, 1, 1,
                                          row.texts, row.inclined ? 1 : 0, true, 1.0, 0, 0);
        // The strategy to judge by is passed in with each call, and the distributor adds its
        // strict and assistant settings. That is how three distributors can serve all the rows.
        const RVLayoutStrategy strategy(RVLayoutFlags(row.flags),
                                        row.variants ? RVThematicCategorySet(QStringList {QStringLiteral("Reise")})
                                                     : RVThematicCategorySet());
        RVMessageCapture capture;
        EXPECT_EQ(distributors[row.kind]->templateIsGood(&analysis, strategy, row.force), row.good) << row.why;
        // The message is expected once, when 512 really overrides a missing mark: the assistant
        // check is on and the layout is unmarked. In the other two rows with 512 there is nothing
        // to override.
        EXPECT_EQ(capture.count(QStringLiteral("RVLayoutDistributor::checkLayoutLegality is breaking the law for "
                                               "\"%1\"")
                                    .arg(row.layout->name())),
                  (row.flags & 512) && row.kind == ASSISTANT && row.layout == unmarked.get() ? 1 : 0)
            << row.why;
    }
}

TEST(RVLayoutDistributorChecks, RelaxedFlagsInOrder)
{
    // Each call adds the first flag still missing, in the order 512, 8, 256, 1, 2, 128. From 0
    // this gives 512, 520, 776, 777, 779 and 907, which then stays. A flag already set is passed
    // over: 2 | 256 = 258 lacks 512 and becomes 770.
    const struct
    {
        int from;
        int to;
    } rows[] = {{0, 512},       {512, 520},    {520, 776}, {776, 777}, {777, 779},
                {779, 907},     {2, 514},      {16, 528},  {907, 907}, {1 | 512, 1 | 512 | 8},
                {2 | 256, 770}, {64, 64 | 512}};
    for (const auto &row : rows)
        EXPECT_EQ(RVLayoutDistributor::relaxedFlags(RVLayoutFlags(row.from)), row.to) << row.from;
}

/// Counts 1 to 11 left empty are relaxed one flag at a time, each from the strategy's own flags.
TEST(RVLayoutDistributorRepository, RelaxationLevelsPerCount)
{
    RVLayoutSet layouts;
    // Relaxing does not add 16, the flag for texts, so this layout stays out and count 1 is still
    // empty after all five steps.
    layouts.add(QStringLiteral("one with text"), Shape(0, 1).withTexts(1));
    // Two areas over most of the page, side by side on a wide page, else stacked: neither a panorama.
    const bool wide = product().widthByHeight() >= 1;
    RVTemplate *tight =
        layouts.add(QStringLiteral("two, tight"),
                    Shape()
                        .withArea(IMAGEAREA, wide ? QRectF(0, 0, 0.49, 0.85) : QRectF(0, 0, 0.85, 0.49))
                        .withArea(IMAGEAREA, wide ? QRectF(0.5, 0, 0.49, 0.85) : QRectF(0, 0.5, 0.85, 0.49)));
    ASSERT_NE(tight, nullptr);
    layouts.add(QStringLiteral("three"), Shape(1, 2));
    layouts.add(QStringLiteral("four, unmarked"), Shape(2, 2).unmarked());
    layouts.add(QStringLiteral("five, panorama"), Shape(0, 5).withPanorama());
    layouts.add(QStringLiteral("seven, inclined"), Shape(3, 4).withInclined(2));
    layouts.add(QStringLiteral("twelve, panorama"), Shape(0, 12).withPanorama());
    // The two must be too full for a spacious strategy even with the wider limit, where 0.8
    // already fails, yet within the general limit of 1.1. Otherwise count 2 would be filled at
    // another level than the rows below expect.
    ASSERT_GT(tight->analysis()->spaciousness(), 0.8);
    ASSERT_LE(tight->analysis()->spaciousness(), 1.1);
    ASSERT_FALSE(tight->analysis()->isCrazy());
    ASSERT_FALSE(tight->analysis()->hasExtremeFormat());

    // Spacious, for the assistant: the tight two needs 512, 8, 256 and then 1, so that
    // tight and spacious cancel; the inclined seven needs 128 as well, the fifth step.
    RVMessageCapture capture;
    // The relaxing happens inside the constructor, so the capture must already be running here.
    const auto spacious = distributor(LAYOUT_SPACIOUS, AUTO_BOOK_ASSISTANT_ONLY);
    // The one real waiver: every relaxation step adds 512, but only the unmarked four needed it.
    EXPECT_EQ(capture.count(QStringLiteral("breaking the law")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("breaking the law for \"four, unmarked\"")), 1);
    // Starting from 2 the flags go 514, 522, 778, 779, 907. Count 2 stops at 779, where tight and
    // spacious are both set, count 4 at 514, and count 5 at 522, which allows panoramas. Count 7
    // needs the 128 in 907. Level 5 without layouts means that no step helped, while 12 has level
    // 0 because counts above 11 are not relaxed.
    const struct
    {
        int count;
        int level;
        QStringList layouts;
    } rows[] = {
        {1, 5, {}},
        {2, 4, {"two, tight"}},
        {3, 0, {"three"}},
        {4, 1, {"four, unmarked"}},
        {5, 2, {"five, panorama"}},
        {6, 5, {}},
        {7, 5, {"seven, inclined"}},
        {11, 5, {}},
        {12, 0, {}},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(spacious->problematicImageCountLevel(row.count), row.level) << row.count;
        EXPECT_EQ(names(spacious->templates(row.count)), row.layouts) << row.count;
    }

    // Strict distributors relax nothing.
    const auto strict = distributor(LAYOUT_SPACIOUS, AUTO_BOOK_STRICT);
    for (int count = 1; count <= 12; ++count)
        EXPECT_EQ(strict->problematicImageCountLevel(count), 0) << count;
    EXPECT_TRUE(strict->templates(5).isEmpty());
    // Four, not five: without the assistant check the unmarked four is accepted at once, but the
    // panorama of five stays out.
    EXPECT_EQ(strict->maxCountImagesPerLayout(), 4u);

    // Without variants the geometry decides before any relaxation: flags 0 keep neither
    // texts nor panoramas nor inclined photos.
    const auto plain = distributor();
    // Gives 11 although the lists for 6 to 11 are empty; maxCountImagesPerLayout below gives the
    // largest count that has a layout.
    EXPECT_EQ(plain->maximumImagesOnAnyTemplate(), 11u);
    // The five steps from flags 0 end at 779 without 128: the inclined seven stays out.
    EXPECT_EQ(plain->maxCountImagesPerLayout(), 5u);
    EXPECT_EQ(names(plain->templates(3)), QStringList {"three"});
    EXPECT_EQ(plain->problematicImageCountLevel(3), 0);
    EXPECT_EQ(plain->problematicImageCountLevel(5), 2);
    // Without a wish for spacious layouts the tight two passes right away; the spacious
    // distributor needed four steps for it.
    EXPECT_EQ(plain->problematicImageCountLevel(2), 0);
    EXPECT_EQ(plain->problematicImageCountLevel(7), 5);
    // Level 5 tells how many steps were taken, not that they succeeded: the list can still be
    // empty.
    EXPECT_TRUE(plain->templates(7).isEmpty());
    EXPECT_TRUE(plain->templates(1).isEmpty());
    EXPECT_TRUE(plain->templates(12).isEmpty());
}

/// A layout of a variant enters whatever its geometry; one of no variant only by relaxation, by its geometry.
TEST(RVLayoutDistributorRepository, Variants)
{
    RVLayoutSet layouts;
    layouts.add(QStringLiteral("trip, inclined"), Shape(1, 1).withInclined(1).in({"Reise"}));
    layouts.add(QStringLiteral("plain two"), Shape(1, 1));
    layouts.add(QStringLiteral("plain three"), Shape(1, 2));
    layouts.add(QStringLiteral("inclined three"), Shape(1, 2).withInclined(1));
    const auto trips = distributor(LAYOUT_NONE, AUTO_BOOK_NONE, {"Reise"});
    // The layout of the variant fills count 2, so nothing is relaxed there and plain two stays
    // out.
    EXPECT_EQ(names(trips->templates(2)), QStringList {"trip, inclined"});
    EXPECT_EQ(trips->problematicImageCountLevel(2), 0);
    // Count 3 has no layout of the variant, so the first step of relaxing admits layouts without
    // one, judged by geometry. That step does not allow inclined photos, and plain three already
    // fills the count.
    EXPECT_EQ(names(trips->templates(3)), QStringList {"plain three"});
    EXPECT_EQ(trips->problematicImageCountLevel(3), 1);
}

TEST(RVLayoutDistributorFind, RotatesAmongEquals)
{
    RVLayoutSet layouts;
    layouts.add(QStringLiteral("one portrait"), Shape(1, 2));
    layouts.add(QStringLiteral("two portrait"), Shape(2, 1));
    layouts.add(QStringLiteral("three portrait"), Shape(3, 0));
    layouts.add(QStringLiteral("two portrait again"), Shape(2, 1));
    const auto layout = distributor();
    // findLayout moves its choice to the end of the list. After the first call two portrait stands
    // last, so the second call meets two portrait again first; the third call returns to two
    // portrait.
    EXPECT_EQ(nameOf(layout->findLayout(2, 1, false)), QStringLiteral("two portrait"));
    EXPECT_EQ(nameOf(layout->findLayout(2, 1, false)), QStringLiteral("two portrait again"));
    EXPECT_EQ(nameOf(layout->findLayout(2, 1, false)), QStringLiteral("two portrait"));
    // No layout has zero portrait areas, so the nearest one, with a single portrait area, is taken
    // and also goes to the end.
    EXPECT_EQ(nameOf(layout->findLayout(0, 3, false)), QStringLiteral("one portrait"));
    EXPECT_EQ(names(layout->templates(3)).last(), QStringLiteral("one portrait"));

    // A square photo counts as landscape: two portraits and a square want two portrait areas.
    const RVFotoList fotos(QList<RVFoto> {portraitFoto(QStringLiteral("p1")), portraitFoto(QStringLiteral("p2")),
                                          fakeFoto(QStringLiteral("square"), QSize(40, 40))});
    EXPECT_EQ(RVLayoutDistributor::countPortraitAndLandscape(fotos), std::make_pair(2, 1));
    EXPECT_EQ(nameOf(layout->findLayout(fotos, false)), QStringLiteral("two portrait again"));
}

TEST(RVLayoutDistributorFind, NearestCount)
{
    RVLayoutSet layouts;
    layouts.add(QStringLiteral("2: 1 portrait"), Shape(1, 1));
    layouts.add(QStringLiteral("4: 0 portrait"), Shape(0, 4));
    layouts.add(QStringLiteral("4: 2 portrait"), Shape(2, 2));
    layouts.add(QStringLiteral("4: 4 portrait"), Shape(4, 0));
    // Only counts 2 and 4 are filled: a strict distributor relaxes nothing.
    const auto layout = distributor(LAYOUT_NONE, AUTO_BOOK_STRICT);
    const struct
    {
        int portrait;
        int landscape;
        unsigned int count;
        const char *layout;
    } rows[] = {
        {1, 2, 4, "4: 2 portrait"}, // the larger count on a tie; 4 - 2 landscape portrait areas wanted
        {3, 0, 4, "4: 4 portrait"}, // 4 - 0
        {0, 5, 4, "4: 0 portrait"}, // 4 - 5 clamped to 0
        {1, 0, 2, "2: 1 portrait"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(layout->findNonEmptyTemplateListWithAboutThisAmountOfFotoAreas(row.portrait + row.landscape),
                  row.count)
            << row.layout;
    }
    EXPECT_EQ(nameOf(layout->findLayout(1, 2, false)), QStringLiteral("4: 2 portrait"));
    EXPECT_EQ(nameOf(layout->findLayout(3, 0, false)), QStringLiteral("4: 4 portrait"));
    EXPECT_EQ(nameOf(layout->findLayout(0, 5, false)), QStringLiteral("4: 0 portrait"));
    EXPECT_EQ(nameOf(layout->findLayout(1, 0, false)), QStringLiteral("2: 1 portrait"));
    // Far beyond the filled counts the search gives 0, meaning no list, and not the nearest count
    // 4.
    EXPECT_EQ(layout->findNonEmptyTemplateListWithAboutThisAmountOfFotoAreas(1200), 0u);

    // A distributor for an empty product context finds no layouts, although some are registered;
    // the searches answer with null and 0.
    const auto empty =
        std::make_unique<RVLayoutDistributor>(RVProductContext(), RVLayoutStrategy(), AUTO_BOOK_STRICT, NORMAL);
    EXPECT_EQ(empty->findLayout(1, 1, true), nullptr);
    EXPECT_EQ(empty->findNonEmptyTemplateListWithAboutThisAmountOfFotoAreas(2), 0u);
}

// Two candidates equally far from the wanted portrait count: the one with more portrait
// areas wins, before or after the other in the list, and again on every later call.
TEST(RVLayoutDistributorFind, TieGoesToMorePortraitAreas)
{
    RVLayoutSet layouts;
    layouts.add(QStringLiteral("4: 1 portrait"), Shape(1, 3));
    layouts.add(QStringLiteral("4: 3 portrait"), Shape(3, 1));
    layouts.add(QStringLiteral("5: 4 portrait"), Shape(4, 1));
    layouts.add(QStringLiteral("5: 2 portrait"), Shape(2, 3));
    const auto layout = distributor(LAYOUT_NONE, AUTO_BOOK_STRICT);
    const struct
    {
        int portrait;
        int landscape;
        const char *layout;
    } rows[] = {
        {2, 2, "4: 3 portrait"}, // 1 and 3 are one away from 2; the later one has more
        {3, 2, "5: 4 portrait"}, // 4 and 2 are one away from 3; the earlier one has more
        {1, 2, "4: 3 portrait"}, // three photos go to the four areas: 4 - 2 landscape = 2 wanted
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.layout);
        // Each call moves the chosen layout to the end of the list, so repeating the question
        // shows that the tie does not depend on the position.
        for (int call = 0; call < 3; ++call)
            EXPECT_EQ(nameOf(layout->findLayout(row.portrait, row.landscape, false)), QLatin1String(row.layout))
                << call;
    }
}

TEST(RVLayoutDistributorFind, ClipartPreferredWhenAllowed)
{
    RVLayoutSet layouts;
    layouts.add(QStringLiteral("plain"), Shape(1, 1));
    layouts.add(QStringLiteral("clip art"), Shape(1, 1).withCliparts(1));
    layouts.add(QStringLiteral("plain three"), Shape(1, 2));
    const auto layout = distributor(LAYOUT_NONE, AUTO_BOOK_STRICT);
    // With clip art allowed, the layout that has it beats one that fits equally well; when not
    // allowed it is passed over. For three photos no layout has clip art, and the plain one is
    // still found.
    EXPECT_EQ(nameOf(layout->findLayout(1, 1, true)), QStringLiteral("clip art"));
    EXPECT_EQ(nameOf(layout->findLayout(1, 1, false)), QStringLiteral("plain"));
    EXPECT_EQ(nameOf(layout->findLayout(1, 2, true)), QStringLiteral("plain three"));
}

TEST(RVLayoutDistributorFind, LayoutsByScore)
{
    RVLayoutSet layouts;
    layouts.add(QStringLiteral("no text"), Shape(1, 1));
    layouts.add(QStringLiteral("text, 2 portrait"), Shape(2, 0).withTexts(1));
    layouts.add(QStringLiteral("two texts"), Shape(1, 1).withTexts(2));
    layouts.add(QStringLiteral("text, 1 portrait"), Shape(1, 1).withTexts(1));
    layouts.add(QStringLiteral("text, clip art"), Shape(1, 1).withTexts(1).withCliparts(1));
    layouts.add(QStringLiteral("text, 1 portrait again"), Shape(1, 1).withTexts(1));
    const auto layout = distributor(LAYOUT_TEXTS, AUTO_BOOK_STRICT);
    // The text count weighs more than the portrait count: with more texts allowed, two texts comes
    // last although its one portrait area fits, behind a layout with two portrait areas. Equal
    // scores keep the order of registration, as the row with clip art shows. When more is false
    // the text count has to match exactly, so 0 leaves out the layouts with texts.
    const struct
    {
        int texts;
        bool more;
        bool clipart;
        QStringList expected;
    } rows[] = {
        {1, false, false, {"text, 1 portrait", "text, 1 portrait again", "text, 2 portrait"}},
        {1, false, true, {"text, 1 portrait", "text, clip art", "text, 1 portrait again", "text, 2 portrait"}},
        {1, true, false, {"text, 1 portrait", "text, 1 portrait again", "text, 2 portrait", "two texts"}},
        {0, false, false, {"no text"}},
        {3, true, true, {}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(names(layout->findLayouts(1, 1, row.texts, row.more, row.clipart)), row.expected) << row.texts;
    // Unlike findLayout, findLayouts does not move to a neighbouring count: there is no layout for
    // three photos, so the list is empty.
    EXPECT_TRUE(layout->findLayouts(1, 2, 0, true, true).isEmpty());
}

TEST(RVLayoutDistributorOrganize, BestRatedInTheLargestArea)
{
    // The sizes are scaled by the page's width / height so that the areas keep their shape on
    // other page formats: 0.2 by 0.15 * factor is 4:3 landscape in units of the page width, and
    // 0.3 / factor by 0.4 is 3:4 portrait in units of the page height.
    const double factor = product().widthByHeight();
    // In file order: a small landscape, a large landscape, a medium portrait area and a text.
    const RVTestTree tree;
    const std::unique_ptr<RVTemplate> read = readLayout(tree, QStringLiteral("three"),
                                                        Shape()
                                                            .withArea(IMAGEAREA, QRectF(0, 0, 0.2, 0.15 * factor))
                                                            .withArea(IMAGEAREA, QRectF(0.3, 0, 0.6, 0.45 * factor))
                                                            .withArea(IMAGEAREA, QRectF(0, 0.5, 0.3 / factor, 0.4))
                                                            .withArea(TEXTAREA, QRectF(0, 0.9, 0.9, 0.9)));
    ASSERT_NE(read, nullptr);
    const RVTemplate &layout = *read;

    const RVFoto low = landscapeFoto(QStringLiteral("low"), 0);
    const RVFoto best = landscapeFoto(QStringLiteral("best"), 5);
    const RVFoto upright = portraitFoto(QStringLiteral("upright"), 1);
    const RVFoto middle = landscapeFoto(QStringLiteral("middle"), 3);
    const auto distributes = distributor();
    // The expected list follows the order of the areas in the layout, not that of the photos. In
    // the first row low goes to the small landscape area, best to the large one and upright to the
    // portrait area. Areas without a photo leave no gap, so one photo gives a list of one.
    const struct
    {
        const char *why;
        QList<RVFoto> fotos;
        QList<RVFoto> expected;
    } rows[] = {
        {"one photo per area", {upright, best, low}, {low, best, upright}},
        {"more photos than areas: the lowest rated fill the small areas",
         {best, middle, low, upright},
         {low, middle, upright}},
        {"fewer photos than areas", {best}, {best}},
        {"a photo given twice is placed once", {best, best}, {best}},
        {"no photos", {}, {}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(distributes->organizeImages(row.fotos, &layout), row.expected) << row.why;
    // Without a layout the photos come back unchanged, in the order given.
    const QList<RVFoto> unplaced {best, low};
    EXPECT_EQ(distributes->organizeImages(unplaced, nullptr), unplaced);
}

TEST(RVLayoutDistributorExamples, DemoTemplates)
{
    RVLayoutSet layouts;
    layouts.add(QStringLiteral("six, text"), Shape(0, 6).withTexts(1));
    layouts.add(QStringLiteral("six"), Shape(0, 6));
    layouts.add(QStringLiteral("six, inclined"), Shape(0, 6).withInclined(2));
    layouts.add(QStringLiteral("six, inclined again"), Shape(0, 6).withInclined(3));
    layouts.add(QStringLiteral("three, one portrait"), Shape(1, 2).in({"Natur"}));
    layouts.add(QStringLiteral("three, trip"), Shape(1, 2).in({"Reise"}));
    // Both flags are needed so that the layouts with a text and with inclined photos get into the
    // lists and findDemoTemplate has to choose among them.
    const auto layout = distributor(RVLayoutFlags(LAYOUT_TEXTS | LAYOUT_ALSO_INCLINED));
    EXPECT_EQ(layout->findDemoTemplate(1, false), nullptr);
    EXPECT_EQ(layout->findDemoTemplate(2, true), nullptr);
    // Without inclination the layout with a text is passed over, though it was registered first.
    // With inclination the first inclined layout is taken.
    EXPECT_EQ(nameOf(layout->findDemoTemplate(6, false)), QStringLiteral("six"));
    EXPECT_EQ(nameOf(layout->findDemoTemplate(6, true)), QStringLiteral("six, inclined"));
    // Three photos try only i = 0: no portrait photo, the nearest layout taken.
    EXPECT_EQ(nameOf(layout->findDemoTemplate(3, false)), QStringLiteral("three, one portrait"));

    const RVThematicCategorySet trip(QStringList {QStringLiteral("Reise")});
    // This overload takes a variant set in place of the switch and wants a layout of that variant.
    // For six photos layouts exist, but none of Reise, so the answer is null.
    EXPECT_EQ(nameOf(layout->findDemoTemplate(3, trip)), QStringLiteral("three, trip"));
    EXPECT_EQ(layout->findDemoTemplate(6, trip), nullptr);
    EXPECT_EQ(nameOf(layout->findExampleTemplate(3)), QStringLiteral("three, one portrait"));
    EXPECT_EQ(layout->findExampleTemplate(4), nullptr);
}

TEST(RVLayoutDistributorExamples, ExampleTemplateWalksTheCounts)
{
    RVLayoutSet layouts;
    layouts.add(QStringLiteral("two portrait"), Shape(2, 0));
    layouts.add(QStringLiteral("two landscape"), Shape(0, 2));
    layouts.add(QStringLiteral("two with text"), Shape(0, 2).withTexts(1));
    layouts.add(QStringLiteral("two with clip art"), Shape(1, 1).withCliparts(1));
    layouts.add(QStringLiteral("three"), Shape(1, 2));
    layouts.add(QStringLiteral("one"), Shape(1, 0));
    const auto layout = distributor(LAYOUT_TEXTS, AUTO_BOOK_STRICT);
    // The index runs on through the counts. Starting at 2 without clip art, count 2 offers two
    // layouts, count 3 one and count 1 one, so indexes 0 to 3 make a full round and 4 starts over.
    // The layout with a text is accepted by LAYOUT_TEXTS but does not appear as an example. A
    // count of 0 or a negative index gives null.
    const struct
    {
        unsigned int count;
        int index;
        bool clipart;
        const char *expected;
    } rows[] = {
        {2, 0, false, "two landscape"}, // more landscape areas first
        {2, 1, false, "two portrait"},
        {2, 2, false, "three"},
        {2, 3, false, "one"}, // past the limit of 3 back to 1
        {2, 4, false, "two landscape"},
        {2, 0, true, "two with clip art"},
        {1, 1, false, "two landscape"},
        {0, 0, false, "-"},
        {2, -1, false, "-"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(nameOf(layout->exampleTemplate(row.count, row.index, row.clipart)), QLatin1String(row.expected))
            << row.count << " " << row.index;

    RVMessageCapture capture;
    // Each full round uses up 2 + 1 + 1 = 4 indexes. After 33 rounds and the counts 2 and 3, 1000
    // - 132 - 2 - 1 = 865 is left with count 1 next, which are the two numbers in the message.
    EXPECT_EQ(layout->exampleTemplate(2, 1000, false), nullptr);
    // 101 passes through the counts 2, 3, 1 of two, one and one layouts: 33 rounds, then 2 and 3.
    EXPECT_EQ(capture.count(QStringLiteral("RVLayoutDistributor::exampleTemplate giving up 1 865 false")), 1);
    // One layout with clip art: index 1 finds it on the second round through the counts.
    EXPECT_EQ(nameOf(layout->exampleTemplate(3, 1, true)), QStringLiteral("two with clip art"));
}

// Needs a quadratic product's description, which the registry reads once per process.
TEST(RVLayoutDistributorExamples, QuadraticProductShowsFourForThree)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVTestTree tree;
    RVResourceOverride override;
    ASSERT_FALSE(tree.write(QStringLiteral("res/products/square.xml"),
                            "<p><product name=\"ALB7\"><usablesize width=\"1000\" height=\"1000\" "
                            "orientation=\"quadratic\"/></product></p>")
                     .isEmpty());
    // The override must come before the first call of product(), because the descriptions are read
    // once; the next line checks that the quadratic one is in use.
    ASSERT_TRUE(override.point(tree.path(QStringLiteral("res")), tree.path(QStringLiteral("writable"))));
    ASSERT_TRUE(product().orientation().isQuadratic());
    RVLayoutSet layouts;
    layouts.add(QStringLiteral("three"), Shape(1, 2));
    layouts.add(QStringLiteral("four"), Shape(2, 2));
    const auto layout = distributor(LAYOUT_NONE, AUTO_BOOK_STRICT);
    // On a quadratic product three photos are shown with a layout for four, even though one for
    // three exists; four stays four.
    EXPECT_EQ(nameOf(layout->findExampleTemplate(3)), QStringLiteral("four"));
    EXPECT_EQ(nameOf(layout->findExampleTemplate(4)), QStringLiteral("four"));
}
