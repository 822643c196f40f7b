/*
 * Checks how a background strategy is read from XML, written back, compared and narrowed to a
 * product. The helpers read() and written() turn text into a strategy and back, so that tests can
 * compare whole states as strings. Explicit backgrounds are looked up in the template registry; an
 * id that is not registered yet is kept as pending and survives writing. What a strategy answers
 * therefore depends on which backgrounds a test has registered before it asks.
 */
#include "templates/tests/layout/RVBackgroundFixture.h"
#include "testsupport/RVFuzzMutation.h"
#include "xml/dom/RVXMLBuilder.h"

#include <QDomDocument>
#include <QFile>

using RVBackgroundStrategyTest = RVBackgroundFixture;

namespace {

RVBackgroundStrategy read(const QString &theText)
{
    QDomDocument document;
    // EXPECT and not ASSERT, since the fatal form returns without a value and cannot stand in a
    // function that has one to return.
    EXPECT_TRUE(document.setContent(theText)) << theText.toStdString();
    return RVBackgroundStrategy(document.documentElement());
}

QString written(const RVBackgroundStrategy &theStrategy)
{
    // not a null document: one is made only when asked for
    QDomDocument document(QStringLiteral("strategy"));
    theStrategy.buildXML(document);
    return document.toString();
}

// The twelve hues that a strategy has when none are given: 0, 30 and so on up to 330.
QSet<int> defaultHues()
{
    QSet<int> hues;
    for (int hue = 0; hue < 360; hue += 30)
        hues.insert(hue);
    return hues;
}

} // namespace

TEST_F(RVBackgroundStrategyTest, ReadingDefaults)
{
    const RVBackgroundStrategy plain;
    EXPECT_EQ(plain.totalBackgroundFlags(), 0);
    EXPECT_EQ(plain.backgroundHues(), defaultHues());
    EXPECT_FALSE(plain.isUseful());
    EXPECT_EQ(plain.distributionStrategyImplicit(), DISTRIBUTION_NEAREST_NEIGHBOUR);

    // The columns are plain numbers as the elements store them, so renumbering an enumerator fails
    // here. Missing flags read as 3 but unreadable ones as 0, an empty distribution counts as no
    // choice, and the tag name of the element does not matter. Missing hues give the defaults,
    // whereas an empty hues element gives none and makes flags of 16 useless.
    const struct
    {
        const char *element;
        int flags;
        int distribution;
        int implicit;
        bool defaultHues;
        bool useful;
    } rows[] = {
        {"<background/>", 3, 0, 2, true, true},
        {"<x flags=\"16\"><hues/></x>", 16, 0, 1, false, false},
        {"<background flags=\"0\" distribution=\"2\"/>", 0, 2, 2, true, false},
        {"<background flags=\"abc\" distribution=\"\"/>", 0, 0, 1, true, false},
        {"<background flags=\"64\" category=\"Blumen\"/>", 64, 0, 2, true, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.element);
        const RVBackgroundStrategy strategy = read(QString::fromLatin1(row.element));
        EXPECT_EQ(strategy.totalBackgroundFlags(), row.flags);
        EXPECT_EQ(strategy.distributionStrategyExplicit(), row.distribution);
        EXPECT_EQ(strategy.distributionStrategyImplicit(), row.implicit);
        EXPECT_EQ(strategy.backgroundHues() == defaultHues(), row.defaultHues);
        EXPECT_EQ(strategy.isUseful(), row.useful);
    }
    EXPECT_TRUE(read("<b><hues/></b>").backgroundHues().isEmpty()) << "an empty hues element means none";
    // Children of hues are read whatever their tag; the text x is no number and counts as hue 0.
    EXPECT_EQ(read("<b><hues><hue value=\"30\"/><any value=\"x\"/></hues></b>").backgroundHues(), QSet<int>({30, 0}));
    EXPECT_FALSE(read("<b flags=\"16\"><hues/></b>").thereAreMultiColorBackgrounds());
    EXPECT_EQ(read("<b category=\"Blumen\"/>").backgroundCategoryName(), QStringLiteral("Blumen"));
}

TEST_F(RVBackgroundStrategyTest, WrittenSavedReadAndWrittenAgainIsTheSame)
{
    background(QStringLiteral("Weiss"), 201, Qt::white);
    RVTemplate *blue = background(QStringLiteral("blau"), 230, Qt::blue, QStringLiteral("Einfarbig"));
    const RVTemplateList variants = multiColorBackgrounds();
    RVBackgroundStrategy strategy;
    strategy.setBackgroundFlags(RVBackgroundFlags(BACKGROUND_WHITE | BACKGROUND_COLORFUL));
    strategy.setBackgroundCategory(QStringLiteral("Blumen"));
    // Given out of order on purpose: a QSet has no order of its own, so the equal bytes at the end
    // need the hues to come out alike both times.
    strategy.setBackgroundHues({330, 0, 90, 30});
    strategy.setExplicitDistributionStrategy(DISTRIBUTION_ROUND_ROBIN);
    strategy.registerTemplate(blue);
    strategy.registerTemplate(variants.at(7));

    QDomDocument document(QStringLiteral("strategy"));
    strategy.buildXML(document);
    const QString path = myTree.path(QStringLiteral("strategy.xml"));
    ASSERT_TRUE(RVXMLBuilder::saveUTF8(document, QFileInfo(path), nullptr));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // The variants run through three fadings for each hue, so index 7 = 2 * 3 + 1 is hue 2 * 30 =
    // 60 with fading 1. Either that spelling or the unique name is accepted.
    EXPECT_TRUE(saved.contains("value=\"multi,hue=60,fading=1\"") ||
                saved.contains(variants.at(7)->uniqueName().toUtf8()));
    EXPECT_TRUE(saved.contains("id=\"230\"")) << "flat colours by id";

    QDomDocument again;
    ASSERT_TRUE(again.setContent(saved));
    const RVBackgroundStrategy reread(again.documentElement());
    EXPECT_EQ(reread, strategy);
    // Compared as lists, so the order of registration has to survive as well.
    EXPECT_EQ(reread.explicitBackgrounds(), RVTemplateList({blue, variants.at(7)}));
    QDomDocument rewritten(QStringLiteral("strategy"));
    reread.buildXML(rewritten);
    const QString second = myTree.path(QStringLiteral("again.xml"));
    ASSERT_TRUE(RVXMLBuilder::saveUTF8(rewritten, QFileInfo(second), nullptr));
    QFile secondFile(second);
    ASSERT_TRUE(secondFile.open(QIODevice::ReadOnly));
    // Equal objects could still be written differently, so the second file is compared with the
    // first byte by byte.
    EXPECT_EQ(secondFile.readAll(), saved);
}

TEST_F(RVBackgroundStrategyTest, IdReadBeforeItsBackgroundStaysPending)
{
    RVTemplate *white = background(QStringLiteral("Weiss"), 201, Qt::white);
    const QString element = QStringLiteral("<background flags=\"0\"><templates><template id=\"305\"/>"
                                           "<template id=\"201\"/></templates></background>");
    // The unknown id 305 stands first, so the test also shows that it does not stop the reading of
    // the 201 behind it.
    RVBackgroundStrategy strategy = read(element);
    EXPECT_EQ(strategy.explicitBackgrounds(), RVTemplateList({white})) << "explicit white still works";
    EXPECT_EQ(strategy.pendingBackgroundIDs(), QList<int>({305})) << "the white fallback answers no other id";
    EXPECT_TRUE(written(strategy).contains(QStringLiteral("<template id=\"305\"/>"))) << "written back unchanged";

    RVTemplate *green = background(QStringLiteral("gruen"), 305, Qt::green);
    // The pending id is looked up anew on each query and its background comes after those already
    // resolved, although 305 stood first in the element.
    EXPECT_EQ(strategy.explicitBackgrounds(), RVTemplateList({white, green}));
    EXPECT_EQ(strategy.pendingBackgroundIDs(), QList<int>({305})) << "a const query changes nothing";
    // Only this call moves the found background out of the pending ids for good.
    strategy.resolvePendingIDs();
    EXPECT_TRUE(strategy.pendingBackgroundIDs().isEmpty());
    EXPECT_EQ(strategy.distributionStrategyImplicit(), DISTRIBUTION_NEAREST_NEIGHBOUR);
}

TEST_F(RVBackgroundStrategyTest, ComparingChangesNeitherSide)
{
    background(QStringLiteral("Weiss"), 201, Qt::white);
    const QString element = QStringLiteral("<background><templates><template id=\"305\"/></templates></background>");
    const RVBackgroundStrategy left = read(element);
    const RVBackgroundStrategy right = read(element);
    // The written text is the snapshot, because it contains the pending ids too; a comparison that
    // resolved or dropped them would alter it.
    const QString before = written(left);
    EXPECT_TRUE(left == right);
    EXPECT_EQ(written(left), before);
    EXPECT_EQ(written(right), before);
    EXPECT_EQ(left.pendingBackgroundIDs(), QList<int>({305}));

    RVBackgroundStrategy other = read(element);
    // The hues are the only difference, so equality must not rest on the templates alone.
    other.setBackgroundHues({0});
    EXPECT_FALSE(left == other);
}

TEST_F(RVBackgroundStrategyTest, FlagsByProduct)
{
    RVBackgroundStrategy strategy;
    strategy.setBackgroundFlags(RVBackgroundFlags(0xff));
    // This product admits black alone, whatever else the strategy has set.
    EXPECT_EQ(strategy.backgroundFlags(RVProductContext(RVProductType(RVProductTypeEnum(106)))), BACKGROUND_BLACK);
    EXPECT_EQ(strategy.backgroundFlags(product()), BACKGROUND_WHITE | BACKGROUND_BLACK)
        << "no multicolour backgrounds: white and black only";
    multiColorBackgrounds();
    // The same strategy object now answers more, as the flags are narrowed at each query against
    // the registry; the stored total stays as it was set.
    EXPECT_EQ(strategy.backgroundFlags(product()), 0xff);
    EXPECT_EQ(strategy.totalBackgroundFlags(), 0xff);
}

TEST_F(RVBackgroundStrategyTest, MangledElementsReadWithoutHarm)
{
    RVTemplate *white = background(QStringLiteral("Weiss"), 201, Qt::white);
    // Names white twice, once by name and once by id, beside an id that is never registered, so
    // damage can strike each kind of reference.
    const QByteArray original =
        "<background flags=\"81\" category=\"Blumen\" distribution=\"1\"><hues><hue value=\"0\"/>"
        "<hue value=\"120\"/></hues><templates><template value=\"Weiss\"/>"
        "<template id=\"201\"/><template id=\"305\"/></templates></background>";
    // The seed decides the damage, so a failure can be repeated from the number it prints.
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QDomDocument document;
        // Text that is no longer well-formed XML never reaches the strategy and is passed over.
        if (!document.setContent(rvMangled(original, seed)))
            continue;
        const RVBackgroundStrategy strategy(document.documentElement());
        // White is the only background registered, so a damaged name or id may find it or nothing.
        for (RVTemplate *each : strategy.explicitBackgrounds())
            ASSERT_EQ(each, white) << seed;
        // The first reading may drop or replace damaged values; from then on, reading and writing
        // must change nothing more.
        const RVBackgroundStrategy again = read(written(strategy));
        EXPECT_EQ(written(again), written(strategy)) << seed;
    }
    // many ids cost one look-up each
    QString many = QStringLiteral("<background><templates>");
    // The ids 1000 to 5999 are 5000 different ones, none of them registered, so each has to end up
    // pending.
    for (int id = 1000; id < 6000; ++id)
        many += QStringLiteral("<template id=\"%1\"/>").arg(id);
    many += QStringLiteral("</templates></background>");
    EXPECT_EQ(read(many).pendingBackgroundIDs().count(), 5000);
}
