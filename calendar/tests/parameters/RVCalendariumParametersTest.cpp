/*
 * Checks the parameter set of a calendar area, which combines a named colour schema, a named
 * layout schema and values of its own. The fixture writes two small schema files and points the
 * resource lookup at them, which must happen before the first schema is looked up. Parameters are
 * then filled through setters or from XML attributes, written back and compared. The remaining
 * tests cover copying, the font size arithmetic and the questions asked when painting a cell.
 */
#include "calendar/parameters/RVCalendariumParameters.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDomDocument>

#include <gtest/gtest.h>
#include <limits>

namespace {

// The cells are built for the painting checks: Sunday pairs a transparent background with a black
// border, Month an opaque background with a transparent border. "Blau" has no cells and serves as
// a second name to switch to.
const char COLORS[] = R"(<s>
  <calendararea schema="Rot" bgcolor="red" gridcolor="green" outlinecolor="blue">
    <cell type="CALENDAR_CELL_TYPE_WEEKDAY" bgcolor="yellow" bordercolor="black" textcolor="#00ff00"/>
    <cell type="CALENDAR_CELL_TYPE_SUNDAY" bgcolor="transparent" bordercolor="black"/>
    <cell type="CALENDAR_CELL_TYPE_MONTH" bgcolor="red" bordercolor="transparent"/>
  </calendararea>
  <calendararea schema="Blau" bgcolor="blue"/>
</s>)";

// The offset of 3 in "Monat" is there to show that it does not reach the parameters, and "A$$B"
// stands for two column headers. The Month cell has a font size without a face and Sunday has no
// border type; "Liste" leaves everything but its type unset.
const char LAYOUTS[] = R"(<s>
  <calendararea schema="Monat" type="CALENDAR_ONE_WEEK_PER_ROW" offsetmonth="3" extrainformation="A$$B"
                gridshow="true" renderinfo="CALENDAR_RENDER_DAYS">
    <cell type="CALENDAR_CELL_TYPE_WEEKDAY" bordertype="CALENDAR_BORDER_ALL" paddingleft="7"><font face="Serif" size="10"/></cell>
    <cell type="CALENDAR_CELL_TYPE_MONTH" bordertype="CALENDAR_BORDER_TOP"><font size="10"/></cell>
    <cell type="CALENDAR_CELL_TYPE_SUNDAY"/>
  </calendararea>
  <calendararea schema="Liste" type="CALENDAR_ONE_DAY_PER_ROW"/>
</s>)";

// The schema lists over the fixture files; the lists load them on their first use.
class RVCalendariumParametersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myTree.write(QStringLiteral("calendar_schema.xml"), COLORS);
        myTree.write(QStringLiteral("calendar_layout.xml"), LAYOUTS);
        // The files have to be written before this, and a failure stops the test here, as the
        // later expectations hold only for these schemas.
        ASSERT_TRUE(myResources.point(myTree.path()));
    }

    // theAttributes read into a new parameter set.
    RVCalendariumParameters read(const QString &theAttributes)
    {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(QStringLiteral("<calendarium %1/>").arg(theAttributes)));
        RVCalendariumParameters parameters;
        parameters.read(document.documentElement());
        return parameters;
    }

    static QDomElement written(const RVCalendariumParameters &theParameters)
    {
        // The document is static so that it outlives the elements handed out; each element is left
        // unattached, so results of several calls do not mix.
        static QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("calendarium"));
        theParameters.write(element);
        return element;
    }

    // Declared before myResources and therefore destroyed after it, so the tree object outlives
    // the override that was given its path.
    RVTestTree myTree;
    RVResourceOverride myResources;
};

} // namespace

TEST_F(RVCalendariumParametersTest, ValidOnceBothSchemasAreNamed)
{
    RVCalendariumParameters parameters;
    EXPECT_FALSE(parameters.isValid());
    RVMessageCapture messages;
    // An unknown name and an empty one are both refused, with different messages, and neither
    // makes the set valid.
    parameters.setColorSchema(QStringLiteral("Lila"));
    EXPECT_EQ(messages.count(QStringLiteral("RVCalendariumParametersImpl::setColorSchema: name: Lila not found !")), 1);
    parameters.setColorSchema(QString());
    EXPECT_EQ(messages.count(QStringLiteral("RVCalendariumParametersImpl::setColorSchema: no name defined !")), 1);
    parameters.setLayoutSchema(QStringLiteral("Monat"));
    // The layout alone is not enough; the set turns valid only when the colour schema is named as
    // well.
    EXPECT_FALSE(parameters.isValid());
    parameters.setColorSchema(QStringLiteral("Rot"));
    EXPECT_TRUE(parameters.isValid());
    EXPECT_EQ(parameters.colorSchemaName(), QStringLiteral("Rot"));
    EXPECT_EQ(parameters.type(), CALENDAR_ONE_WEEK_PER_ROW);
    parameters.setLayoutSchema(QStringLiteral("Woche"));
    EXPECT_EQ(messages.count(QStringLiteral("RVCalendariumParametersImpl::setLayoutSchema: LayoutSchemaName: Woche "
                                            "not found !")),
              1);
    EXPECT_EQ(parameters.type(), CALENDAR_ONE_WEEK_PER_ROW) << "an unknown name keeps the schema";

    RVMessageCapture reading;
    // Reading goes through the same check as the setter: the unknown colour schema is reported
    // once and the set stays invalid although its layout exists.
    EXPECT_FALSE(read(QStringLiteral("colorschema='Lila' layoutschema='Monat'")).isValid());
    EXPECT_EQ(reading.count(QStringLiteral("setColorSchema: name: Lila not found !")), 1);
}

TEST_F(RVCalendariumParametersTest, ReadingTheAttributes)
{
    const struct
    {
        const char *attributes;
        // Without the attribute the name is Arial, but an attribute that is present and empty
        // gives an empty name. Surrounding spaces are cut off.
        const char *font;
        // The older fontsize counts in steps of ten percent, so 3 becomes 30. If
        // fontsize_percentage is present too, it wins: 3 with -20 gives -20.
        int percentage;
        // Text that is no number gives 0, and values beyond the limit are cut to it on either
        // side. The smallest int is a case of its own, because its positive counterpart does not
        // fit into an int.
        int offset;
        // "no" and "0" switch holidays off; a missing attribute or an unknown word leaves them on.
        bool holidays;
        // The layout schema supplies the headers unless the area has its own: "Monat" gives A$$B,
        // and extrainformation='C' replaces it.
        const char *headers;
    } rows[] = {
        {"", "Arial", 0, 0, true, ""},
        {"layoutschema='Monat'", "Arial", 0, 0, true, "A$$B"},
        {"layoutschema='Monat' offsetmonth='-1' show_holiday='no' extrainformation='C'", "Arial", 0, -1, false, "C"},
        {"fontsize='3'", "Arial", 30, 0, true, ""},
        {"fontsize='3' fontsize_percentage='-20' font=' Serif '", "Serif", -20, 0, true, ""},
        {"fontsize_percentage='' font=''", "", 0, 0, true, ""},
        {"show_holiday='0' offsetmonth='x'", "Arial", 0, 0, false, ""},
        {"show_holiday='vielleicht'", "Arial", 0, 0, true, ""},
        {"offsetmonth='2147483647'", "Arial", 0, RVCalendariumLayoutSchema::ourMaximumOffsetMonths, true, ""},
        {"offsetmonth='-2147483648'", "Arial", 0, -RVCalendariumLayoutSchema::ourMaximumOffsetMonths, true, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.attributes);
        const RVCalendariumParameters parameters = read(QString::fromUtf8(row.attributes));
        EXPECT_EQ(parameters.fontName(), QString::fromUtf8(row.font));
        EXPECT_EQ(parameters.fontSizePercentage(), row.percentage);
        EXPECT_EQ(parameters.offsetMonth(), row.offset) << "the schema's own offset does not survive";
        EXPECT_EQ(parameters.showHolidays(), row.holidays);
        EXPECT_EQ(parameters.columnHeaders(), QString::fromUtf8(row.headers));
    }
    RVCalendariumParameters notAnElement;
    // A text node is not an element, so there are no attributes to read and the default font
    // stays.
    notAnElement.read(QDomDocument().createTextNode(QStringLiteral("x")));
    EXPECT_EQ(notAnElement.fontName(), QStringLiteral("Arial"));
}

TEST_F(RVCalendariumParametersTest, WrittenAndReadBack)
{
    RVCalendariumParameters parameters = read(QStringLiteral("colorschema='Rot' layoutschema='Monat'"));
    parameters.setFont(QStringLiteral("DejaVu Sans"));
    parameters.setFontSizePercentage(-15);
    parameters.setOffsetMonth(2);
    parameters.setShowHolidays(false);
    parameters.setColumnHeaders(QStringList {QStringLiteral("x"), QStringLiteral("y")});
    // Cyan and a hidden grid contradict the schemas, which say red and a shown grid, so the checks
    // at the end can tell whether these two were carried over.
    parameters.setBgColor(Qt::cyan);
    parameters.setShowGrid(false);
    const QDomElement element = written(parameters);
    EXPECT_EQ(element.attribute(QStringLiteral("show_holiday")), QStringLiteral("0"));
    EXPECT_EQ(element.attribute(QStringLiteral("offsetmonth")), QStringLiteral("2"));
    // The older attribute is understood on reading but not written; the size goes out as
    // fontsize_percentage.
    EXPECT_FALSE(element.hasAttribute(QStringLiteral("fontsize")));

    RVCalendariumParameters back;
    back.read(element);
    const QDomNamedNodeMap attributes = element.attributes();
    // The seven are both schema names, font, fontsize_percentage, offsetmonth, show_holiday and
    // extrainformation. Fixing the number keeps the loop below from passing over a lost attribute.
    ASSERT_EQ(attributes.count(), 7);
    // The second writing is compared by attribute name, since the order in a QDomNamedNodeMap is
    // not to be relied on.
    const QDomElement again = written(back);
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        EXPECT_EQ(again.attribute(name), element.attribute(name)) << name.toStdString();
    }
    EXPECT_EQ(back.fontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(back.columnHeadersList(), (QStringList {QStringLiteral("x"), QStringLiteral("y")}));
    // Area colours and the grid are not written: the named schema's come back.
    EXPECT_EQ(back.bgColor(), QColor(Qt::red));
    EXPECT_TRUE(back.showGrid());
    EXPECT_EQ(back.renderingInformation(), CALENDAR_RENDER_DAYS);

    // Neither offset 0 nor empty headers are written; show_holiday always is.
    const QDomElement plain = written(read(QStringLiteral("colorschema='Blau' layoutschema='Liste'")));
    EXPECT_FALSE(plain.hasAttribute(QStringLiteral("offsetmonth")));
    EXPECT_FALSE(plain.hasAttribute(QStringLiteral("extrainformation")));
    EXPECT_EQ(plain.attribute(QStringLiteral("show_holiday")), QStringLiteral("1"));
    // Size and font are written even at their default values, unlike the offset and the headers.
    EXPECT_EQ(plain.attribute(QStringLiteral("fontsize_percentage")), QStringLiteral("0"));
    EXPECT_EQ(plain.attribute(QStringLiteral("font")), QStringLiteral("Arial"));
    EXPECT_EQ(plain.attribute(QStringLiteral("colorschema")), QStringLiteral("Blau"));
    EXPECT_EQ(plain.attribute(QStringLiteral("layoutschema")), QStringLiteral("Liste"));
}

// Each round starts from equal sets, changes one of them and checks that the other keeps its
// value. The three setters touch a colour, a plain number and a schema, so each of these must
// detach the copy before writing.
TEST_F(RVCalendariumParametersTest, CopiesShareUntilOneChanges)
{
    RVCalendariumParameters one = read(QStringLiteral("colorschema='Rot' layoutschema='Monat'"));
    RVCalendariumParameters two = one;
    EXPECT_EQ(one, two);
    two.setOutlineColor(Qt::black);
    EXPECT_NE(one, two);
    EXPECT_EQ(one.outlineColor(), QColor(Qt::blue));
    two = one;
    two.setFontSizePercentage(5);
    EXPECT_EQ(one.fontSizePercentage(), 0);
    EXPECT_NE(one, two);
    two = one;
    two.setColorSchema(QStringLiteral("Blau"));
    EXPECT_EQ(one.colorSchemaName(), QStringLiteral("Rot"));
}

TEST_F(RVCalendariumParametersTest, FontsArePixelFontsFor200Dpi)
{
    RVCalendariumParameters parameters;
    parameters.setLayoutSchema(QStringLiteral("Monat"));
    const struct
    {
        int percentage;
        int pixels;
    } rows[] = {{0, 27}, {20, 33}, {-100, 2}, {-1000, 2}, {std::numeric_limits<int>::max(), 2777}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.percentage);
        parameters.setFontSizePercentage(row.percentage);
        EXPECT_EQ(parameters.font(CALENDAR_CELL_TYPE_MONTH).pixelSize(), row.pixels);
    }
    // The family is the schema's until the area names one.
    parameters.setFontSizePercentage(0);
    EXPECT_EQ(parameters.font(CALENDAR_CELL_TYPE_WEEKDAY).family(), QStringLiteral("Serif"));
    parameters.setFont(QStringLiteral("Arial"));
    EXPECT_EQ(parameters.font(CALENDAR_CELL_TYPE_WEEKDAY).family(), QStringLiteral("Arial"));
    EXPECT_GT(parameters.fontMetrics(CALENDAR_CELL_TYPE_WEEKDAY).height(), 0);
    // The older size steps from a file: ten times any int stays an int.
    parameters.setFontSize(std::numeric_limits<int>::max());
    // Ten times the largest int would overflow, so the percentage stops at the largest int.
    EXPECT_EQ(parameters.fontSizePercentage(), std::numeric_limits<int>::max());
    parameters.setFontSize(std::numeric_limits<int>::min());
    // At the other end the size again comes out at the smallest font, not at a negative or wrapped
    // one.
    EXPECT_EQ(parameters.font(CALENDAR_CELL_TYPE_MONTH).pixelSize(), 2);
}

TEST_F(RVCalendariumParametersTest, CellQuestions)
{
    const RVCalendariumParameters parameters = read(QStringLiteral("colorschema='Rot' layoutschema='Monat'"));
    EXPECT_EQ(parameters.cellPaddingLeft(CALENDAR_CELL_TYPE_WEEKDAY), 7);
    EXPECT_EQ(parameters.borderType(CALENDAR_CELL_TYPE_WEEKDAY), CALENDAR_BORDER_ALL);
    EXPECT_EQ(parameters.backgroundColor(CALENDAR_CELL_TYPE_WEEKDAY, false), QColor(Qt::yellow));
    // The fixture's #00ff00 is what Qt::green means; the colour name "green" in XML would be the
    // darker #008000.
    EXPECT_EQ(parameters.fontColor(CALENDAR_CELL_TYPE_WEEKDAY, true), QColor(Qt::green));
    // "A$$B" is split at the double dollar sign into two headers.
    EXPECT_EQ(parameters.countExtraInformation(), 2);
    EXPECT_TRUE(parameters.shouldIPaintTheBorder(CALENDAR_CELL_TYPE_WEEKDAY, true));
    // No sides: no border even in black.
    EXPECT_FALSE(parameters.shouldIPaintTheBorder(CALENDAR_CELL_TYPE_SUNDAY, true));
    // Sides but a transparent colour.
    EXPECT_FALSE(parameters.shouldIPaintTheBorder(CALENDAR_CELL_TYPE_MONTH, false));
    // Month and Sunday are opposites here: Month's red background is painted though its border is
    // not, and Sunday's transparent one is skipped.
    EXPECT_TRUE(parameters.shouldIPaintTheBackground(CALENDAR_CELL_TYPE_MONTH, false));
    EXPECT_FALSE(parameters.shouldIPaintTheBackground(CALENDAR_CELL_TYPE_SUNDAY, false));
    EXPECT_FALSE(RVCalendariumParameters::isOpaqueColor(QColor()));
    EXPECT_FALSE(RVCalendariumParameters::isOpaqueColor(QColor(255, 0, 0, 0)));
    // Opaque here means not fully transparent: alpha 1 of 255 already counts, while alpha 0 and an
    // invalid colour do not.
    EXPECT_TRUE(RVCalendariumParameters::isOpaqueColor(QColor(255, 0, 0, 1)));
}
