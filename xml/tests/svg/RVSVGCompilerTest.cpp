/*
 * Tests the compiler that turns an SVG design into its final form: it applies text and attribute
 * instructions, fits images into their boxes, removes elements marked as empty and puts the chosen
 * CSS into one style element. A test sets a document, then sheets or instructions, calls update()
 * and looks at the resulting tree, its serialised bytes or rendered pixels. Sheets are read from
 * content files that the fixture's tests write first. Several tests compile a result again,
 * because the output must be valid input that does not pile up styles.
 */
#include "xml/svg/RVSVGCompiler.h"

#include "core/config/RVXMLLoader.h"
#include "testsupport/RVDesignContentFixture.h"
#include "xml/css/RVCssSheetCache.h"
#include "xml/css/RVCssSheetParser.h"
#include "xml/css/RVCssSheetRegistry.h"
#include "xml/dom/RVDomWalk.h"
#include "xml/tests/dom/RVXMLTestDom.h"
#include "xml/tests/svg/RVSVGTestDocuments.h"

#include <QImage>
#include <QPainter>
#include <QPair>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using RVSVGTestDocuments::parse;

namespace {

// Walks the tree in document order from the root and returns the first element with that id, or a
// null element when there is none. QDomDocument::elementById() is no help here, since Qt does not
// know which attributes are ids. An element without the attribute reads as an empty id, so theId
// should not be empty.
QDomElement byId(const QDomDocument &theDocument, const QString &theId)
{
    const QDomElement root = theDocument.documentElement();
    for (QDomNode node = root; !node.isNull(); node = RVDomWalk::next(node, root)) {
        if (node.isElement() && node.toElement().attribute(QStringLiteral("id")) == theId)
            return node.toElement();
    }
    return QDomElement();
}

// Counts style elements at any depth, not just those directly under the root.
int countStyles(const QDomDocument &theDocument)
{
    return theDocument.documentElement().elementsByTagName(QStringLiteral("style")).count();
}

// The sheet cache and the registry outlive a single test, so both are emptied before each one;
// otherwise a sheet from an earlier test could answer for a path that this test writes anew. The
// base fixture is set up first and torn down last, around the clearing.
class RVSVGCompilerTest : public RVDesignContentFixture
{
protected:
    void SetUp() override
    {
        RVDesignContentFixture::SetUp();
        RVCssSheetCache::instance()->clearCache();
        RVCssSheetRegistry::instance()->clearCache();
    }
    void TearDown() override
    {
        RVCssSheetCache::instance()->clearCache();
        RVDesignContentFixture::TearDown();
    }
};

} // namespace

TEST(RVSVGCompilerInstructionsTest, ValuesCompareAndHandOutTheNewestFirst)
{
    RVSVGCompilerInstructions set(QStringLiteral("ruma:cal"));
    EXPECT_TRUE(set.isEmpty());
    set.addInstruction(QStringLiteral("day1"), QStringLiteral("first"));
    set.addInstruction(QStringLiteral("day1"), QStringLiteral("class"), QStringLiteral("holiday"));
    // A default-made instruction is stored like the others. As the newest of three it comes back
    // at index 0, and the first text ends up at index 2.
    set.addInstruction(QStringLiteral("day1"), RVSVGCompilerInstruction());
    const QList<RVSVGCompilerInstruction> day = set.replacements(QStringLiteral("day1"));
    ASSERT_EQ(day.size(), 3);
    EXPECT_EQ(day.at(0).type(), RVSVGCompilerInstruction::NO_INSTRUCTION);
    EXPECT_EQ(day.at(1), RVSVGCompilerInstruction(QStringLiteral("class"), QStringLiteral("holiday")));
    EXPECT_EQ(day.at(2).targetValue(), QStringLiteral("first"));
    EXPECT_TRUE(set.replacements(QStringLiteral("none")).isEmpty());
    // The copy is a value of its own. The description counts in the comparison and feeds the hash,
    // so setting it makes the two differ and resetting it to a null string makes them equal again.
    RVSVGCompilerInstructions copy = set;
    copy.setDescription(QStringLiteral("2027-01"));
    EXPECT_NE(copy, set);
    EXPECT_EQ(copy.hashValue(), qHash(QStringLiteral("2027-01"), 0));
    copy.setDescription(QString());
    EXPECT_EQ(copy, set);
    copy.addInstruction(QStringLiteral("x"), QStringLiteral("y"));
    // Counts instructions rather than keys: all three belong to "day1", and the one added to the
    // copy did not reach this set.
    EXPECT_EQ(set.allReplacements().size(), 3);
}

TEST_F(RVSVGCompilerTest, InstructionsImagesAndEmptyElements)
{
    RVSVGCompilerInstructions set(QStringLiteral("ruma:cal"));
    // Two texts for one key: the result keeps "Januar", the one added first, although
    // replacements() lists the newest first.
    set.addInstruction(QStringLiteral("month"), QStringLiteral("Januar"));
    set.addInstruction(QStringLiteral("month"), QStringLiteral("January"));
    set.addInstruction(QStringLiteral("day"), QStringLiteral("7"));
    // A key can carry a text and an attribute together; the "day" element receives both.
    set.addInstruction(QStringLiteral("day"), QStringLiteral("class"), QStringLiteral("sunday"));
    set.addInstruction(QStringLiteral("two"), QStringLiteral("changed"));
    set.addInstruction(QStringLiteral("blank"), QStringLiteral("never"));
    // Each element is one case. The group with an empty ruma:cal has no instruction of its own,
    // but its child must still be reached. The class cases show that the whole attribute has to
    // end in "_empty", in lower case: "other f_empty" goes, while "e_empty other" and "d_EMPTY"
    // stay.
    const QDomDocument source = parse(QStringLiteral(
        "<svg class='root_empty'><text id='m' ruma:cal='month'>MONTH</text><text id='d' ruma:cal='day'/>"
        "<g ruma:cal=''><text id='inner' ruma:cal='month'/></g><text id='two' ruma:cal='two'>a<tspan/>b</text>"
        "<image id='img' ruma:imagewidth='400' ruma:imageheight='200' x='0' y='0' width='100' height='100'/>"
        "<image id='zero' ruma:imagewidth='0' ruma:imageheight='200' x='1' y='2' width='3' height='4'/>"
        "<image id='bad' ruma:imagewidth='10' ruma:imageheight='10' x='5' y='6' width='w'/>"
        "<g id='e1' class='a_empty'><g id='below' class='x'/></g>"
        "<g id='kept' class='b_empty' ruma:force_keep='yes'><g id='e2' class='c_empty'/></g>"
        "<g id='caps' class='d_EMPTY'/><g id='first' class='e_empty other'/><g id='last' class='other f_empty'/>"
        "</svg>"));
    RVSVGCompiler compiler;
    compiler.setDomDocument(source, true);
    // A document alone leaves the instruction step with nothing to do; setInstructions() is what
    // makes it due.
    EXPECT_FALSE(compiler.toDo(RVSVGCompiler::COMPILE_INSTRUCTIONS));
    compiler.setInstructions(set);
    EXPECT_EQ(compiler.attributeName(), QStringLiteral("ruma:cal"));
    compiler.update();
    const QDomDocument result = compiler.domDocument();
    EXPECT_EQ(byId(result, QStringLiteral("m")).text(), QStringLiteral("Januar"));
    EXPECT_EQ(byId(result, QStringLiteral("inner")).text(), QStringLiteral("Januar"));
    EXPECT_EQ(byId(result, QStringLiteral("d")).text(), QStringLiteral("7"));
    EXPECT_EQ(byId(result, QStringLiteral("d")).attribute(QStringLiteral("class")), QStringLiteral("sunday"));
    // Only the first text node is replaced. The tspan splits the content in two, so "a" becomes
    // "changed" and "b" stays.
    EXPECT_EQ(byId(result, QStringLiteral("two")).firstChild().nodeValue(), QStringLiteral("changed"));
    EXPECT_EQ(byId(result, QStringLiteral("two")).lastChild().nodeValue(), QStringLiteral("b"));
    const QDomElement image = byId(result, QStringLiteral("img"));
    // The picture keeps its proportions inside the box: 400 by 200 into 100 by 100 scales by 0.25
    // to 100 by 50, and the 50 left over is halved to give y = 25. Comparing as numbers leaves the
    // written format open.
    EXPECT_EQ(image.attribute(QStringLiteral("x")).toDouble(), 0);
    EXPECT_EQ(image.attribute(QStringLiteral("y")).toDouble(), 25);
    EXPECT_EQ(image.attribute(QStringLiteral("width")).toDouble(), 100);
    EXPECT_EQ(image.attribute(QStringLiteral("height")).toDouble(), 50);
    EXPECT_EQ(image.attribute(QStringLiteral("ruma:imagewidth")), QStringLiteral("400"));
    // With a picture width of 0 there is no ratio to scale by, so x keeps its original value.
    EXPECT_EQ(byId(result, QStringLiteral("zero")).attribute(QStringLiteral("x")), QStringLiteral("1"));
    // Here the box width is no number and the height is absent. The width counts as 0 and x
    // remains 5.
    const QDomElement bad = byId(result, QStringLiteral("bad"));
    EXPECT_EQ(bad.attribute(QStringLiteral("width")).toDouble(), 0);
    EXPECT_EQ(bad.attribute(QStringLiteral("x")).toDouble(), 5);
    // "below" goes along with its parent "e1". "e2" is removed although its parent is kept, so
    // ruma:force_keep protects the element that carries it and not its children.
    for (const char *gone : {"e1", "below", "e2", "last"})
        EXPECT_TRUE(byId(result, QString::fromLatin1(gone)).isNull()) << gone;
    for (const char *stays : {"kept", "caps", "first"})
        EXPECT_FALSE(byId(result, QString::fromLatin1(stays)).isNull()) << stays;
    // The root stays even though its class ends in "_empty"; removing it would leave no document.
    EXPECT_EQ(result.documentElement().attribute(QStringLiteral("class")), QStringLiteral("root_empty"));
    // The source was cloned; a second update does nothing.
    EXPECT_FALSE(byId(source, QStringLiteral("e1")).isNull());
    // The first update used up the pending work. Setting a document makes the step due again with
    // the instructions given earlier.
    compiler.update();
    EXPECT_FALSE(compiler.toDo(RVSVGCompiler::COMPILE_INSTRUCTIONS));
    // A new document runs the instruction group again without new instructions.
    compiler.setDomDocument(source, true);
    EXPECT_TRUE(compiler.toDo(RVSVGCompiler::COMPILE_INSTRUCTIONS));
}

TEST_F(RVSVGCompilerTest, EmptyInstructionSetStillFitsAndRemoves)
{
    RVSVGCompiler compiler;
    compiler.setDomDocument(parse(QStringLiteral("<svg><g id='e' class='x_empty'/></svg>")), false);
    // The set has an attribute name but no replacements. Giving it to the compiler is enough to
    // start the removal of empty elements.
    compiler.setInstructions(RVSVGCompilerInstructions(QStringLiteral("ruma:cal")));
    compiler.update();
    EXPECT_TRUE(byId(compiler.domDocument(), QStringLiteral("e")).isNull());
    // Without a document, update() has nowhere to put the sheet, and the result is an empty
    // string.
    RVSVGCompiler nothing;
    nothing.setStandardCss(QStringLiteral("categories/x.css"));
    nothing.update();
    EXPECT_TRUE(nothing.resultString().isEmpty());
}

TEST_F(RVSVGCompilerTest, StylePassRemovesOnlyTitledStylesDirectlyUnderTheRoot)
{
    // The styles vary in two ways, with or without a title and directly under the root or deeper.
    // Only "top" and "emptyTitle" are both titled and children of the root, so just these two go.
    const QDomDocument source = parse(QStringLiteral(
        "<svg><style id='untitled'>.a{fill:red}</style><style id='top' title='Rot'>.b{}</style>"
        "<defs><style id='nested' title='deep'>.c{}</style><style id='nestedUntitled'>.d{}</style></defs>"
        "<g><g><style id='deeper' title='x'>.e{}</style></g></g><style id='emptyTitle' title=''>.f{}</style></svg>"));
    const auto compile = [](const QDomDocument &theDocument) {
        RVSVGCompiler compiler;
        compiler.setDomDocument(theDocument, true);
        // Some CSS is needed for a style to be inserted at all. No file of this name is written
        // here; the rule is made from the colour in the name.
        compiler.setCustomCss(QStringLiteral("customColor#fede31.css"));
        compiler.update();
        return compiler.domDocument();
    };
    // Compiling twice: the second pass replaces its own style and keeps the others again.
    for (const QDomDocument &result : {compile(source), compile(compile(source))}) {
        const QDomElement root = result.documentElement();
        // The new style comes first under the root, ahead of the design's untitled style, so at
        // equal specificity the design's later rules win.
        EXPECT_EQ(root.firstChildElement().attribute(QStringLiteral("title")), QStringLiteral("current"));
        EXPECT_EQ(root.firstChildElement().nextSiblingElement().attribute(QStringLiteral("id")),
                  QStringLiteral("untitled"));
        const QPair<const char *, const char *> kept[] = {
            {"untitled", ".a{fill:red}"}, {"nested", ".c{}"}, {"nestedUntitled", ".d{}"}, {"deeper", ".e{}"}};
        for (const auto &style : kept)
            EXPECT_EQ(byId(result, QString::fromLatin1(style.first)).text(), QString::fromLatin1(style.second))
                << style.first;
        EXPECT_TRUE(byId(result, QStringLiteral("top")).isNull());
        EXPECT_TRUE(byId(result, QStringLiteral("emptyTitle")).isNull()) << "an empty title is a title";
        // Four kept styles plus the inserted one. The second pass stays at five because "current"
        // has a title and sits under the root, so it is removed before its successor goes in.
        EXPECT_EQ(countStyles(result), 5);
    }
}

TEST_F(RVSVGCompilerTest, FixtureDesignCompilesWithItsSheetAndRenders)
{
    // The three sheets play different parts: red is the titled default, blue the titled
    // alternative, and the untitled frame sheet is the standard one that applies with either.
    writeContent(QStringLiteral("categories/cards/red.css"), ".area{fill:#ff0000}");
    writeContent(QStringLiteral("categories/cards/blue.css"), ".area{fill:#0000ff}");
    writeContent(QStringLiteral("categories/cards/frame.css"), ".frame{fill:#00ff00}");
    // The style titled "old" would paint the area white, and the last rectangle, drawn on top,
    // would cover everything in black. The expected colours therefore appear only if both are
    // removed.
    const QString svgPath = writeContent(
        QStringLiteral("categories/cards/card.svg"),
        "<?xml-stylesheet href=\"red.css\" title=\"Rot\"?><?xml-stylesheet href=\"blue.css\" title=\"Blau\" "
        "alternate=\"yes\"?><?xml-stylesheet href=\"frame.css\"?>"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
        "<style type=\"text/css\" title=\"old\">.area{fill:#ffffff}</style>"
        "<rect class=\"area\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>"
        "<rect class=\"frame\" x=\"10\" y=\"0\" width=\"10\" height=\"10\"/>"
        "<rect class=\"x_empty\" x=\"0\" y=\"0\" width=\"20\" height=\"10\" fill=\"#000000\"/></svg>");
    const QDomDocument design = RVXMLLoader::loadDocument(QFileInfo(svgPath));
    const RVCssSheetTitleIdMap sheets = RVCssSheetParser().findStyleSheets(design, QFileInfo(svgPath));
    ASSERT_EQ(sheets.defaultCssSheetTitle(), QStringLiteral("Rot"));

    auto render = [&](const QString &theTitle, const QString &theCustom) {
        RVSVGCompiler compiler;
        // Cloning matters because the same design is compiled for every variant; working on the
        // original would carry one result into the next.
        compiler.setDomDocument(design, true);
        compiler.setCss(sheets.value(theTitle));
        compiler.setStandardCss(sheets.standardSheet());
        compiler.setCustomCss(theCustom);
        // Even an empty set is needed here, since it triggers the removal of the black "x_empty"
        // rectangle.
        compiler.setInstructions(RVSVGCompilerInstructions(QStringLiteral("ruma:cal")));
        compiler.update();
        EXPECT_EQ(countStyles(compiler.domDocument()), 1);
        // Compiling the result again keeps one "current" style.
        RVSVGCompiler again;
        again.setDomDocument(compiler.domDocument(), true);
        again.setCss(sheets.value(theTitle));
        again.update();
        EXPECT_EQ(countStyles(again.domDocument()), 1);
        QSvgRenderer renderer(compiler.resultByteArray());
        EXPECT_TRUE(renderer.isValid());
        QImage image(20, 10, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it is filled before drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        // Painting has to end before the image is returned, as the painter still works on it until
        // then.
        painter.end();
        return image;
    };
    const QImage red = render(QStringLiteral("Rot"), QString());
    // The image matches the design's 20 by 10, so x = 5 is the middle of the area rectangle and x
    // = 15 the middle of the frame rectangle.
    EXPECT_EQ(red.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(red.pixelColor(15, 5), QColor(Qt::green));
    const QImage blue = render(QStringLiteral("Blau"), QString());
    EXPECT_EQ(blue.pixelColor(5, 5), QColor(Qt::blue));
    // The sheets follow each other: colour variant, standard sheet, custom colour.
    RVSVGCompiler custom;
    custom.setDomDocument(design, true);
    custom.setCss(sheets.value(QStringLiteral("Blau")));
    custom.setStandardCss(sheets.standardSheet());
    custom.setCustomCss(QStringLiteral("customColor#fede31.css"));
    custom.update();
    const QDomElement style = custom.domDocument().documentElement().firstChildElement();
    EXPECT_EQ(style.attribute(QStringLiteral("title")), QStringLiteral("current"));
    // In a CDATA section the CSS can keep characters such as "<" and "&" without escaping.
    EXPECT_TRUE(style.firstChild().isCDATASection());
    EXPECT_EQ(style.text(), QStringLiteral(".area{fill:#0000ff}.frame{fill:#00ff00}rect{fill: #fede31;}"));

    // Empty CSS inserts nothing but still removes titled styles at the top.
    RVSVGCompiler plain;
    plain.setDomDocument(design, true);
    // No such file is written, so the sheet yields no CSS. The "old" style is removed all the
    // same, which leaves none.
    plain.setCss(QStringLiteral("categories/cards/missing.css"));
    plain.update();
    EXPECT_EQ(countStyles(plain.domDocument()), 0);
}

TEST_F(RVSVGCompilerTest, SheetCannotCloseItsStyleElement)
{
    // A sheet that ends the CDATA section and the style element to add an image of an
    // outside file stays text of the style element.
    const QString css = QStringLiteral(".a{fill:red}]]></style><image xlink:href=\"/outside/secret.png\"/>"
                                       "<style><![CDATA[.b{fill:blue}");
    writeContent(QStringLiteral("categories/cards/evil.css"), css.toUtf8());
    RVSVGCompiler compiler;
    compiler.setDomDocument(parse(QStringLiteral("<svg><rect id='r'/></svg>")), true);
    compiler.setCss(QStringLiteral("categories/cards/evil.css"));
    compiler.update();

    QDomDocument compiled;
    // The serialised bytes are parsed again because the tree in memory would still look right if
    // the sheet broke out of its element; that shows only once the text is read back.
    ASSERT_TRUE(RVXMLLoader::parse(compiler.resultByteArray(), QStringLiteral("compiled"), &compiled));
    EXPECT_EQ(compiled.elementsByTagName(QStringLiteral("image")).count(), 0);
    EXPECT_EQ(compiled.elementsByTagName(QStringLiteral("style")).count(), 1);
    const QDomElement style = compiled.documentElement().firstChildElement();
    EXPECT_EQ(style.tagName(), QStringLiteral("style"));
    // text() joins all text and CDATA children, so the sheet may be split over several sections as
    // long as no character is lost or changed.
    EXPECT_EQ(style.text(), css);
    // The rectangle follows the style directly and is the last element, so nothing from the sheet
    // became an element beside them.
    EXPECT_EQ(style.nextSiblingElement().attribute(QStringLiteral("id")), QStringLiteral("r"));
    EXPECT_TRUE(style.nextSiblingElement().nextSiblingElement().isNull());
}
