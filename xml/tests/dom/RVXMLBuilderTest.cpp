/*
 * Builds small DOM trees through the builder functions and compares them with exact serialised
 * text, with the nodes and attributes in the tree, or with what RVXMLParser reads back. The tests
 * share no state: one that needs a document makes its own and builds from the root downwards,
 * since a builder hangs its element under the parent it is given. Warnings are counted with an
 * RVMessageCapture, which has to exist before the call under test. Escaping, CDATA splitting and
 * length limits are checked with tables of input and expected text.
 */
#include "xml/dom/RVXMLBuilder.h"

#include "testsupport/RVMessageCapture.h"
#include "xml/dom/RVXMLParser.h"
#include "xml/tests/dom/RVXMLTestDom.h"

#include <functional>
#include <gtest/gtest.h>

using RVXMLTestDom::serialised;

TEST(RVXMLBuilder, ElementBuilders)
{
    QDomDocument document;
    // Comes before the root, because the declaration is expected to be the first child of the
    // document.
    RVXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = RVXMLBuilder::buildRootElement(document, QStringLiteral("root"));
    RVXMLBuilder::buildDomElement(root, QStringLiteral("empty"));
    RVXMLBuilder::buildDomElement(root, QStringLiteral("text"), QStringLiteral("a<b & c"));
    RVXMLBuilder::buildDomElement(root, QStringLiteral("number"), -42);
    RVXMLBuilder::buildDomElementCData(root, QStringLiteral("cdata"), QStringLiteral("x<y"));
    RVXMLBuilder::buildDomElement(root, QStringLiteral("named"), QStringLiteral("id"), QStringLiteral("q\"1"));
    // The returned element is kept so that it can serve as the parent of "inner". The bool
    // overload writes true as "yes" and false as "no".
    QDomElement flag = RVXMLBuilder::buildDomElement(root, QStringLiteral("flag"), QStringLiteral("on"), true);
    RVXMLBuilder::buildDomElement(flag, QStringLiteral("inner"), QStringLiteral("off"), false);

    EXPECT_EQ(document.firstChild().nodeName(), QStringLiteral("xml"));
    EXPECT_EQ(document.firstChild().nodeValue(), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
    EXPECT_EQ(serialised(root),
              QStringLiteral("<root><empty/><text>a&lt;b &amp; c</text><number>-42</number>"
                             "<cdata><![CDATA[x<y]]></cdata><named id=\"q&quot;1\"/>"
                             "<flag on=\"yes\"><inner off=\"no\"/></flag></root>"));
    // What the builders write, the readers read back.
    EXPECT_EQ(RVXMLParser::intText(root, QStringLiteral("number"), 0), -42);
    // The fallback is false, so the test can pass only if the written "yes" is really read.
    EXPECT_TRUE(RVXMLParser::boolAttribute(flag, QStringLiteral("on"), false));
}

// A null parent belongs to no document: every builder gives a null element and warns
// instead of making one that outlives the document made for it.
// An element whose document is gone still takes children, as the decoration settings build them.
TEST(RVXMLBuilder, AnElementThatOutlivedItsDocumentTakesChildren)
{
    // Declared outside the block so that this handle keeps the element alive when the document
    // handle goes at the closing brace.
    QDomElement orphan;
    {
        QDomDocument document;
        orphan = document.createElement(QStringLiteral("area"));
        document.appendChild(orphan);
    }
    RVMessageCapture capture;
    const QDomElement child = RVXMLBuilder::buildDomElement(orphan, QStringLiteral("border"), QStringLiteral("x"));
    EXPECT_EQ(child.tagName(), QStringLiteral("border"));
    EXPECT_EQ(child.parentNode(), orphan);
    EXPECT_EQ(child.text(), QStringLiteral("x"));
    // Covers the builder call above: an element without a document must not be mistaken for a null
    // parent.
    EXPECT_EQ(capture.count(QStringLiteral("null")), 0);
}

TEST(RVXMLBuilder, NullParentsGetNothingAndAWarning)
{
    // The builders are overloads with different argument lists, so lambdas give them one common
    // signature for the loop.
    const std::function<QDomElement(QDomNode &)> builders[] = {
        [](QDomNode &theParent) { return RVXMLBuilder::buildDomElement(theParent, QStringLiteral("e")); },
        [](QDomNode &theParent) {
            return RVXMLBuilder::buildDomElement(theParent, QStringLiteral("e"), QStringLiteral("text"));
        },
        [](QDomNode &theParent) { return RVXMLBuilder::buildDomElement(theParent, QStringLiteral("e"), 7); },
        [](QDomNode &theParent) {
            // The text holds the CDATA end mark, so the null check must also hold for text that
            // would have to be split.
            return RVXMLBuilder::buildDomElementCData(theParent, QStringLiteral("e"), QStringLiteral("x]]>y"));
        },
        [](QDomNode &theParent) {
            return RVXMLBuilder::buildDomElement(theParent, QStringLiteral("e"), QStringLiteral("a"), true);
        },
    };
    for (const auto &build : builders) {
        // Three ways to get a null node: a plain one, and one each from an empty document and an
        // empty element handle. The loop copies them because the builders take a non-const
        // reference.
        for (QDomNode parent : {QDomNode(), QDomNode(QDomDocument()), QDomNode(QDomElement())}) {
            // A fresh capture for each call makes the count of 1 exact: a missing warning fails,
            // and so does a second one.
            RVMessageCapture capture;
            const QDomElement element = build(parent);
            EXPECT_TRUE(element.isNull());
            EXPECT_EQ(capture.count(QStringLiteral("the parent node is null")), 1);
        }
    }
    RVMessageCapture capture;
    QDomNode parent;
    RVXMLBuilder::appendCData(parent, QStringLiteral("x"));
    EXPECT_TRUE(parent.firstChild().isNull());
    EXPECT_EQ(capture.count(QStringLiteral("the parent node is null")), 1);
}

TEST(RVXMLBuilder, CDataIsSplitWhereTheTextWouldEndIt)
{
    // A CDATA section can't contain "]]>", so the text is cut between "]]" and ">". For "]]>]]>"
    // this gives three sections holding "]]", ">]]" and ">". "]] >" needs no cut, and a null text
    // still gets one empty section.
    const struct
    {
        QString text;
        QString written;
    } rows[] = {
        {QStringLiteral("a]]>b"), QStringLiteral("<![CDATA[a]]]]><![CDATA[>b]]>")},
        {QStringLiteral("]]>]]>"), QStringLiteral("<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>")},
        {QStringLiteral("]] >"), QStringLiteral("<![CDATA[]] >]]>")},
        {QString(), QStringLiteral("<![CDATA[]]>")},
    };
    for (const auto &row : rows) {
        QDomDocument document;
        QDomElement root = RVXMLBuilder::buildRootElement(document, QStringLiteral("r"));
        const QDomElement element = RVXMLBuilder::buildDomElementCData(root, QStringLiteral("c"), row.text);
        EXPECT_EQ(serialised(element), QStringLiteral("<c>%1</c>").arg(row.written)) << row.text.toStdString();
        // The split must be invisible to a reader: the adjacent sections join to the original
        // text.
        EXPECT_EQ(element.text(), row.text);
    }
}

TEST(RVXMLBuilder, AttributeForms)
{
    QDomDocument document;
    QDomElement e = RVXMLBuilder::buildRootElement(document, QStringLiteral("e"));
    RVXMLBuilder::addAttribute(e, QStringLiteral("t"), true);
    RVXMLBuilder::addAttribute(e, QStringLiteral("f"), false);
    RVXMLBuilder::addAttribute(e, QStringLiteral("n"), -12);
    RVXMLBuilder::addAttribute(e, QStringLiteral("s"), QStringLiteral(" kept "));
    RVXMLBuilder::addAttribute(e, QStringLiteral("n"), 7); // replaces
    EXPECT_EQ(e.attribute(QStringLiteral("t")), QStringLiteral("yes"));
    EXPECT_EQ(e.attribute(QStringLiteral("f")), QStringLiteral("no"));
    EXPECT_EQ(e.attribute(QStringLiteral("n")), QStringLiteral("7"));
    EXPECT_EQ(e.attribute(QStringLiteral("s")), QStringLiteral(" kept "));
    // Five calls, but "n" was set twice, so four attributes remain.
    EXPECT_EQ(e.attributes().count(), 4);

    struct Row
    {
        int weight;
        QFont::Style style;
        const char *bold;
        const char *italic;
    };
    // The weights use the scale on which Normal is 50 and Bold is 75. Anything above Normal is
    // written as bold, so 63 gives "yes", and oblique counts as italic.
    const Row rows[] = {
        {63, QFont::StyleNormal, "yes", "no"},
        {50, QFont::StyleNormal, "no", "no"},
        {75, QFont::StyleItalic, "yes", "yes"},
        {25, QFont::StyleOblique, "no", "yes"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.weight);
        QFont font(QStringLiteral("Gentium"));
        font.setPointSize(14);
        font.setWeight(row.weight);
        font.setStyle(row.style);
        QDomElement f = RVXMLBuilder::buildDomElement(e, QStringLiteral("font"));
        RVXMLBuilder::addAttribute(f, font);
        EXPECT_EQ(f.attribute(QStringLiteral("bold")), QLatin1String(row.bold));
        EXPECT_EQ(f.attribute(QStringLiteral("italic")), QLatin1String(row.italic));
        EXPECT_EQ(f.attribute(QStringLiteral("face")), QStringLiteral("Gentium"));
        EXPECT_EQ(f.attribute(QStringLiteral("size")), QStringLiteral("14"));
        EXPECT_EQ(f.attributes().count(), 4);
        // The reader takes the four attributes back, with weight 75 or 50.
        const QFont read = RVXMLParser::readFont(f);
        // Compares the boldness and not the weight, which isn't kept: 63 is written as "yes" and
        // comes back as 75.
        EXPECT_EQ(read.bold(), font.weight() > QFont::Normal);
        EXPECT_EQ(read.italic(), font.style() != QFont::StyleNormal);
        EXPECT_EQ(read.family(), font.family());
        EXPECT_EQ(read.pointSize(), 14);
    }
}

TEST(RVXMLBuilder, EscapeReplacesTheAmpersandFirst)
{
    // If the ampersand were replaced last, "x<y" would first become "x&lt;y" and then
    // "x&amp;lt;y". Text that is already escaped is escaped again, as "&amp;" shows.
    const std::pair<const char *, const char *> rows[] = {
        {"x<y", "x&lt;y"}, {"it's", "it&apos;s"}, {"&amp;", "&amp;amp;"}, {"a>\"b\"", "a&gt;&quot;b&quot;"}, {"", ""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(RVXMLBuilder::escape(QString::fromUtf8(row.first)), QString::fromUtf8(row.second)) << row.first;
}

TEST(RVXMLBuilder, SaveLeftCountsEscapedLengths)
{
    struct Row
    {
        const char *text;
        int budget;
        const char *expected;
    };
    // The budget is spent on escaped lengths, but the result is the unescaped beginning of the
    // text. "a&b" with 6 keeps "a&", as 1 + 5 fits; with 5 the ampersand no longer fits whole and
    // is dropped. ">" costs 4 only after "]]": "]]>" needs 2 + 4 = 6, while "x>" needs 2. A budget
    // of zero or less gives an empty text.
    const Row rows[] = {
        {"abc", 2, "ab"},
        {"abc", 3, "abc"},
        {"a\"b", 7, "a"},
        {
            "a\"b",
            8,
            "a\"",
        },
        {"a&b", 6, "a&"},
        {"a&b", 5, "a"},
        {"]]>", 5, "]]"},
        {"]]>", 6, "]]>"},
        {"x>", 2, "x>"},
        {"a<b", 5, "a<"},
        {"abc", 0, ""},
        {"abc", -1, ""},
        {"", 5, ""},
        {"]>]>", 4, "]>]>"},
        {"x]]>", 6, "x]]"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(RVXMLBuilder::saveLeft(QString::fromUtf8(row.text), row.budget), QString::fromUtf8(row.expected))
            << row.text << " / " << row.budget;
    }
}
