/*
 * Checks what the area kinds have in common, using a test subclass that can be built from an XML
 * element or directly from a type and a rectangle. Edges in page units become fractions of the
 * page on reading and are scaled and rounded again on writing, and the golden test follows that
 * path through a list in both directions. Further tests cover inclination, page alignment, shape
 * figures and mirrored copies. The last one feeds mangled XML through reading, writing and the
 * geometry methods without checking results.
 */
#include "templates/areas/RVTemplateAreaDefinitionList.h"
#include "templates/tests/areas/RVTestAreaDefinition.h"
#include "testsupport/RVFuzzMutation.h"
#include "xml/dom/RVXMLParser.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {
// The element is created by the caller's document but not inserted into it; the area constructor
// needs just the element.
QDomElement areaElement(QDomDocument &theDocument, const QList<QPair<const char *, const char *>> &theAttributes)
{
    QDomElement element = theDocument.createElement(QStringLiteral("imagearea"));
    for (const auto &attribute : theAttributes)
        element.setAttribute(QString::fromLatin1(attribute.first), QString::fromLatin1(attribute.second));
    return element;
}
} // namespace

TEST(RVTemplateAreaDefinitionTest, ReadsEitherRectangleForm)
{
    QDomDocument document;
    const QSizeF total(1000, 500);
    const RVTestAreaDefinition bySize(
        areaElement(document, {{"x", "100"}, {"y", "50"}, {"width", "300"}, {"height", "200"}}), total);
    const RVTestAreaDefinition byEdges(
        areaElement(document, {{"left", "100"}, {"top", "50"}, {"right", "400"}, {"bottom", "250"}}), total);
    EXPECT_TRUE(bySize.isNormalized());
    EXPECT_EQ(bySize.rotatedRect(), byEdges.rotatedRect());
    // Both forms are divided by the page: 100 / 1000 and 50 / 500 give 0.1 and 0.1, 300 / 1000
    // gives 0.3 and 200 / 500 gives 0.4. In the edge form the size is the difference, 400 - 100
    // and 250 - 50.
    EXPECT_EQ(bySize.rotatedRect(), RVRotatedRect(QRectF(0.1, 0.1, 0.3, 0.4), 0));
    // These are the values an area takes when the attributes are absent: resizable, allowed
    // anywhere, no effects, rule 0.
    EXPECT_TRUE(bySize.isResizable());
    EXPECT_EQ(bySize.positioningConstraint(), AREA_POSITION_ANYWHERE);
    EXPECT_EQ(bySize.imageFXs(), IMAGE_FX_NONE);
    EXPECT_EQ(bySize.creationRule(), 0);

    // Sets the optional attributes to values other than their defaults, so that a skipped
    // attribute would show. The words "Left" and "gray" are file vocabulary and map to the enum
    // values checked below.
    const RVTestAreaDefinition full(areaElement(document,
                                                {{"x", "0"},
                                                 {"y", "0"},
                                                 {"width", "10"},
                                                 {"height", "10"},
                                                 {"rotation", "-30"},
                                                 {"resizable", "false"},
                                                 {"align", "Left"},
                                                 {"imageFX", "gray"},
                                                 {"creationRule", "5"}}),
                                    total);
    EXPECT_FALSE(full.isResizable());
    EXPECT_EQ(full.positioningConstraint(), AREA_POSITION_LEFT_PAGE);
    EXPECT_EQ(full.imageFXs(), IMAGE_FX_GRAYSCALE);
    EXPECT_EQ(full.creationRule(), 5);
    EXPECT_TRUE(full.isInclined());

    // Without a rectangle the area is still built; its empty shape has no longer side and counts
    // as quadratic.
    const RVTestAreaDefinition none(areaElement(document, {}), total);
    EXPECT_EQ(none.rect(), QRectF());
    EXPECT_EQ(none.orientation(1).value(), ORIENTATION_QUADRATIC);
}

namespace {
// A page of 1 × 1 leaves the rectangles as given, because they are fractions already.
const QSizeF UNIT_PAGE(1, 1);

QString written(const RVTemplateAreaDefinitionList &theList, const QSize &theSize)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("template"));
    document.appendChild(root);
    theList.buildXML(root, theSize);
    // An indent of -1 makes Qt add no whitespace, so two results can be compared as plain strings.
    return document.toString(-1);
}
} // namespace

TEST(RVTemplateAreaDefinitionTest, GoldenXmlAndReadBack)
{
    RVTemplateAreaDefinitionList list;
    list.append(
        new RVTestAreaDefinition(IMAGEAREA, QRectF(0.1, 0.2, 0.5, 0.25), 0, true, AREA_POSITION_ANYWHERE, UNIT_PAGE));
    list.append(
        new RVTestAreaDefinition(TEXTAREA, QRectF(0.0125, 0.5, 0.3, 0.3), 0, false, AREA_POSITION_ANYWHERE, UNIT_PAGE));
    const QSize page(1000, 500);
    const QString first = written(list, page);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(first));
    const QDomElement layout = document.documentElement().firstChildElement(QStringLiteral("layout"));
    EXPECT_EQ(layout.attribute(QStringLiteral("width")), QStringLiteral("1000"));
    EXPECT_EQ(layout.attribute(QStringLiteral("height")), QStringLiteral("500"));
    // Collects the tag and the edges in the order top, left, bottom, right, which is not the x, y,
    // width, height order of QRectF.
    const auto attributes = [](const QDomElement &theElement) {
        QStringList result {theElement.tagName()};
        for (const char *name : {"top", "left", "bottom", "right", "rotation", "resizable"})
            result.append(theElement.attribute(QString::fromLatin1(name)));
        return result;
    };
    // Fractions times page: top 0.2 × 500 = 100, left 0.1 × 1000 = 100, bottom 0.45 × 500 = 225,
    // right 0.6 × 1000 = 600.
    EXPECT_EQ(attributes(layout.firstChildElement()), QStringList({"imagearea", "100", "100", "225", "600", "0", "1"}));
    // 12.5 and 312.5 round upwards.
    EXPECT_EQ(attributes(layout.firstChildElement().nextSiblingElement()),
              QStringList({"textarea", "250", "13", "400", "313", "0", "0"}));
    // A second write gives the same text, so writing leaves the areas unrounded in memory.
    EXPECT_EQ(written(list, page), first);

    RVTemplateAreaDefinitionList back;
    for (QDomElement e = layout.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        back.append(new RVTestAreaDefinition(e, QSizeF(page)));
    ASSERT_EQ(back.size(), 2);
    // Only the first area is compared as an object. The second lost precision on writing: its left
    // edge 0.0125 became 13 and reads back as 0.013. Its text is stable nevertheless, since 0.013
    // × 1000 is 13 again, and the last line checks that.
    EXPECT_EQ(*back.at(0), *list.at(0));
    EXPECT_EQ(back.at(1)->type(), RVAreaType(TEXTAREA));
    EXPECT_FALSE(back.at(1)->isResizable());
    EXPECT_EQ(written(back, page), first);
}

TEST(RVTemplateAreaDefinitionTest, InclinedAndAlignment)
{
    // Quarter turns in either direction keep the sides parallel to the page and are not inclined;
    // one degree already is.
    const struct
    {
        int myRotation;
        bool myInclined;
    } ROTATIONS[] = {{0, false}, {90, false}, {-90, false}, {180, false}, {45, true}, {-30, true}, {1, true}};
    for (const auto &c : ROTATIONS)
        EXPECT_EQ(RVTestAreaDefinition(IMAGEAREA, QRectF(0, 0, 1, 1), c.myRotation).isInclined(), c.myInclined)
            << c.myRotation;

    // The four flags of a row are the expected answers for the alignments 1, 2, 4 and 8, in that
    // order. A constraint to one side or to the spine still accepts 8, and only
    // AREA_POSITION_NOWHERE refuses it.
    const struct
    {
        RVAreaPositioningConstraint myConstraint;
        bool myLeft, myRight, myMiddle, myFull;
    } ALIGNMENTS[] = {{AREA_POSITION_LEFT_PAGE, true, false, false, true},
                      {AREA_POSITION_RIGHT_PAGE, false, true, false, true},
                      {AREA_POSITION_SPINE, false, false, true, true},
                      {AREA_POSITION_NOWHERE, false, false, false, false},
                      {AREA_POSITION_ANYWHERE, true, true, true, true}};
    for (const auto &c : ALIGNMENTS) {
        const RVTestAreaDefinition area(IMAGEAREA, QRectF(0, 0, 1, 1), 0, true, c.myConstraint);
        EXPECT_EQ(area.pageAlignmentIsOkay(RVPageAlignment(1)), c.myLeft) << c.myConstraint;
        EXPECT_EQ(area.pageAlignmentIsOkay(RVPageAlignment(2)), c.myRight) << c.myConstraint;
        EXPECT_EQ(area.pageAlignmentIsOkay(RVPageAlignment(4)), c.myMiddle) << c.myConstraint;
        EXPECT_EQ(area.pageAlignmentIsOkay(RVPageAlignment(8)), c.myFull) << c.myConstraint;
    }
    // A value outside the four tested alignments is refused by a constrained area.
    EXPECT_FALSE(RVTestAreaDefinition(IMAGEAREA, QRectF(0, 0, 1, 1), 0, true, AREA_POSITION_LEFT_PAGE)
                     .pageAlignmentIsOkay(RVPageAlignment(16)));
}

TEST(RVTemplateAreaDefinitionTest, ShapeFigures)
{
    const RVTestAreaDefinition square(IMAGEAREA, QRectF(0, 0, 200, 200));
    EXPECT_EQ(square.orientation(1).value(), ORIENTATION_QUADRATIC);
    // The argument weighs width against height, so the same square is landscape at 1.5 and
    // portrait at 0.5. Callers with fractional rectangles need it, because fractions alone do not
    // show the page's proportions.
    EXPECT_EQ(square.orientation(1.5).value(), ORIENTATION_LANDSCAPE);
    EXPECT_EQ(square.orientation(0.5).value(), ORIENTATION_PORTRAIT);
    // A rectangle without height counts as quadratic despite its width of 200, so no ratio with a
    // zero side decides.
    EXPECT_EQ(RVTestAreaDefinition(IMAGEAREA, QRectF(0, 0, 200, 0)).orientation(1).value(), ORIENTATION_QUADRATIC);
    EXPECT_EQ(square.areaAbilities().ability(), 114687);
    // Taking away resizing lowers the value by 27, which clears the bits 1, 2, 8 and 16 and leaves
    // the others as they were.
    EXPECT_EQ(RVTestAreaDefinition(IMAGEAREA, QRectF(0, 0, 1, 1), 0, false).areaAbilities().ability(), 114660);
    EXPECT_TRUE(square.isValid());
    EXPECT_FALSE(RVTestAreaDefinition(NULLAREA, QRectF(0, 0, 1, 1)).isValid());
    // isType() also accepts the more general kind, whereas type() gives the exact one; the empty
    // rectangle does not matter.
    EXPECT_TRUE(RVTestAreaDefinition(IMAGEAREA, QRectF()).isType(RVAreaType(ABSTRACTIMAGEAREA)));

    const RVTestAreaDefinition centred(IMAGEAREA, QRectF(0.25, 0.25, 0.5, 0.5));
    // The share of the page is 0.5 × 0.5 = 0.25. The weight point is measured from the page's
    // centre, where this rectangle's centre lies, hence (0, 0).
    EXPECT_DOUBLE_EQ(centred.calculateSpaciousness(), 0.25);
    EXPECT_EQ(centred.calculateWeightPoint(), QPointF(0, 0));
    const QPolygonF polygon = RVTestAreaDefinition(IMAGEAREA, QRectF(0, 0, 10, 20), 90).polygon(QSizeF(1, 1));
    ASSERT_EQ(polygon.size(), 4);
    // Turned by 90 degrees, the height of 20 becomes the width. The tolerance absorbs rounding in
    // the rotation.
    EXPECT_NEAR(polygon.boundingRect().width(), 20, 1e-9);
}

TEST(RVTemplateAreaDefinitionTest, MirroredCopyMovesOnlyTheRectangle)
{
    const RVTestAreaDefinition area(TEXTAREA, QRectF(0.1, 0.2, 0.3, 0.4), 0, false, AREA_POSITION_RIGHT_PAGE);
    std::unique_ptr<RVTemplateAreaDefinition> mirrored(area.clone(MIRROR_Y_AXIS));
    // The expected rectangle comes from the mirroring constructor of RVRotatedRect, so this checks
    // that clone() uses that rule and not the rule itself.
    EXPECT_EQ(mirrored->rotatedRect(), RVRotatedRect(area.rotatedRect(), MIRROR_Y_AXIS));
    EXPECT_FALSE(mirrored->isResizable());
    // The constraint is copied as it is: an area for the right page does not become one for the
    // left page when mirrored.
    EXPECT_EQ(mirrored->positioningConstraint(), AREA_POSITION_RIGHT_PAGE);
    EXPECT_EQ(mirrored->type(), area.type());
}

// Area elements come from outside files: any mangling reads to some area, never a crash.
TEST(RVTemplateAreaDefinitionTest, MangledElementsRead)
{
    // Contains both rectangle forms, optional attributes and a decoration child, so that mangling
    // can hit each of these reading paths.
    const QByteArray source = "<layout width=\"2000\" height=\"1000\"><imagearea x=\"100\" y=\"50\" width=\"300\" "
                              "height=\"200\" rotation=\"-30\" resizable=\"false\" align=\"Left\" imageFX=\"gray\" "
                              "creationRule=\"3\" alpha=\"0.5\"><border width=\"2\" enabled=\"1\"/></imagearea>"
                              "<textarea left=\"1\" top=\"2\" right=\"3\" bottom=\"4\" centerx=\"9\"/></layout>";
    for (quint32 seed = 1; seed <= 400; ++seed) {
        QDomDocument document;
        // Text that is no longer well-formed XML never reaches an area, so such seeds are passed
        // over.
        if (!document.setContent(rvMangled(source, seed)))
            continue;
        const QDomElement layout = document.documentElement();
        // A lost page size falls back to 0, so the areas also have to cope with an empty page.
        const QSizeF total(RVXMLParser::intAttribute(layout, QStringLiteral("width"), 0),
                           RVXMLParser::intAttribute(layout, QStringLiteral("height"), 0));
        for (QDomElement e = layout.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const RVTestAreaDefinition area(e, total);
            QDomElement parent = document.createElement(QStringLiteral("out"));
            area.buildXML(parent, total);
            // The results are dropped on purpose; the calls just have to return for whatever
            // rectangle was read.
            area.orientation(1.5);
            area.polygon(QSizeF(100, 100));
        }
    }
}
