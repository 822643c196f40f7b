/*
 * Checks how a cell template is cut into literals and placeholders, filled with values and found
 * again by size and type. The template tests work on strings alone. The registry tests write a
 * celllayout.xml into a temporary resource folder, have the shared registry read it with update(),
 * and then ask findTemplate() either with a full key or with a size name and a type. Since the
 * registry is a single shared instance, a test sees whatever was read last, so the file has to be
 * written before update() and cleared after each test.
 */
#include "startscreen/objects/RVStartScreenCellLayoutTemplateRegistry.h"
#include "startscreen/tests/widgets/RVStartScreenPictures.h"
#include "testsupport/RVFuzzMutation.h"

#include <QDomDocument>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using Template = RVStartScreenCellLayoutTemplate;
using Registry = RVStartScreenCellLayoutTemplateRegistry;

TEST(RVStartScreenCellLayoutTemplate, CutsLiteralsAndPlaceholders)
{
    const Template cell(QStringLiteral("a[x]b[y]c"));
    // Literals and names alternate, so a placeholder name sits at each odd index.
    EXPECT_EQ(cell.parts(), QStringList({"a", "x", "b", "y", "c"}));
    // A placeholder without a replacement becomes empty: "a", "1", "b", nothing, "c" gives "a1bc".
    EXPECT_EQ(cell.interpreted({{QStringLiteral("x"), QStringLiteral("1")}}), QStringLiteral("a1bc"));
    EXPECT_EQ(Template(QStringLiteral("plain")).parts(), QStringList({"plain"}));
    // The empty literals at both ends are kept; without them the name would move to index 0 and be
    // taken for a literal.
    EXPECT_EQ(Template(QStringLiteral("[x]")).parts(), QStringList({"", "x", ""}));
    // A name with a blank and an empty pair of brackets are no placeholders and stay in the
    // literal, while digits and underscores are allowed in a name.
    EXPECT_EQ(Template(QStringLiteral("[a b][][head_line2]")).parts(), QStringList({"[a b][]", "head_line2", ""}));
}

TEST(RVStartScreenCellLayoutTemplate, CommentsHidePlaceholders)
{
    const Template hidden(QStringLiteral("<a/><!-- [headline] -->\n<b/><!--\n[x] -->[y]"));
    // The line break between the two elements lies outside the comments and stays; the one inside
    // the second comment goes with it.
    EXPECT_EQ(hidden.value(), QStringLiteral("<a/>\n<b/>[y]"));
    // The headline placeholder stands inside a comment here, so it does not count; below it stands
    // behind one and does.
    EXPECT_FALSE(hidden.definesInfoButton());
    EXPECT_EQ(hidden.parts(), QStringList({"<a/>\n<b/>", "y", ""}));
    EXPECT_TRUE(Template(QStringLiteral("<!-- x -->[headline]")).definesInfoButton());
}

TEST(RVStartScreenCellLayoutTemplate, ReplacementsComeBackLiterallyInTextAndAttributes)
{
    const Template cell(QStringLiteral("<layout name=\"cell_1_1\"><label text=\"[headline]\">[body]</label></layout>"));
    // The fixed seed gives the same 200 values on each run.
    QRandomGenerator random(111);
    // The characters that XML treats specially, plus a blank. Tabs and line breaks are left out,
    // as a parser turns those into blanks inside an attribute.
    const QString alphabet = QStringLiteral("<>&\"'ab /=-;");
    for (int round = 0; round < 200; ++round) {
        QString value;
        for (int i = random.bounded(12); i > 0; --i)
            value.append(alphabet.at(random.bounded(alphabet.size())));
        QDomDocument document;
        // A leading letter keeps a blank value from being dropped as white space.
        value.prepend(QLatin1Char('v'));
        // An unescaped "<" or "&" from the value would already make the parser fail here.
        ASSERT_TRUE(document.setContent(
            cell.interpreted({{QStringLiteral("headline"), value}, {QStringLiteral("body"), value}})))
            << value.toStdString();
        const QDomElement label = document.documentElement().firstChildElement();
        EXPECT_EQ(label.attribute(QStringLiteral("text")), value);
        EXPECT_EQ(label.text(), value);
        EXPECT_TRUE(label.firstChildElement().isNull() && label.nextSiblingElement().isNull()) << "no element injected";
    }
    // The body has no replacement and leaves an empty text, not the bracketed name.
    EXPECT_EQ(cell.interpreted({{QStringLiteral("headline"), QStringLiteral("Fotobuch")}}),
              QStringLiteral("<layout name=\"cell_1_1\"><label text=\"Fotobuch\"></label></layout>"));
}

// A layout without a type counts as normal, and so does the empty entry in "big,,small", which
// therefore gives three keys for one size.
const QByteArray LAYOUTS = "<layouts>"
                           "<layout name=\"cell_2_3\"><label image=\"[a]\"/></layout>"
                           "<layout name=\"cell_3_3\" celllayouttype=\"normal\"/>"
                           "<layout name=\"cell_4_4\" celllayouttype=\"big,,small\"/>"
                           "<other name=\"cell_5_5\"/>"
                           "</layouts>";

class CellLayoutFile : public ::testing::Test
{
protected:
    // Returns the shared registry after it has read theContent, so a second call changes what an
    // earlier returned pointer sees.
    Registry *registry(const QByteArray &theContent)
    {
        myPictures.write(QStringLiteral("celllayout.xml"), theContent);
        Registry::instance()->update();
        return Registry::instance();
    }
    ~CellLayoutFile() override
    {
        // The body runs before myPictures is destroyed, so the folder path is still there. The
        // file goes first, so that update() finds nothing and the next test starts with an empty
        // registry.
        QFile::remove(myPictures.resources() + QStringLiteral("/startscreen/celllayout.xml"));
        Registry::instance()->update();
    }

    RVStartScreenPictures myPictures;
};

TEST_F(CellLayoutFile, KeysNameEveryType)
{
    const Registry *layouts = registry(LAYOUTS);
    for (const char *key : {"cell_2_3_normal", "cell_3_3_normal", "cell_4_4_big", "cell_4_4_normal", "cell_4_4_small"})
        EXPECT_NE(layouts->findTemplate(QString::fromLatin1(key)), nullptr) << key;
    EXPECT_EQ(layouts->findTemplate(QStringLiteral("cell_5_5_normal")), nullptr);
    const Template *cell = layouts->findTemplate(QStringLiteral("cell_2_3_normal"));
    ASSERT_NE(cell, nullptr);
    // The template holds the element written out again with indentation, not the bytes of the
    // file, which has no line breaks.
    EXPECT_TRUE(
        cell->value().contains(QLatin1String("<layout name=\"cell_2_3\">\n  <label image=\"[a]\"/>\n </layout>")))
        << cell->value().toStdString();
}

TEST_F(CellLayoutFile, TheNearestSizeAndTypeIsChosen)
{
    const Registry *layouts =
        registry("<l><layout name=\"cell_2_3\"/><layout name=\"cell_3_3\"/>"
                 "<layout name=\"cell_1_23\"/><layout name=\"cell_7_7\" celllayouttype=\"big\"/></l>");
    // The name is passed in and out: on a match findTemplate() replaces it with the size that was
    // chosen, so it must be set again before each request.
    QString name = QStringLiteral("cell_2_2");
    EXPECT_EQ(layouts->findTemplate(name, QStringLiteral("normal")),
              layouts->findTemplate(QStringLiteral("cell_2_3_normal")))
        << "3 against 4";
    EXPECT_EQ(name, QStringLiteral("cell_2_3"));

    name = QStringLiteral("cell_2_2");
    EXPECT_EQ(layouts->findTemplate(name, QStringLiteral("small")),
              layouts->findTemplate(QStringLiteral("cell_2_3_normal")))
        << "a normal template before one of another type";

    name = QStringLiteral("cell_7_7");
    EXPECT_EQ(layouts->findTemplate(name, QStringLiteral("big")),
              layouts->findTemplate(QStringLiteral("cell_7_7_big")));

    // A two-digit number stands for a fraction: 34 is 3/4 and 23 is 2/3.
    name = QStringLiteral("cell_1_34");
    EXPECT_EQ(layouts->findTemplate(name, QStringLiteral("normal")),
              layouts->findTemplate(QStringLiteral("cell_1_23_normal")));
    EXPECT_EQ(name, QStringLiteral("cell_1_23")) << "34 counts as 0.75, 23 as 0.66";

    // A zero, a letter, a missing number and one too many: each request is refused and leaves the
    // name as it was.
    for (const char *request : {"cell_0_2", "cell_x_2", "cell_2", "cell_2_2_2"}) {
        name = QString::fromLatin1(request);
        EXPECT_EQ(layouts->findTemplate(name, QStringLiteral("normal")), nullptr) << request;
        EXPECT_EQ(name, QString::fromLatin1(request));
    }
}

TEST_F(CellLayoutFile, ACandidateWithoutSizeIsSkipped)
{
    // Judged by its numbers, cell_0_2 would be close to cell_1_2, yet the far larger cell_9_9 wins
    // because the other two have no usable size.
    const Registry *layouts = registry("<l><layout name=\"cell_0_2\"/><layout name=\"cell_x_2\"/>"
                                       "<layout name=\"cell_9_9\"/></l>");
    QString name = QStringLiteral("cell_1_2");
    EXPECT_EQ(layouts->findTemplate(name, QStringLiteral("normal")),
              layouts->findTemplate(QStringLiteral("cell_9_9_normal")));
    EXPECT_EQ(name, QStringLiteral("cell_9_9"));
}

TEST_F(CellLayoutFile, MissingBrokenAndMangledFilesGiveNoCrash)
{
    QFile::remove(myPictures.resources() + QStringLiteral("/startscreen/celllayout.xml"));
    Registry::instance()->update();
    QString name = QStringLiteral("cell_2_2");
    EXPECT_EQ(Registry::instance()->findTemplate(name, QStringLiteral("normal")), nullptr);
    EXPECT_EQ(name, QStringLiteral("cell_2_2"));

    // Half a file is only required not to crash; what is found in it is left open.
    registry(LAYOUTS.left(LAYOUTS.size() / 2));
    for (quint32 seed = 1; seed <= 200; ++seed) {
        const Registry *layouts = registry(rvMangled(LAYOUTS, seed));
        name = QStringLiteral("cell_2_2");
        // Damage may or may not cost the template, so both results are accepted; a template that
        // is found must still have at least one part.
        if (const Template *found = layouts->findTemplate(name, QStringLiteral("normal"))) {
            EXPECT_GE(found->parts().size(), 1) << "seed " << seed;
        }
    }
}

} // namespace
