/*
 * Checks how marked elements are cut out of an SVG document into standalone snippets. A cutter is
 * given an attribute name and a value, walks down from the root it is handed, and returns for a
 * match its id, its text wrapped in an svg element, its box and its matrix. The tests also hold it
 * to leaving the source document as it was, and check that snippets copy and compare by value.
 */
#include "xml/svg/RVSVGCutter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QDomDocument drawing()
{
    // Holds a mark inside another mark, a group without a mark, and a mark below a translated
    // parent with text outside ASCII.
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
        "<g id=\"one\" cut=\"yes\"><rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>"
        "<g id=\"nested\" cut=\"yes\"><rect width=\"1\" height=\"1\"/></g></g>"
        "<g id=\"plain\"><rect width=\"5\" height=\"5\"/></g>"
        "<g transform=\"translate(10,20)\"><g id=\"two\" cut=\"yes\"><rect x=\"5\" y=\"5\" width=\"10\" height=\"10\"/>"
        "<text x=\"5\" y=\"10\">Привет</text></g></g></svg>")));
    return document;
}

} // namespace

TEST(RVSVGCutterTest, CutsMarksInOrderWithTheirPlace)
{
    const QDomDocument document = drawing();
    const QString before = document.toString();
    const RVSVGCutter cutter(QStringLiteral("cut"), QStringLiteral("yes"));
    const RVSVGSnippetList snippets = cutter.cut(document.documentElement());
    // Three groups carry the mark, but the nested one travels inside the first piece and is not
    // cut again.
    ASSERT_EQ(snippets.size(), 2);
    EXPECT_EQ(snippets.at(0).ID(), QStringLiteral("one"));
    EXPECT_EQ(snippets.at(1).ID(), QStringLiteral("two"));
    EXPECT_TRUE(snippets.at(0).content().startsWith(QStringLiteral("<svg>")));
    EXPECT_TRUE(snippets.at(0).content().contains(QStringLiteral("id=\"one\"")));
    EXPECT_TRUE(snippets.at(0).content().endsWith(QStringLiteral("</svg>")));
    EXPECT_TRUE(snippets.at(0).content().contains(QStringLiteral("id=\"nested\"")));
    EXPECT_TRUE(snippets.at(1).content().contains(QStringLiteral("Привет")));
    // The parent's translate(10,20) goes into the matrix, while the box below stays in the
    // element's own coordinates: left is 5, not 15.
    EXPECT_EQ(snippets.at(1).matrix(), QMatrix(1, 0, 0, 1, 10, 20));
    EXPECT_EQ(snippets.at(0).matrix(), QMatrix());
    const QRectF box = snippets.at(1).boundingBox();
    EXPECT_DOUBLE_EQ(box.left(), 5);
    EXPECT_DOUBLE_EQ(box.top(), 5);
    // The rect ends at 5 + 10 = 15; the text may reach further, so this is a lower bound.
    EXPECT_GE(box.right(), 15);
    // The caller's document is untouched.
    EXPECT_EQ(document.toString(), before);
    // The root must still hang in its document, not just print the same.
    EXPECT_EQ(document.documentElement().parentNode(), document);
}

TEST(RVSVGCutterTest, MarksNoMarksAndEmptyValues)
{
    const QDomDocument document = drawing();
    EXPECT_TRUE(RVSVGCutter(QStringLiteral("cut"), QStringLiteral("no")).cut(document.documentElement()).isEmpty());
    // With an empty value the unmarked root is the only piece.
    const QList<QDomElement> whole =
        RVSVGCutter(QStringLiteral("other"), QString()).findCutMarks(document.documentElement());
    // The missing attribute counts as equal to the empty value at the root already, and the search
    // does not go on below a match.
    ASSERT_EQ(whole.size(), 1);
    EXPECT_EQ(whole.first(), document.documentElement());
    // A drawing the renderer cannot read still yields the pieces' texts.
    QDomDocument broken;
    broken.setContent(QStringLiteral("<svg><g cut='yes'><rect width='x'/></g></svg>"));
    const RVSVGSnippetList snippets =
        RVSVGCutter(QStringLiteral("cut"), QStringLiteral("yes")).cut(broken.documentElement());
    ASSERT_EQ(snippets.size(), 1);
    EXPECT_TRUE(snippets.first().ID().isEmpty());
    EXPECT_FALSE(snippets.first().content().isEmpty());
}

TEST(RVSVGCutterTest, SnippetsAreValues)
{
    const RVSVGSnippet snippet(QStringLiteral("<svg/>"), QStringLiteral("a"), QRectF(1, 2, 3, 4),
                               QMatrix(1, 0, 0, 1, 5, 6));
    RVSVGSnippet copy = snippet;
    EXPECT_EQ(copy, snippet);
    const RVSVGSnippet &self = copy;
    // Assigning an object to itself must keep its content.
    copy = self;
    EXPECT_EQ(copy, snippet);
    EXPECT_FALSE(RVSVGSnippet() == snippet);
    EXPECT_TRUE(RVSVGSnippet().matrix().isIdentity());
    EXPECT_TRUE(RVSVGSnippet().boundingBox().isNull());
}
