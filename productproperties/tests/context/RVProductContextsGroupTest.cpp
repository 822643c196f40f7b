/*
 * Pins how a group of product types, themes and an indirect description matches another group,
 * falls back to defaults and is written as XML. The tests build most groups through group(), which
 * looks theme ids up in RVThemeFactory, so they depend on the themes that the test fixture
 * provides. Written output is checked in two ways: texts() compares elements as sets, and
 * written() gives the full string where order matters. The last suite swaps in a theme file
 * without the id "normal" to check what then counts as the default theme.
 */
#include "productproperties/context/RVProductContextsGroup.h"

#include "productproperties/tests/themes/RVThemeFixture.h"
#include "productproperties/themes/RVThemeFactory.h"
#include "testsupport/RVHashSeedDeterminism.h"
#include "testsupport/RVTestChild.h"

#include <QDomDocument>
#include <QSet>

#include <gtest/gtest.h>

namespace {

RVProductType type(const char *theCode)
{
    return RVProductType(QLatin1String(theCode));
}

// Theme ids are resolved by the factory at the moment of the call, so the fixture's themes have to
// be in place before. The constructor used here takes types and themes alone, which is why the
// indirect description is set afterwards.
RVProductContextsGroup group(const QList<const char *> &theTypes, const QList<const char *> &theThemes,
                             const RVIndirectProductDescription &theIndirect = RVIndirectProductDescription())
{
    RVProductTypeList types;
    for (const char *code : theTypes)
        types.append(type(code));
    RVThemeList themes;
    for (const char *id : theThemes)
        themes.append(RVThemeFactory::instance()->findTheme(QLatin1String(id)));
    RVProductContextsGroup result(types, themes);
    result.setIndirectProductDescription(theIndirect);
    return result;
}

// Returns a set, so neither the order nor a repeated element shows in a comparison; the golden
// fragment test covers those.
QSet<QString> texts(const QDomElement &theParent, const QString &theTag)
{
    QSet<QString> result;
    for (QDomElement child = theParent.firstChildElement(theTag); !child.isNull();
         child = child.nextSiblingElement(theTag))
        result.insert(child.text());
    return result;
}

// An indent of -1 makes QDomDocument add no line breaks or indentation between elements, so the
// result can be compared with a one-line string.
QString written(const RVProductContextsGroup &theGroup)
{
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("constraints"));
    document.appendChild(parent);
    theGroup.toXml(parent);
    return document.toString(-1);
}

class RVProductContextsGroupTest : public RVThemeFixtureTest
{
};

// Every pair is tried both ways round, so matches() has to be symmetric.
TEST_F(RVProductContextsGroupTest, MatchingTruthTable)
{
    const RVIndirectProductDescription portraitBook(RVOrientation(ORIENTATION_PORTRAIT), TEMPLATE_TARGET_FOTOBOOK);
    const RVIndirectProductDescription landscapeBook(RVOrientation(ORIENTATION_LANDSCAPE), TEMPLATE_TARGET_FOTOBOOK);
    struct Case
    {
        const char *what;
        RVProductContextsGroup a;
        RVProductContextsGroup b;
        bool matches;
    };
    // Two non-empty type lists need a common type, and once they have one, portrait against
    // landscape no longer matters. When a type list is empty, the indirect descriptions decide
    // instead. Themes are a further condition: an empty theme list matches any other, but two
    // filled ones must share an id, so "normal" against "design" fails although both groups hold
    // ALB6.
    const QList<Case> cases = {
        {"no types, matching indirect", group({}, {}, portraitBook), group({}, {}, portraitBook), true},
        {"no types, other indirect", group({}, {}, portraitBook), group({}, {}, landscapeBook), false},
        {"X against only Y", group({"ALB6"}, {}, portraitBook), group({"ALB7"}, {}, portraitBook), false},
        {"X against none, matching indirect", group({"ALB6"}, {}, portraitBook), group({}, {}, portraitBook), true},
        {"X against none, other indirect", group({"ALB6"}, {}, portraitBook), group({}, {}, landscapeBook), false},
        {"shared type whatever the indirect", group({"ALB6", "ALB7"}, {}, portraitBook),
         group({"ALB7"}, {}, landscapeBook), true},
        {"disjoint themes", group({"ALB6"}, {"normal"}), group({"ALB6"}, {"design"}), false},
        {"no themes match any", group({"ALB6"}, {}), group({"ALB6"}, {"design"}), true},
        {"shared theme", group({"ALB6"}, {"normal", "design"}), group({"ALB6"}, {"design"}), true},
    };
    for (const Case &test : cases) {
        EXPECT_EQ(test.a.matches(test.b), test.matches) << test.what;
        EXPECT_EQ(test.b.matches(test.a), test.matches) << test.what;
    }
}

// An empty group puts no limit on the type or the theme name, yet the context still has to carry a
// theme: ALB6 with "nothing" is taken, ALB6 alone is refused. In the named group both the type and
// the theme have to fit.
TEST_F(RVProductContextsGroupTest, ContainsContextSkipsAnInvalidTheme)
{
    const RVProductContextsGroup empty;
    EXPECT_TRUE(empty.containsContext(RVProductContext(type("ALB6"), QStringLiteral("nothing"))));
    EXPECT_FALSE(empty.containsContext(RVProductContext(type("ALB6"))));
    const RVProductContextsGroup named = group({"ALB6"}, {"design"});
    EXPECT_TRUE(named.containsContext(RVProductContext(type("ALB6"), QStringLiteral("design"))));
    EXPECT_FALSE(named.containsContext(RVProductContext(type("ALB7"), QStringLiteral("design"))));
    EXPECT_FALSE(named.containsContext(RVProductContext(type("ALB6"))));
}

TEST_F(RVProductContextsGroupTest, DefaultRatios)
{
    // The portrait ratio is the literal 0.666666, not 2.0 / 3.0: EXPECT_DOUBLE_EQ allows four
    // units in the last place, so the exact fraction would fail. Both orientations together give
    // 1.0, the same as none.
    const struct
    {
        RVOrientationEnum orientation;
        double ratio;
    } cases[] = {{ORIENTATION_PORTRAIT, 0.666666},
                 {ORIENTATION_LANDSCAPE, 1.5},
                 {RVOrientationEnum(ORIENTATION_PORTRAIT | ORIENTATION_LANDSCAPE), 1.0},
                 {ORIENTATION_NONE, 1.0}};
    for (const auto &test : cases)
        EXPECT_DOUBLE_EQ(RVIndirectProductDescription(RVOrientation(test.orientation), TEMPLATE_TARGET_UNKNOWN)
                             .defaultWidthHeightRatio(),
                         test.ratio)
            << test.orientation;
    // A valid default context gives its own ratio.
    EXPECT_NEAR(RVProductContextsGroup(RVProductContext(type("ALB7"))).defaultWidthHeightRatio(), 1000.0 / 1400.0,
                1e-9);
    // With no types there is no product to take a size from, so the landscape orientation supplies
    // 1.5. ALB7 above gives about 0.714 instead of the general portrait value 0.666666.
    EXPECT_DOUBLE_EQ(
        group({}, {}, RVIndirectProductDescription(RVOrientation(ORIENTATION_LANDSCAPE), TEMPLATE_TARGET_GIFT))
            .defaultWidthHeightRatio(),
        1.5);
}

TEST_F(RVProductContextsGroupTest, TwoOrientationsSplitAndMatchAPortraitBook)
{
    // The value 3 covers portrait and landscape; the golden fragment below writes it as
    // PORTRAIT,LANDSCAPE. orientations() takes it apart into two values, and sharing portrait is
    // enough to match the book ALB7.
    const RVIndirectProductDescription both(RVOrientation(RVOrientationEnum(3)), TEMPLATE_TARGET_FOTOBOOK);
    EXPECT_EQ(both.orientations(RVOrientation(RVOrientationEnum(3))).size(), 2);
    EXPECT_TRUE(both.matches(RVIndirectProductDescription(RVProductContext(type("ALB7")))));
    // For a default-built context the unknown target is expected as an explicit member, not as an
    // empty set.
    EXPECT_EQ(RVIndirectProductDescription(RVProductContext()).templateTypes(),
              RVEmptyMeansAllSet<RVTemplateTarget>({TEMPLATE_TARGET_UNKNOWN}));
}

TEST_F(RVProductContextsGroupTest, WrittenGroupReadsBackAsTheSameSets)
{
    // No indirect description is set by hand here, so the PORTRAIT and FOTOBOOK expected below
    // have to come from the context's product.
    const RVProductContextsGroup portrait(RVProductContext(type("ALB7"), QStringLiteral("design")));
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("c"));
    portrait.toXml(parent);
    EXPECT_EQ(texts(parent, QStringLiteral("product")), QSet<QString>({"ALB7"}));
    EXPECT_EQ(texts(parent, QStringLiteral("theme")), QSet<QString>({"design"}));
    EXPECT_EQ(texts(parent, QStringLiteral("orientation")), QSet<QString>({"PORTRAIT"}));
    EXPECT_EQ(texts(parent, QStringLiteral("type")), QSet<QString>({"FOTOBOOK"}));

    // What a template reader makes of it.
    for (const char *target : {"GIFT", "FRAME"}) {
        RVProductContextsGroup read(RVProductTypeList(QStringList {"ALB7", "ALB6"}),
                                    RVThemeList(QStringLiteral("normal,design")));
        read.setIndirectProductDescription(RVIndirectProductDescription(
            RVOrientation(QStringLiteral("LANDSCAPE,PORTRAIT")),
            EnumHelper::decodeTemplateTarget(QStringLiteral("fotobook,") + QLatin1String(target))));
        QDomElement again = document.createElement(QStringLiteral("c"));
        read.toXml(again);
        EXPECT_EQ(texts(again, QStringLiteral("product")), QSet<QString>({"ALB6", "ALB7"}));
        EXPECT_EQ(texts(again, QStringLiteral("theme")), QSet<QString>({"normal", "design"}));
        // Orientations share one element holding a comma-separated list, unlike products, themes
        // and types, which get an element each. Splitting the text into a set keeps this check
        // independent of the order of the keys.
        const QStringList keys = again.firstChildElement(QStringLiteral("orientation")).text().split(',');
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), QSet<QString>({"PORTRAIT", "LANDSCAPE"}));
        const QSet<QString> types = texts(again, QStringLiteral("type"));
        EXPECT_TRUE(types == QSet<QString>({"FOTOBOOK", "GIFT"}) || types == QSet<QString>({"FOTOBOOK", "FRAME"}))
            << target;
    }
}

TEST_F(RVProductContextsGroupTest, GoldenFragmentInTheFixedOrder)
{
    RVProductContextsGroup read =
        group({"CAL7", "ALB6"}, {"normal", "limited", "design"},
              RVIndirectProductDescription(RVOrientation(RVOrientationEnum(3)),
                                           RVTemplateTarget(TEMPLATE_TARGET_GIFT | TEMPLATE_TARGET_FOTOBOOK)));
    // The input gives CAL7 before ALB6 and "normal" before "design"; the output has products and
    // themes sorted by name, PORTRAIT before LANDSCAPE and FOTOBOOK before GIFT. A change to the
    // writer's order breaks this string.
    const QString golden = QStringLiteral(
        "<constraints><product>ALB6</product><product>CAL7</product><theme>design</theme><theme>limited</theme>"
        "<theme>normal</theme><orientation>PORTRAIT,LANDSCAPE</orientation><type>FOTOBOOK</type><type>GIFT</type>"
        "</constraints>");
    EXPECT_EQ(written(read).trimmed(), golden);
    // Qt can seed its hashes differently in each process, so output that followed the iteration
    // order of a QSet or QHash could change from run to run. The group is built inside the lambda,
    // so its containers are filled anew on each call.
    RVHashSeedDeterminism::expectSameUnderEveryHashSeed([] {
        return written(
            group({"CAL7", "ALB6", "ALB7"}, {"normal", "limited", "design", "albfreetheme"},
                  RVIndirectProductDescription(RVOrientation(RVOrientationEnum(7)),
                                               RVTemplateTarget(TEMPLATE_TARGET_GIFT | TEMPLATE_TARGET_CALENDAR))));
    });
    // An empty description writes nothing, every orientation no orientation element.
    EXPECT_EQ(written(RVProductContextsGroup()).trimmed(), QStringLiteral("<constraints/>"));
    EXPECT_EQ(
        written(group({}, {}, RVIndirectProductDescription(RVOrientation(ORIENTATION_ANY), TEMPLATE_TARGET_UNKNOWN))),
        written(RVProductContextsGroup()));
}

TEST_F(RVProductContextsGroupTest, ThemeNameInThePreferredOrder)
{
    EXPECT_TRUE(RVProductContextsGroup().themeName().isEmpty());
    // The list starts with "limited" and the alphabet would pick "albfreetheme", so the answer
    // "design" follows neither order.
    EXPECT_EQ(group({}, {"limited", "design", "albfreetheme"}).themeName(), QStringLiteral("design"));
    EXPECT_EQ(group({"ALB6"}, {"design"}).defaultContext(), RVProductContext(type("ALB6"), QStringLiteral("design")));
    // A type without a theme is not enough for a default context; the result is void, not ALB6
    // with some theme picked for it.
    EXPECT_TRUE(group({"ALB6"}, {}).defaultContext().isVoidContext());
}

TEST_F(RVProductContextsGroupTest, DefaultThemeExpandsToTheNormalThemes)
{
    // Holding the default theme "normal" is what triggers the expansion, which brings in
    // "albfreetheme" but not "design". The group below that holds just "design" has to come back
    // unchanged under the same flags.
    RVProductContextsGroup withDefault = group({}, {"normal"});
    withDefault.expandThemesIfMyThemesContainTheDefaultTheme(true, true);
    const QStringList names = withDefault.themeNames();
    EXPECT_TRUE(names.contains(QStringLiteral("albfreetheme")));
    EXPECT_FALSE(names.contains(QStringLiteral("design")));

    RVProductContextsGroup without = group({}, {"design"});
    without.expandThemesIfMyThemesContainTheDefaultTheme(true, true);
    EXPECT_EQ(without.themeNames(), QStringList {"design"});
}

// Replaces the base class's SetUp() without calling it. The main theme file is written with the id
// "normal" renamed to "usual", so the factory cannot find its default by that id.
class RVProductContextsGroupWithoutNormalTest : public RVThemeFixtureTest
{
protected:
    void SetUp() override
    {
        QByteArray themes = RVThemeFixture::mainThemes();
        // Changes a local copy of the bytes, so it has to come before writeFixture() stores them.
        themes.replace("id=\"normal\"", "id=\"usual\"");
        writeFixture(themes);
        keepOnlyMainFile();
    }
};

TEST_F(RVProductContextsGroupWithoutNormalTest, FirstThemeReadStandsInForTheDefault)
{
    // Where inFreshProcess() is false the test ends here without checking anything further. The
    // checks below need a factory that has read this suite's themes, and instance() is shared by
    // the tests of one process.
    if (!RVTestChild::inFreshProcess())
        return;
    // The rest rests on this: "design" has to count as the default before expansion can be tried
    // on a group that holds it. ASSERT ends the test at once if it does not.
    ASSERT_EQ(RVThemeFactory::instance()->defaultTheme().id(), QStringLiteral("design"));
    RVProductContextsGroup withDefault = group({}, {"design"});
    withDefault.expandThemesIfMyThemesContainTheDefaultTheme(false, true);
    // No theme of id "normal": nothing takes normal layouts.
    EXPECT_EQ(withDefault.themeNames(), QStringList {"design"});
    // The same group is expanded again with the two flags exchanged. Now "usual" joins, so the
    // result depends on the flags as well as on the theme held.
    withDefault.expandThemesIfMyThemesContainTheDefaultTheme(true, false);
    EXPECT_TRUE(withDefault.themeNames().contains(QStringLiteral("usual")));
}

} // namespace
