/*
 * Exercises areas that carry an SVG image, a clipart name or calendar parameters by parsing small
 * XML elements and checking the resulting objects. For SVG areas, a string helper supplies the
 * image child and the fixture wraps it in an area element read against a page of 1000 × 500. From
 * there the tests compare sheets, shared image pointers, the XML written back and mirrored clones.
 * The list test puts SVG and clipart areas together to show how titles are merged and how a change
 * on the list reaches its areas.
 */
#include "templates/areas/RVTemplateAreaDefinitionList.h"
#include "templates/tests/areas/RVAreaKindsFixture.h"
#include "testsupport/RVMessageCapture.h"
#include "xml/svg/RVSVGImage.h"
#include "xml/svg/RVSVGImageRegistry.h"

#include <gtest/gtest.h>

namespace {
const QSizeF PAGE(1000, 500);

// The motif's image element with the sheets "Rot" (the default) and "Blau".
QString imageElement(const char *theTag = "svg_image")
{
    // One arg() call fills both the opening and the closing tag, since it replaces each occurrence
    // of the marker. The default title "Rot" maps to rot.css, which the tests below count on.
    return QStringLiteral(
               R"(<%1 fileName="categories/motive/stern.svg"><cssSheetTitleIdMap DefaultCssSheetTitle="Rot" )"
               R"(CustomCssSheet="eigen"><entry key="Rot" value="rot.css"/><entry key="Blau" value="blau.css"/>)"
               R"(</cssSheetTitleIdMap></%1>)")
        .arg(QString::fromLatin1(theTag));
}

class RVTemplateAreaDefinitionSVGTest : public RVAreaKindsFixture
{
protected:
    RVTemplateAreaDefinitionSVG readSVG(const QString &theAttributes, const QString &theChildren)
    {
        QDomDocument document;
        // EXPECT is needed here because ASSERT can stand only in functions returning void. The two
        // texts go in through one arg() call, so a percent sign in the attributes is not taken for
        // the second marker.
        EXPECT_TRUE(
            document.setContent(QStringLiteral(R"(<svgarea left="0" top="0" right="500" bottom="500" %1>%2</svgarea>)")
                                    .arg(theAttributes, theChildren)));
        return RVTemplateAreaDefinitionSVG(document.documentElement(), PAGE);
    }
};
} // namespace

TEST_F(RVTemplateAreaDefinitionSVGTest, ImageChildByItsKindKeyInAnyCase)
{
    const RVTemplateAreaDefinitionSVG lower = readSVG(QStringLiteral(R"(cssSheet=" blau.css")"), imageElement());
    ASSERT_NE(lower.svg(), nullptr);
    EXPECT_EQ(lower.svg()->type(), SVG_IMAGE);
    EXPECT_TRUE(lower.isValid());
    // The leading blank of the attribute survives reading; the sheet name is kept as it was
    // written.
    EXPECT_EQ(lower.cssSheet(), QStringLiteral(" blau.css"));
    // The area's own custom sheet is separate from the image's CustomCssSheet "eigen" and stays
    // empty without its attribute.
    EXPECT_EQ(lower.customCssSheet(), QString());

    // Equal image elements give one image object; such areas compare equal when their sheets do.
    const RVTemplateAreaDefinitionSVG upper =
        readSVG(QStringLiteral(R"(cssSheet=" blau.css")"), imageElement("SVG_IMAGE"));
    // This compares pointers, so it shows a shared object and not merely equal content, and the
    // tag's case plays no part in it.
    EXPECT_EQ(upper.svg(), lower.svg());
    EXPECT_TRUE(upper == lower);
    EXPECT_FALSE(readSVG(QStringLiteral(R"(cssSheet="rot.css")"), imageElement()) == lower);

    // The capture has to exist before the element is read, because the message is issued by the
    // constructor.
    RVMessageCapture messages;
    // The unknown element stands before a good image element, and the good one is not used in its
    // place: svg() stays null.
    const RVTemplateAreaDefinitionSVG unknown = readSVG(QString(), QStringLiteral("<svg_bild/>") + imageElement());
    EXPECT_EQ(messages.count(QStringLiteral(
                  "RVTemplateAreaDefinitionSVG::RVTemplateAreaDefinitionSVG unknown svgImageType svg_bild")),
              1)
        << messages.messages().join('\n').toStdString();
    EXPECT_EQ(unknown.svg(), nullptr);
    EXPECT_FALSE(unknown.isValid());
    EXPECT_TRUE(unknown.availableCssSheets().isEmpty());
    // Without image the sheet cannot change, and nothing but the sheets is written.
    RVTemplateAreaDefinitionSVG copy(unknown, MIRROR_NONE);
    copy.setCssSheetByTitle(QStringLiteral("Rot"));
    EXPECT_EQ(copy.cssSheet(), QString());
    // The fallback "missing" tells an absent attribute from an empty one: cssSheet is written even
    // when it is empty.
    const QDomElement written = RVAreaElements::written(unknown, PAGE);
    EXPECT_EQ(written.attribute(QStringLiteral("cssSheet"), QStringLiteral("missing")), QString());
    // The image would follow the decoration, so a shadow as last child means that no image element
    // was written.
    EXPECT_EQ(written.lastChildElement().tagName(), QStringLiteral("shadow"));

    // A file outside the design content is no image the registry keeps.
    const RVTemplateAreaDefinitionSVG outside =
        readSVG(QString(), QStringLiteral(R"(<svg_image fileName="/etc/passwd"/>)"));
    EXPECT_EQ(outside.svg(), nullptr);
}

TEST_F(RVTemplateAreaDefinitionSVGTest, SheetsByTitle)
{
    RVTemplateAreaDefinitionSVG area = readSVG(QStringLiteral(R"(cssSheet="rot.css")"), imageElement());
    EXPECT_EQ(area.availableCssSheets(), area.svg()->cssSheets());
    area.setCssSheetByTitle(QStringLiteral("Blau"));
    EXPECT_EQ(area.cssSheet(), QStringLiteral("blau.css"));
    // The image offers no such title, so the sheet chosen before stays.
    area.setCssSheetByTitle(QStringLiteral("Grün"));
    EXPECT_EQ(area.cssSheet(), QStringLiteral("blau.css"));

    // Built without a sheet, the area takes the image's default sheet.
    const RVTemplateAreaDefinitionSVG built(RVRotatedRect(QRectF(1, 2, 3, 4), 0), true, area.svg(), QString(),
                                            QStringLiteral("eigen"));
    // The empty sheet is resolved through the default title: "Rot" leads to rot.css.
    EXPECT_EQ(built.cssSheet(), QStringLiteral("rot.css"));
    EXPECT_FALSE(built.isNormalized());
    // A sheet passed to the constructor takes precedence over the image's default.
    EXPECT_EQ(RVTemplateAreaDefinitionSVG(RVRotatedRect(), true, area.svg(), QStringLiteral("blau.css"), QString())
                  .cssSheet(),
              QStringLiteral("blau.css"));
    std::unique_ptr<RVTemplateAreaDefinition> mirrored(built.clone(MIRROR_Y_AXIS));
    // The clone refers to the same image object; mirroring does not duplicate it.
    EXPECT_EQ(static_cast<RVTemplateAreaDefinitionSVG &>(*mirrored).svg(), built.svg());
    EXPECT_EQ(static_cast<RVTemplateAreaDefinitionSVG &>(*mirrored).customCssSheet(), QStringLiteral("eigen"));
}

TEST_F(RVTemplateAreaDefinitionSVGTest, ListGathersSheetsAndNamesTheFirstClipart)
{
    RVTemplateAreaDefinitionList list;
    list.append(new RVTemplateAreaDefinitionSVG(readSVG(QStringLiteral(R"(cssSheet="rot.css")"), imageElement())));
    // Same file as the first area but another title map, so the two areas resolve "Blau"
    // differently.
    const QString other =
        QStringLiteral(R"(<svg_image fileName="categories/motive/stern.svg"><cssSheetTitleIdMap )"
                       R"(DefaultCssSheetTitle="Gelb" CustomCssSheet="mein"><entry key="Blau" value="anders.css"/>)"
                       R"(<entry key="Gelb" value="gelb.css"/></cssSheetTitleIdMap></svg_image>)");
    list.append(new RVTemplateAreaDefinitionSVG(readSVG(QString(), other)));
    const RVAreaDescription description(RVRotatedRect(QRectF(0, 0, 1, 1), 0), true, RVAreaDecoration(), IMAGE_FX_NONE);
    // This clipart area has no name and the next one has; the difference matters for
    // updateClipart() below.
    list.append(new RVTemplateAreaDefinitionClipart(description, QString(), AREA_POSITION_ANYWHERE));
    list.append(new RVTemplateAreaDefinitionClipart(description, QStringLiteral("mond"), AREA_POSITION_ANYWHERE));

    // For a title offered twice the first area's value stays: "Blau" is blau.css and not
    // anders.css. The default title and the custom sheet go the other way, "Gelb" and "mein" of
    // the second area replacing "Rot" and "eigen" of the first.
    const RVCssSheetTitleIdMap sheets = list.availableCssSheets();
    EXPECT_EQ(sheets.value(QStringLiteral("Blau")), QStringLiteral("blau.css"))
        << "the first area offering a title decides";
    EXPECT_EQ(sheets.value(QStringLiteral("Gelb")), QStringLiteral("gelb.css"));
    EXPECT_EQ(sheets.defaultCssSheetTitle(), QStringLiteral("Gelb"));
    EXPECT_EQ(sheets.customCssSheet(), QStringLiteral("mein"));

    // The title is looked up in each area's own image, not in the merged map, so the same title
    // sets blau.css in one area and anders.css in the other.
    list.setCssSheetByTitle(QStringLiteral("Blau"));
    EXPECT_EQ(static_cast<RVTemplateAreaDefinitionSVG *>(list.at(0))->cssSheet(), QStringLiteral("blau.css"));
    EXPECT_EQ(static_cast<RVTemplateAreaDefinitionSVG *>(list.at(1))->cssSheet(), QStringLiteral("anders.css"));

    // The name lands in the unnamed clipart area at index 2, while the later one keeps "mond".
    list.updateClipart(QStringLiteral("stern"));
    EXPECT_EQ(static_cast<RVTemplateAreaDefinitionClipart *>(list.at(2))->clipart(), QStringLiteral("stern"));
    EXPECT_EQ(static_cast<RVTemplateAreaDefinitionClipart *>(list.at(3))->clipart(), QStringLiteral("mond"));
}

TEST_F(RVTemplateAreaDefinitionSVGTest, ClipartNameReadIsAlwaysSet)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(R"(<l><clipartarea/><clipartarea uniqueName=" mond "/></l>)")));
    // An element without uniqueName still counts as having a clipart, though its name is empty and
    // no object belongs to it. The area built from QString() further down reports no clipart, so
    // hasClipart() must not be replaced by a test for an empty name.
    const RVTemplateAreaDefinitionClipart missing(document.documentElement().firstChildElement(), PAGE);
    EXPECT_TRUE(missing.hasClipart());
    EXPECT_EQ(missing.clipart(), QString());
    EXPECT_EQ(missing.clipartAsObject(), nullptr);
    const RVTemplateAreaDefinitionClipart named(document.documentElement().lastChildElement(), PAGE);
    // Blanks around the name are removed on reading, unlike those of an SVG area's cssSheet.
    EXPECT_EQ(named.clipart(), QStringLiteral("mond"));
    EXPECT_FALSE(named == missing);

    const RVAreaDescription description(RVRotatedRect(QRectF(0, 0, 1, 1), 0), true, RVAreaDecoration(), IMAGE_FX_NONE);
    const RVTemplateAreaDefinitionClipart none(description, QString(), AREA_POSITION_ANYWHERE);
    EXPECT_FALSE(none.hasClipart());
    EXPECT_EQ(none.clipartAsObject(), nullptr);
    std::unique_ptr<RVTemplateAreaDefinition> mirrored(named.clone(MIRROR_X_AXIS));
    EXPECT_EQ(static_cast<RVTemplateAreaDefinitionClipart &>(*mirrored).clipart(), QStringLiteral("mond"));
}

TEST_F(RVTemplateAreaDefinitionSVGTest, CalendarParametersRoundTrip)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(
        R"(<calendararea left="0" top="0" right="1000" bottom="500" font="Serif" fontsize_percentage="80" colorschema="Rot" )"
        R"(layoutschema="Monat" offsetmonth="-1" show_holiday="0"/>)")));
    const RVTemplateAreaDefinitionCalendarium area(document.documentElement(), PAGE);
    EXPECT_EQ(area.calendariumParameters().fontSizePercentage(), 80);
    EXPECT_EQ(area.colorSchema().name(), QStringLiteral("Rot"));
    // Writing and reading use the same page size; otherwise the rectangle would come back scaled
    // and the areas would differ.
    const RVTemplateAreaDefinitionCalendarium back(RVAreaElements::written(area, PAGE), PAGE);
    EXPECT_TRUE(back.calendariumParameters() == area.calendariumParameters());
    EXPECT_TRUE(back == area);
    // The unmirrored copy starts with the fields of an area equal to the first one, so the
    // inequality below comes from the replaced parameters.
    RVTemplateAreaDefinitionCalendarium other(back, MIRROR_NONE);
    other.setCalendariumParameters(RVCalendariumParameters());
    EXPECT_FALSE(other == area);
}
