/*
 * Checks how default template names are read from XML into a map and looked up by theme, page
 * type, alignment and kind. One element expands into an entry for each combination of its themes,
 * page types and alignments, once for the layout and once for the background, and the size checks
 * count on this product. Lookups match a key exactly, and the flag of findTemplate() allows a
 * second try with the theme "normal". Later elements overwrite earlier ones with the same key, and
 * the number of entries is capped.
 */
#include "productproperties/description/RVDefaultTemplateMap.h"

#include "productproperties/tests/RVDomFixture.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVMessageCapture.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The alignments an element gets when it has no alignment attribute. PAGE_ALIGNMENT_FULL_PAGE is
// not among them, which the first test relies on.
const QList<RVPageAlignment> DEFAULT_ALIGNMENTS = {PAGE_ALIGNMENT_LEFT,   PAGE_ALIGNMENT_RIGHT,  PAGE_ALIGNMENT_TOP,
                                                   PAGE_ALIGNMENT_BOTTOM, PAGE_ALIGNMENT_CENTER, PAGE_ALIGNMENT_MIDDLE};

RVDefaultTemplateMap read(const QString &theDefaults)
{
    const QDomDocument document = parseFixture(QStringLiteral("<defaults>%1</defaults>").arg(theDefaults));
    return RVDefaultTemplateMap(document.documentElement());
}

// Page types and alignments are passed as plain numbers. In the keys below, 16 goes with the page
// type "normal", 1 with "spine" and 32 with "empty"; alignment 1 goes with "left" and 2 with
// "right".
RVDefaultTemplateKey key(const char *theTheme, qint32 thePageType, qint32 theAlignment,
                         RVDefaultTemplateKey::DefaultTemplateType theKind)
{
    return RVDefaultTemplateKey(QString::fromUtf8(theTheme),
                                RVPageContext(RVPageTypeEnum(thePageType), RVPageAlignment(theAlignment)), theKind);
}

constexpr auto LAYOUT = RVDefaultTemplateKey::LayoutTemplate;
constexpr auto BACKGROUND = RVDefaultTemplateKey::BackgroundTemplate;

TEST(RVDefaultTemplateMap, TwoNamesExpandToTheDefaultAlignments)
{
    const RVDefaultTemplateMap map = read(QStringLiteral("<default pageType=\"normal\" templates=\"back,lay\"/>"));
    // One theme times 1 page type times 6 alignments times 2 kinds gives 12.
    EXPECT_EQ(map.size(), 12);
    for (RVPageAlignment alignment : DEFAULT_ALIGNMENTS) {
        EXPECT_EQ(map.findTemplate(key("normal", 16, alignment, LAYOUT), false), QStringLiteral("lay")) << alignment;
        EXPECT_EQ(map.findTemplate(key("normal", 16, alignment, BACKGROUND), false), QStringLiteral("back"))
            << alignment;
    }
    // Nothing is found even with the fallback on. In the second lookup 17 is 16 + 1, but a key is
    // not split into its bits, so the entry for 16 does not answer it.
    EXPECT_TRUE(map.findTemplate(key("normal", 16, PAGE_ALIGNMENT_FULL_PAGE, LAYOUT), true).isEmpty());
    EXPECT_TRUE(map.findTemplate(key("normal", 17, PAGE_ALIGNMENT_LEFT, LAYOUT), true).isEmpty());
}

TEST(RVDefaultTemplateMap, ChoosesLayoutAndBackgroundNames)
{
    struct Row
    {
        const char *attributes;
        const char *layout;
        const char *background;
    };
    // The first non-empty name is the background. The second is the layout if there are exactly
    // two, so "a,b,c" yields no layout while ",a,,b," counts as two names. The layout and
    // background attributes win over the list, and blanks around names are dropped.
    for (const Row &row : {
             Row {"templates=\"a,b,c\"", "", "a"},
             Row {"templates=\"a\"", "", "a"},
             Row {"templates=\",a,,b,\"", "b", "a"},
             Row {"templates=\"a,b\" layout=\" L \"", "L", "a"},
             Row {"templates=\"a,b,c\" background=\"B\" layout=\"L\"", "L", "B"},
             Row {"templates=\" a , b \"", "b", "a"},
             Row {"", "", ""},
         }) {
        const RVDefaultTemplateMap map = read(QStringLiteral("<default pageType=\"empty\" alignment=\"left\" %1/>")
                                                  .arg(QString::fromUtf8(row.attributes)));
        EXPECT_EQ(map.findTemplate(key("normal", 32, 1, LAYOUT), false), QString::fromUtf8(row.layout))
            << row.attributes;
        EXPECT_EQ(map.findTemplate(key("normal", 32, 1, BACKGROUND), false), QString::fromUtf8(row.background))
            << row.attributes;
        // Both kinds get an entry even when their name is empty, so one theme, page type and
        // alignment make 2.
        EXPECT_EQ(map.size(), 2) << row.attributes;
    }
}

TEST(RVDefaultTemplateMap, ThemesAreCaseSensitiveAndFallBackToNormal)
{
    // The theme attribute is a list with trimmed parts, so the first element serves both "Sommer"
    // and "winter". "sommer" is a separate theme that has a layout but no background.
    const RVDefaultTemplateMap map = read(
        QStringLiteral("<default theme=\"Sommer,,winter \" pageType=\"normal\" alignment=\"left\" templates=\"s\"/>"
                       "<default theme=\"sommer\" pageType=\"normal\" alignment=\"left\" layout=\"lower\"/>"
                       "<default pageType=\"normal\" alignment=\"left\" templates=\"nb,nl\"/>"
                       "<default theme=\"Normal\" pageType=\"spine\" alignment=\"left\" templates=\"x,y\"/>"));
    EXPECT_EQ(map.findTemplate(key("Sommer", 16, 1, BACKGROUND), false), QStringLiteral("s"));
    EXPECT_EQ(map.findTemplate(key("winter", 16, 1, BACKGROUND), false), QStringLiteral("s"));
    EXPECT_TRUE(map.findTemplate(key("SOMMER", 16, 1, BACKGROUND), false).isEmpty());
    EXPECT_EQ(map.findTemplate(key("sommer", 16, 1, LAYOUT), false), QStringLiteral("lower"));
    EXPECT_TRUE(map.findTemplate(key("sommer", 16, 1, BACKGROUND), false).isEmpty());

    // An empty name falls back to the theme "normal", only when asked.
    EXPECT_TRUE(map.findTemplate(key("Sommer", 16, 1, LAYOUT), false).isEmpty());
    // The element for "Sommer" names a single template, which is its background, so its layout is
    // empty. The fallback treats this like a missing entry and takes the layout of "normal".
    EXPECT_EQ(map.findTemplate(key("Sommer", 16, 1, LAYOUT), true), QStringLiteral("nl"));
    EXPECT_EQ(map.findTemplate(key("sommer", 16, 1, BACKGROUND), true), QStringLiteral("nb"));
    EXPECT_EQ(map.findTemplate(key("unknown", 16, 1, BACKGROUND), true), QStringLiteral("nb"));
    // "Normal" is a theme of its own, never the fallback.
    EXPECT_TRUE(map.findTemplate(key("unknown", 1, 1, LAYOUT), true).isEmpty());
    EXPECT_EQ(map.findTemplate(key("Normal", 1, 1, LAYOUT), false), QStringLiteral("y"));

    RVDefaultTemplateKey fallBack = key("Sommer", 16, 1, LAYOUT);
    fallBack.setDefaultTheme();
    EXPECT_EQ(fallBack.theme(), QStringLiteral("normal"));
    EXPECT_NE(key("a", 16, 1, LAYOUT), key("A", 16, 1, LAYOUT));
    EXPECT_NE(key("a", 16, 1, LAYOUT), key("a", 16, 1, BACKGROUND));
    // Pins the formula: 1, the seeded hash of the theme, page type 16 and alignment 2 are combined
    // by XOR, so the seed enters through the theme alone.
    EXPECT_EQ(qHash(key("a", 16, 2, BACKGROUND), 7), 1u ^ qHash(QStringLiteral("a"), 7) ^ 16u ^ 2u);
}

TEST(RVDefaultTemplateMap, StoresNamesWithoutUmlauts)
{
    const RVDefaultTemplateMap map = read(
        QStringLiteral("<default pageType=\"normal\" alignment=\"left\" templates=\"Grün Straße,Übersicht ÄÖ\"/>"));
    // An umlaut becomes two lower-case letters even when it was a capital, so "Übersicht" turns
    // into "uebersicht", while plain letters keep their case, as in "Gruen". Lookups return this
    // converted form.
    EXPECT_EQ(map.findTemplate(key("normal", 16, 1, BACKGROUND), false), QStringLiteral("Gruen Strasse"));
    EXPECT_EQ(map.findTemplate(key("normal", 16, 1, LAYOUT), false), QStringLiteral("uebersicht aeoe"));
    EXPECT_EQ(RVDefaultTemplateMap::removeUmlauts(QStringLiteral("Ärger über Öl ß")),
              QStringLiteral("aerger ueber oel ss"));
}

TEST(RVDefaultTemplateMap, LaterEntriesReplaceEarlierOnes)
{
    RVDefaultTemplateMap map =
        read(QStringLiteral("<default pageType=\"normal,spine\" templates=\"a,b\"/>"
                            "<default pageType=\"spine\" alignment=\"right\" templates=\"c\"/>"));
    // The first element makes 2 page types times 6 alignments times 2 kinds = 24 entries. The
    // second rewrites both kinds for spine and right: having one name, it leaves the layout empty,
    // and that replaces the earlier "b".
    EXPECT_EQ(map.findTemplate(key("normal", 1, 2, BACKGROUND), false), QStringLiteral("c"));
    EXPECT_TRUE(map.findTemplate(key("normal", 1, 2, LAYOUT), true).isEmpty());
    EXPECT_EQ(map.findTemplate(key("normal", 16, 2, LAYOUT), false), QStringLiteral("b"));

    const QDomDocument user = parseFixture(
        QStringLiteral("<defaults><default pageType=\"normal\" alignment=\"left\" layout=\"mine\"/></defaults>"));
    // Further defaults follow the same rule as later elements: this one names just a layout, so
    // the background "a" is emptied. Its keys exist already and are replaced, which keeps the size
    // at 24.
    map.applyDefaultsNode(user.documentElement());
    EXPECT_EQ(map.findTemplate(key("normal", 16, 1, LAYOUT), false), QStringLiteral("mine"));
    EXPECT_TRUE(map.findTemplate(key("normal", 16, 1, BACKGROUND), false).isEmpty());
    EXPECT_EQ(map.size(), 24);

    // A page type left out is one page type 0, and an alignment no key is left.
    const RVDefaultTemplateMap unnamed = read(QStringLiteral("<default alignment=\"no key\" templates=\"z\"/>"));
    EXPECT_EQ(unnamed.findTemplate(key("normal", 0, 1, BACKGROUND), false), QStringLiteral("z"));
    // An unknown alignment makes one alignment, where a missing attribute makes six: 1 page type
    // times 1 alignment times 2 kinds = 2.
    EXPECT_EQ(unnamed.size(), 2);
}

TEST(RVDefaultTemplateMap, BoundsTheEntriesAFileCanMake)
{
    QStringList themes;
    for (int i = 0; i < 30000; ++i)
        themes.append(QStringLiteral("t%1").arg(i));
    // Asks for 30000 themes times 3 page types times 2 alignments times 2 kinds = 360000 keys. The
    // element is read twice, but the second pass names the same keys.
    const QString entry =
        QStringLiteral("<default theme=\"%1\" pageType=\"normal,spine,empty\" alignment=\"left,right\" "
                       "templates=\"a,b\"/>")
            .arg(themes.join(QLatin1Char(',')));
    RVMessageCapture capture;
    const qint64 start = rvThreadCpuMilliseconds();
    const RVDefaultTemplateMap map = read(entry + entry);
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 20000);
    EXPECT_EQ(map.size(), RVDefaultTemplateMap::ourMaximumEntries);
    // The warning comes once for the whole node, not once per refused key. Entries made before the
    // limit was reached stay usable, so the first theme, t0, is still found.
    EXPECT_EQ(capture.count(QStringLiteral("RVDefaultTemplateMap::applyDefaultsNode")), 1);
    EXPECT_EQ(map.findTemplate(key("t0", 1, 2, LAYOUT), false), QStringLiteral("b"));
}

} // namespace
