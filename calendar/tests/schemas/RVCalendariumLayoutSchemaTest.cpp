/*
 * Checks how a calendar_layout.xml becomes rows of layout schemas: area attributes, cell
 * attributes, completed cell types and the default cell layout. Unlike the colour list, this one
 * is filled without an init() call, so load() puts the file and the resource path in place before
 * it creates the model. Other tests read single elements into a schema or cell info to pin bounds,
 * header splitting, equality and detaching. The last two go over the shipped file and over 200
 * mangled copies of the fixture.
 */
#include "calendar/schemas/RVCalendariumLayoutSchemaListModel.h"
#include "core/geometry/RV254DPI.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDomDocument>
#include <QSet>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Five calendararea elements, one of them nameless, give four rows. "Jahr" appears twice with
// different types, so a test can tell which one a lookup found. The border keys are accepted in
// both spellings, CALENDAR_ and CALENDER_, and the cell keys in either case.
const char FIXTURE[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<layouts>
  <calendararea schema="Leer"/>
  <calendararea type="CALENDAR_YEAR"/>
  <calendararea schema="Jahr" type="CALENDAR_YEAR" gridshow="true" offsetmonth="-2"
                renderinfo="CALENDAR_RENDER_YEAR_LONG, CALENDAR_RENDER_DAYS" extrainformation="Termine$$">
    <cell type="CALENDAR_CELL_TYPE_WEEKDAY" bordertype="CALENDAR_BORDER_LEFT,CALENDER_BORDER_TOP" bordersize="5"
          textalign="alignleft,aligntop" paddingtop="1" paddingbottom="2" paddingleft="3" paddingright="4"
          maxfontsize="30"/>
    <cell type="CALENDAR_CELL_TYPE_SATURDAY" textalign="nowhere" maxfontsize="30">
      <font face="Serif" size="20"/>
      <font face="Sans" size="11" bold="yes"/>
    </cell>
    <cell type="calendar_cell_type_month" bordertype="calender_border_all"/>
  </calendararea>
  <calendararea schema="Gitter" gridshow="True" areatype="CALENDAR_AREA_CIRCLE"/>
  <calendararea schema="Jahr" type="CALENDAR_HOLIDAYS"/>
</layouts>
)";

// Reaches an index past the last row, as a stale view may hold one.
class RVLayoutSchemaList : public RVCalendariumLayoutSchemaListModel
{
public:
    using RVCalendariumLayoutSchemaListModel::createIndex;
};

// Holds the list by pointer, since it can be created only after the test file is in place.
class RVCalendariumLayoutSchemaTest : public ::testing::Test
{
protected:
    // Returns a value, so it must use EXPECT_TRUE: ASSERT_TRUE compiles only in a function
    // returning void. The pointer stays owned by myModel and is good until the next load().
    RVLayoutSchemaList *load(const QByteArray &theContent = QByteArray(FIXTURE))
    {
        myTree.write(QStringLiteral("calendar_layout.xml"), theContent);
        EXPECT_TRUE(myResources.point(myTree.path()));
        myModel.reset(new RVLayoutSchemaList());
        return myModel.get();
    }

    // Destroyed in reverse order: the list, then the override, then the tree that the override
    // points to.
    RVTestTree myTree;
    RVResourceOverride myResources;
    std::unique_ptr<RVLayoutSchemaList> myModel;
};

// The answers of the default cell layout.
void expectNullInfo(const RVCalendariumLayoutSchema &theSchema, RVCalendarCellType theType)
{
    EXPECT_EQ(theSchema.cellBorderWidth(theType), 2);
    EXPECT_EQ(theSchema.borderType(theType), CALENDAR_BORDER_NONE);
    EXPECT_EQ(theSchema.textAlignment(theType), int(Qt::AlignCenter));
    EXPECT_EQ(theSchema.cellPaddingTop(theType) + theSchema.cellPaddingBottom(theType) +
                  theSchema.cellPaddingLeft(theType) + theSchema.cellPaddingRight(theType),
              0);
    EXPECT_EQ(theSchema.font(theType), RV254DPI::instance()->createDefaultFont());
}

} // namespace

TEST_F(RVCalendariumLayoutSchemaTest, TheFixtureLoads)
{
    // Has to be in place before load(), because creating the list reads the file and gives the
    // message.
    RVMessageCapture messages;
    RVLayoutSchemaList *model = load();
    EXPECT_EQ(messages.count(QStringLiteral("Namenloses Schema in calendar_layout.xml")), 1);
    ASSERT_EQ(model->rowCount(), 4);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model->findIndex(QStringLiteral("Jahr")), 1);
    // findIndex() gives the first "Jahr", row 1 of type 6, but findSchema() the last, row 3 of
    // type 9.
    EXPECT_EQ(model->findSchema(QStringLiteral("Jahr")).type(), RVCalendariumType(9));
    EXPECT_EQ(model->findIndex(QStringLiteral("Nichts")), -1);
    EXPECT_EQ(model->data(model->index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("Gitter"));
    EXPECT_EQ(model->data(model->index(2, 0), Qt::EditRole).toString(), QStringLiteral("Gitter"));
    EXPECT_FALSE(model->data(model->index(2, 0), Qt::BackgroundRole).isValid());
    // Row 4 is one past the end; index() would turn it into an invalid index before data() saw it.
    EXPECT_FALSE(model->data(model->createIndex(4, 0), Qt::DisplayRole).isValid());
    for (int row : {-1, 4})
        EXPECT_FALSE(model->schema(row).isValid());
}

TEST_F(RVCalendariumLayoutSchemaTest, AreaAttributes)
{
    RVLayoutSchemaList *model = load();
    const RVCalendariumLayoutSchema empty = model->schema(0);
    // Reading an element without renderinfo sets 0, while a schema that was never read keeps the
    // constructor's 2, as checked below.
    EXPECT_EQ(empty.renderingInformation(), RVCalendarRenderingInformation(0)) << "the default text is no key";
    EXPECT_EQ(empty.type(), RVCalendariumType(0));
    EXPECT_FALSE(empty.gridShow());
    EXPECT_EQ(empty.countColumnHeaders(), 1);
    // Splitting an empty text still gives one empty header, so the count is 1 and not 0.
    EXPECT_EQ(empty.columnHeadersList(), QStringList {QString()});
    EXPECT_EQ(RVCalendariumLayoutSchema().renderingInformation(), RVCalendarRenderingInformation(2));
    const RVCalendariumLayoutSchema year = model->schema(1);
    EXPECT_EQ(year.type(), RVCalendariumType(6));
    // The two keys are joined bit by bit: 512 | 1 = 513.
    EXPECT_EQ(year.renderingInformation(), RVCalendarRenderingInformation(513));
    EXPECT_TRUE(year.gridShow());
    EXPECT_EQ(year.offsetMonth(), -2);
    // The element says nothing about holidays, so this is the default.
    EXPECT_TRUE(year.showHolidays());
    // "Termine$$" splits at "$$" into "Termine" and an empty second header.
    EXPECT_EQ(year.countColumnHeaders(), 2);
    const RVCalendariumLayoutSchema grid = model->schema(2);
    EXPECT_FALSE(grid.gridShow()) << "only \"true\" as written";
    EXPECT_EQ(grid.areaShape(), CALENDAR_AREA_CIRCLE);
}

TEST_F(RVCalendariumLayoutSchemaTest, CellAttributes)
{
    const RVCalendariumLayoutSchema year = load()->schema(1);
    // Left and top are joined as bits, 4 | 1 = 5, although the second key is spelled CALENDER_.
    EXPECT_EQ(year.borderType(CALENDAR_CELL_TYPE_WEEKDAY), RVCalendarBorderType(5));
    EXPECT_EQ(year.cellBorderWidth(CALENDAR_CELL_TYPE_WEEKDAY), 5);
    // Qt::AlignLeft is 1 and Qt::AlignTop is 32, together 33.
    EXPECT_EQ(year.textAlignment(CALENDAR_CELL_TYPE_WEEKDAY), 33);
    EXPECT_EQ(year.cellPaddingTop(CALENDAR_CELL_TYPE_WEEKDAY), 1);
    EXPECT_EQ(year.cellPaddingBottom(CALENDAR_CELL_TYPE_WEEKDAY), 2);
    EXPECT_EQ(year.cellPaddingLeft(CALENDAR_CELL_TYPE_WEEKDAY), 3);
    EXPECT_EQ(year.cellPaddingRight(CALENDAR_CELL_TYPE_WEEKDAY), 4);
    // This cell has no font child. It answers a plain QFont, not the default font that a type
    // without any cell gets.
    EXPECT_EQ(year.font(CALENDAR_CELL_TYPE_WEEKDAY), QFont()) << "a cell's own font starts unbound";
    // 1 is Qt::AlignLeft, so an unknown word does not fall back to the centred default of a
    // missing cell.
    EXPECT_EQ(year.textAlignment(CALENDAR_CELL_TYPE_SATURDAY), 1) << "an unknown word";
    EXPECT_EQ(year.borderType(CALENDAR_CELL_TYPE_SATURDAY), CALENDAR_BORDER_NONE);
    // A cell without bordersize keeps the width 2 of the default layout.
    EXPECT_EQ(year.cellBorderWidth(CALENDAR_CELL_TYPE_SATURDAY), 2);
    const QFont saturday = year.font(CALENDAR_CELL_TYPE_SATURDAY);
    EXPECT_EQ(saturday.family(), QStringLiteral("Sans")) << "the last font child wins";
    EXPECT_EQ(saturday.pointSize(), 11);
    EXPECT_TRUE(saturday.bold());
    EXPECT_EQ(year.borderType(CALENDAR_CELL_TYPE_MONTH), CALENDAR_BORDER_ALL);
    // Vacations take the Saturday; Sunday and holiday have no cell and answer the default.
    EXPECT_EQ(year.font(CALENDAR_CELL_TYPE_SCHOOL_VACATION), saturday);
    EXPECT_EQ(year.textAlignment(CALENDAR_CELL_TYPE_SCHOOL_VACATION), 1);
    // The holiday would take the Sunday's cell, but this layout has none to take.
    expectNullInfo(year, CALENDAR_CELL_TYPE_SUNDAY);
    expectNullInfo(year, CALENDAR_CELL_TYPE_HOLIDAY);
    expectNullInfo(RVCalendariumLayoutSchema(), CALENDAR_CELL_TYPE_TITLE);
}

TEST_F(RVCalendariumLayoutSchemaTest, MaximumFontSizeCountsOnlyWithAFont)
{
    QDomDocument document;
    document.setContent(QByteArray(R"(<c><cell maxfontsize="30"/><cell maxfontsize="30"><font/></cell></c>)"));
    const QDomElement first = document.documentElement().firstChildElement();
    // The attribute is there, but without a font child it is not taken over.
    EXPECT_EQ(RVCalendariumLayoutCellInfo(first).maxFontSize(), 0);
    // An empty font element is enough to make the 30 count.
    EXPECT_EQ(RVCalendariumLayoutCellInfo(first.nextSiblingElement()).maxFontSize(), 30);
    RVCalendariumLayoutCellInfo info;
    RVCalendariumLayoutCellInfo copy = info;
    // The copy shares its data with the original until this call.
    copy.setPaddingLeft(7);
    EXPECT_EQ(info.paddingLeft(), 0) << "setters detach";
    EXPECT_EQ(copy.paddingLeft(), 7);
}

// Lengths and month offsets beyond any real layout are bounded as they are read, so that the
// renderers' sums and negations stay far inside an int.
TEST_F(RVCalendariumLayoutSchemaTest, LayoutValuesAreBoundedWhereRead)
{
    const int length = RVCalendariumLayoutCellInfo::ourMaximumLength;
    const int months = RVCalendariumLayoutSchema::ourMaximumOffsetMonths;
    // One text goes into every attribute, but lengths and month offsets have different limits:
    // 1001 is cut down as a length and kept as an offset. Negative lengths become 0, whereas
    // offsets are limited on both sides. The two largest rows that still fit are the ends of a
    // 32-bit int.
    const struct
    {
        const char *text;
        // Expected for the border width and all four paddings.
        int length;
        // Expected for offsetMonth(), with its sign kept.
        int months;
    } rows[] = {
        {"7", 7, 7},
        {"-3", 0, -3},
        {"1000", length, 1000},
        {"1001", length, 1001},
        {"1201", length, months},
        {"-1201", 0, -months},
        {"2147483647", length, months},
        {"-2147483648", 0, -months},
        {"99999999999", 0, 0}, // no int: 0
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        QDomDocument document;
        const QString text = QString::fromLatin1(row.text);
        // A single arg() call replaces every %1, so all six attributes get the same text.
        ASSERT_TRUE(document.setContent(QStringLiteral("<calendararea schema='S' offsetmonth='%1'><cell "
                                                       "type='CALENDAR_CELL_TYPE_WEEKDAY' bordersize='%1' "
                                                       "paddingtop='%1' paddingbottom='%1' paddingleft='%1' "
                                                       "paddingright='%1'/></calendararea>")
                                            .arg(text)));
        RVCalendariumLayoutSchema schema;
        schema.read(document.documentElement());
        const RVCalendarCellType weekday = CALENDAR_CELL_TYPE_WEEKDAY;
        EXPECT_EQ(schema.cellPaddingTop(weekday), row.length);
        EXPECT_EQ(schema.cellPaddingBottom(weekday), row.length);
        EXPECT_EQ(schema.cellPaddingLeft(weekday), row.length);
        EXPECT_EQ(schema.cellPaddingRight(weekday), row.length);
        EXPECT_EQ(schema.cellBorderWidth(weekday), row.length);
        EXPECT_EQ(schema.offsetMonth(), row.months);
    }
}

TEST_F(RVCalendariumLayoutSchemaTest, ColumnHeadersAndEquality)
{
    RVCalendariumLayoutSchema schema;
    schema.setColumnHeaders(QStringList {QStringLiteral("a"), QStringLiteral("b")});
    // The list is stored as one text joined by "$$", so a header that contains "$$" itself would
    // come back as two.
    EXPECT_EQ(schema.columnHeaders(), QStringLiteral("a$$b"));
    EXPECT_EQ(schema.countColumnHeaders(), 2);
    schema.setColumnHeaders(QStringLiteral("a$$"));
    // The empty part after the last "$$" is kept as a header of its own.
    EXPECT_EQ(schema.columnHeadersList(), (QStringList {QStringLiteral("a"), QString()}));
    // Schemas that differ only in their cells are equal.
    QDomDocument document;
    document.setContent(QByteArray(R"(<c><calendararea schema="x"><cell bordersize="9"/></calendararea>)"
                                   R"(<calendararea schema="x"/></c>)"));
    RVCalendariumLayoutSchema one;
    RVCalendariumLayoutSchema two;
    one.read(document.documentElement().firstChildElement());
    two.read(document.documentElement().lastChildElement());
    EXPECT_EQ(one, two);
    // Holidays are shown by default, so switching them off in one schema is a real difference and
    // shows that this flag takes part in the comparison.
    two.setShowHolidays(false);
    EXPECT_NE(one, two);
}

// The default cell layout takes the application's font, so it is made once the application exists.
TEST(RVCalendariumLayoutNullInfo, IsMadeWithTheApplicationsFont)
{
    // The default layout is made once per process. Earlier tests may already have made it with
    // another font, so the checks run only in a fresh process.
    if (!RVTestChild::inFreshProcess())
        return;
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(17);
    // Set before the first schema is made, since a later change would not reach the default
    // layout.
    QApplication::setFont(font);
    const RVCalendariumLayoutSchema schema;
    EXPECT_EQ(schema.font(CALENDAR_CELL_TYPE_WEEKDAY).pointSize(), 17);
    EXPECT_EQ(schema.font(CALENDAR_CELL_TYPE_WEEKDAY), RV254DPI::instance()->createDefaultFont());
}

TEST_F(RVCalendariumLayoutSchemaTest, TheShippedFileHasEveryLayoutKind)
{
    RVCalendariumLayoutSchemaListModel model;
    QSet<int> kinds;
    for (int row = 0; row < model.rowCount(); ++row) {
        const RVCalendariumLayoutSchema schema = model.schema(row);
        // findIndex() stops at the first row of a name, so a second row with the same name would
        // fail here.
        EXPECT_EQ(model.findIndex(schema.name()), row) << "names are unique";
        EXPECT_NE(schema.renderingInformation(), RVCalendarRenderingInformation(0));
        // A font sized in pixels reports -1 as its point size, so this also asks for a size in
        // points.
        EXPECT_GT(schema.font(CALENDAR_CELL_TYPE_WEEKDAY).pointSize(), 0);
        kinds.insert(schema.type());
    }
    // Compares the whole set: a missing kind fails, and so does an extra one such as 0 for an
    // unreadable type.
    EXPECT_EQ(kinds, (QSet<int> {1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(RVCalendariumLayoutSchemaTest, MangledFilesLoadWithinBounds)
{
    for (quint32 seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        // Depends on the seed, which the trace prints, so a failure can be repeated by itself.
        const QByteArray content = rvMangled(FIXTURE, seed);
        RVTestTree tree;
        tree.write(QStringLiteral("calendar_layout.xml"), content);
        ASSERT_TRUE(myResources.point(tree.path()));
        RVCalendariumLayoutSchemaListModel model;
        EXPECT_LE(model.rowCount(), content.count("<calendararea"));
        // Includes row -1 and the row after the last, which answer with an invalid schema. The
        // results are dropped; what counts is that each call returns.
        for (int row = -1; row <= model.rowCount(); ++row) {
            for (int type = 0; type <= 31; ++type) {
                model.schema(row).font(RVCalendarCellType(type));
                model.schema(row).textAlignment(RVCalendarCellType(type));
            }
            // Mangling may hit the "$$" or the text around it, so the header splitting is run on
            // each row too.
            model.schema(row).countColumnHeaders();
        }
    }
}
