/*
 * Checks how a calendar_schema.xml becomes rows of colour schemas, and what lookups by row, name
 * and cell type answer. The fixture writes the XML into a test tree, points the resources there
 * and only then calls init(), because init() fills the list; some tests skip the list and feed an
 * element straight to read(). The expectations pin the fallbacks as much as the stored values:
 * missing attributes, types without a cell, unknown names and rows outside the list. One test
 * takes the shipped file, and one takes 200 mangled copies of the fixture.
 */
#include "calendar/schemas/RVCalendariumColorSchemaListModel.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDomDocument>
#include <QTextCodec>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Of the four calendararea elements the one without a schema name gives a message and no row, so
// three rows remain. The others hold the edge cases: a name used twice, a name with blanks around
// it, colours as hex, word and decimal number, and cell keys in lower case, in a pair or absent.
const char FIXTURE[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<schemas>
  <calendararea schema="Doppelt" outlinecolor="#ff0000" bgcolor="#0000ff"/>
  <calendararea outlinecolor="#00ff00"/>
  <calendararea schema=" Zellen " gridcolor="4278190335" outlinecolor="255">
    <cell bgcolor="#123456"/>
    <cell type="calendar_cell_type_sunday" bgcolor="#ff0000" bgcolorodd="#00ff00" bordercolor="#0000ff" textcolor="#ffffff"/>
    <cell type="CALENDAR_CELL_TYPE_SATURDAY, CALENDAR_CELL_TYPE_SUNDAY" textcolor="#ff00ff"/>
    <cell type="CALENDAR_CELL_TYPE_HEAD_HOLIDAY" bgcolor="#abcdef"/>
    <cell type="CALENDAR_CELL_TYPE_DAY_OF_WEEK" bgcolor="transparent"/>
    <cell type="CALENDAR_CELL_TYPE_WEEKDAY" textcolor="white" bgcolor="transparent"/>
    <other/>
  </calendararea>
  <notanarea schema="Nein"/>
  <calendararea schema="Doppelt" bgcolor="4294901760" gridcolor="red"/>
</schemas>
)";

// Reaches an index past the last row, as a stale view may hold one.
class RVColorSchemaList : public RVCalendariumColorSchemaListModel
{
public:
    using RVCalendariumColorSchemaListModel::createIndex;
};

// A list model over the fixture as calendar_schema.xml.
class RVCalendariumColorSchemaTest : public ::testing::Test
{
protected:
    // The order is fixed, since init() reads whatever the resources point to at that moment. A
    // failing ASSERT_TRUE leaves only this helper, so the calling test goes on with a list that
    // was not filled.
    void load(const QByteArray &theContent = QByteArray(FIXTURE))
    {
        myTree.write(QStringLiteral("calendar_schema.xml"), theContent);
        ASSERT_TRUE(myResources.point(myTree.path()));
        myModel.init();
    }

    // Members are destroyed in reverse order, so the list goes first and the override ends before
    // the tree it points to.
    RVTestTree myTree;
    RVResourceOverride myResources;
    RVColorSchemaList myModel;
};

QDomElement element(const char *theXml)
{
    // Static, so that the tree outlives the call. Each call refills the same document, so an
    // element has to be read before the next one is asked for.
    static QDomDocument document;
    document.setContent(QByteArray(theXml));
    return document.documentElement();
}

// Replaces every schema name by its upper-case form, as a translation would.
class RVUpperCaseTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty, and installTranslator() reports failure
    // for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char *theContext, const char *theSource, const char *, int) const override
    {
        // A null string means "no translation here", so Qt goes on to its source text for other
        // contexts.
        if (QByteArray(theContext) != "RVTranslateSchema")
            return QString();
        return QString::fromUtf8(theSource).toUpper();
    }
};

} // namespace

TEST_F(RVCalendariumColorSchemaTest, TheFixtureLoadsInFileOrder)
{
    // Must exist before load(), as the message is given while the file is read.
    RVMessageCapture messages;
    load();
    EXPECT_EQ(messages.count(QStringLiteral("Namenloses Schema in calendar_schema.xml")), 1);
    ASSERT_EQ(myModel.rowCount(), 3);
    EXPECT_EQ(myModel.schema(0).name(), QStringLiteral("Doppelt"));
    // The attribute is " Zellen " in the file; the blanks around it are trimmed.
    EXPECT_EQ(myModel.schema(1).name(), QStringLiteral("Zellen"));
    EXPECT_EQ(myModel.schema(2).name(), QStringLiteral("Doppelt"));
    // The last of a name is found by name, the first by its row.
    EXPECT_EQ(myModel.findSchema(QStringLiteral("Doppelt")), myModel.schema(2));
    // The two rows share a name but not their colours, so this shows that the comparison looks
    // beyond the name.
    EXPECT_NE(myModel.findSchema(QStringLiteral("Doppelt")), myModel.schema(0));
    EXPECT_EQ(myModel.findIndex(QStringLiteral("Doppelt")), 0);
    // This name stands in the file, but on a notanarea element, which gives no row.
    EXPECT_EQ(myModel.findIndex(QStringLiteral("Nein")), -1);
    EXPECT_FALSE(myModel.findSchema(QStringLiteral("Nein")).isValid());
    EXPECT_EQ(myModel.schemata().size(), 3);
}

TEST_F(RVCalendariumColorSchemaTest, AreaColours)
{
    load();
    const RVCalendariumColorSchema first = myModel.schema(0);
    // A missing grid colour stays invalid, unlike a missing background or outline, which turn
    // transparent.
    EXPECT_FALSE(first.gridColor().isValid());
    EXPECT_EQ(first.outlineColor(), QColor(Qt::red));
    const RVCalendariumColorSchema cells = myModel.schema(1);
    // Decimal colours carry their alpha in the top byte: 255 is a fully transparent blue.
    EXPECT_EQ(cells.outlineColor().rgba(), 0x000000ffu);
    EXPECT_FALSE(cells.gridColor().isValid()) << "the grid takes colour names only";
    EXPECT_EQ(cells.bgColor(), QColor(Qt::transparent)) << "a missing background is transparent";
    const RVCalendariumColorSchema last = myModel.schema(2);
    // 4294901760 is 0xffff0000: alpha 255, red 255, so an opaque red.
    EXPECT_EQ(last.bgColor().rgba(), 0xffff0000u);
    EXPECT_EQ(last.gridColor(), QColor(Qt::red));
    EXPECT_EQ(last.outlineColor(), QColor(Qt::transparent));
}

TEST_F(RVCalendariumColorSchemaTest, CellTypesAndCompletion)
{
    load();
    const RVCalendariumColorSchema schema = myModel.schema(1);
    // The Sunday key in lower case is the Sunday; its pairs read even and odd.
    EXPECT_EQ(schema.backgroundColor(CALENDAR_CELL_TYPE_SUNDAY, true), QColor(Qt::red));
    // The second argument picks the row of the pair: true reads bgcolor, false reads bgcolorodd.
    EXPECT_EQ(schema.backgroundColor(CALENDAR_CELL_TYPE_SUNDAY, false), QColor(Qt::green));
    EXPECT_EQ(schema.cellBorderColor(CALENDAR_CELL_TYPE_SUNDAY, false), QColor(Qt::blue));
    // Two keys are the number 3 | 4 = 7, the empty cell, not two cells.
    EXPECT_EQ(schema.fontColor(CALENDAR_CELL_TYPE_EMPTY, true), QColor(Qt::magenta));
    // The only cell that mentions Saturday went to number 7, so Saturday itself has no cell and
    // answers the default black.
    EXPECT_EQ(schema.fontColor(CALENDAR_CELL_TYPE_SATURDAY, true), QColor(Qt::black));
    // A cell named by nothing is stored under 0, which no lookup of 1 to 20 sees.
    EXPECT_EQ(schema.backgroundColor(CALENDAR_CELL_TYPE_TITLE, true), QColor(Qt::white));
    EXPECT_EQ(schema.backgroundColor(CALENDAR_CELL_TYPE_NONE, true), QColor(0x12, 0x34, 0x56));
    // Holidays take the Sunday, an own head-holiday stays, vacations without Saturday are default.
    EXPECT_EQ(schema.backgroundColor(CALENDAR_CELL_TYPE_HOLIDAY, false), QColor(Qt::green));
    // Completion fills only types without a cell of their own. This one has a cell, so its #abcdef
    // is not replaced by the Sunday's red.
    EXPECT_EQ(schema.backgroundColor(CALENDAR_CELL_TYPE_HEAD_HOLIDAY, true), QColor(0xab, 0xcd, 0xef));
    EXPECT_EQ(schema.backgroundColor(CALENDAR_CELL_TYPE_SCHOOL_VACATION, true), QColor(Qt::white));
    EXPECT_EQ(schema.fontColor(CALENDAR_CELL_TYPE_SCHOOL_VACATION, true), QColor(Qt::black));
    // A cell without any background attribute is transparent, a type without cell white.
    EXPECT_EQ(schema.backgroundColor(CALENDAR_CELL_TYPE_EMPTY, false), QColor(Qt::transparent));
    // The head-holiday cell sets only a background. Its missing text colour is transparent, not
    // the black of a type without a cell.
    EXPECT_EQ(schema.fontColor(CALENDAR_CELL_TYPE_HEAD_HOLIDAY, true), QColor(Qt::transparent));
    EXPECT_EQ(schema.backgroundColor(CALENDAR_CELL_TYPE_MONTH, false), QColor(Qt::white));
    EXPECT_EQ(schema.cellBorderColor(CALENDAR_CELL_TYPE_MONTH, false), QColor(Qt::black));
}

TEST_F(RVCalendariumColorSchemaTest, ReadingKeepsTypesTheElementDoesNotName)
{
    RVCalendariumColorSchema schema;
    schema.read(
        element(R"(<calendararea schema="A"><cell type="CALENDAR_CELL_TYPE_MONTH" bgcolor="red"/></calendararea>)"));
    // Taken between the two reads, so that it shares its data with the schema that the second read
    // changes.
    const RVCalendariumColorSchema before = schema;
    schema.read(
        element(R"(<calendararea schema="B"><cell type="CALENDAR_CELL_TYPE_YEAR" bgcolor="blue"/></calendararea>)"));
    // The second element names only the year, so the month's red from the first read is still
    // there.
    EXPECT_EQ(schema.backgroundColor(CALENDAR_CELL_TYPE_MONTH, true), QColor(Qt::red));
    EXPECT_EQ(schema.backgroundColor(CALENDAR_CELL_TYPE_YEAR, true), QColor(Qt::blue));
    // Copy on write: the earlier copy kept its data.
    EXPECT_EQ(before.name(), QStringLiteral("A"));
    EXPECT_EQ(before.backgroundColor(CALENDAR_CELL_TYPE_YEAR, true), QColor(Qt::white));
    // Without sources the four targets get default cells.
    EXPECT_EQ(before.backgroundColor(CALENDAR_CELL_TYPE_HEAD_SCHOOL_VACATION, true), QColor(Qt::white));
    // Two schemas that were never read are invalid and yet equal to each other.
    EXPECT_FALSE(RVCalendariumColorSchema().isValid());
    EXPECT_EQ(RVCalendariumColorSchema(), RVCalendariumColorSchema());
}

TEST_F(RVCalendariumColorSchemaTest, DominantColour)
{
    RVCalendariumColorSchema purple;
    purple.read(element(R"(<calendararea schema="P" outlinecolor="#ff0000" bgcolor="#0000ff"/>)"));
    // The four completed cells are white and black: unsaturated, so left out.
    EXPECT_EQ(purple.dominantColor(), QColor(127, 0, 127));
    RVCalendariumColorSchema grey;
    grey.read(
        element(R"(<calendararea schema="G" outlinecolor="black" bgcolor="#808080">)"
                R"(<cell type="CALENDAR_CELL_TYPE_WEEKDAY" bgcolor="white" textcolor="transparent"/></calendararea>)"));
    // Nothing here is saturated, so no colour is left to mix. The answer is the fixed Qt::gray,
    // which is (160, 160, 164), and not the area's own #808080.
    EXPECT_EQ(grey.dominantColor(), QColor(Qt::gray));
}

TEST_F(RVCalendariumColorSchemaTest, RowRolesAndRowsOutside)
{
    load();
    // Checks the model's contract on construction and ends the program on a breach. As a local it
    // is gone before the fixture's list.
    QAbstractItemModelTester tester(&myModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // White weekday text on transparent weekday and day-of-week backgrounds shows black.
    const QModelIndex cells = myModel.index(1, 0);
    EXPECT_EQ(myModel.data(cells, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(myModel.data(cells, Qt::BackgroundRole).value<QColor>(), QColor(Qt::transparent));
    EXPECT_EQ(myModel.data(cells, Qt::DisplayRole).toString(), QStringLiteral("Zellen"));
    EXPECT_EQ(myModel.data(cells, Qt::EditRole).toString(), QStringLiteral("Zellen"));
    EXPECT_FALSE(myModel.data(cells, Qt::ToolTipRole).isValid());
    // A schema without cells: white weekday background, black text.
    const QModelIndex plain = myModel.index(0, 0);
    // This schema has a blue area background; the row still shows the weekday cell's default, not
    // the area's colour.
    EXPECT_EQ(myModel.data(plain, Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(myModel.data(plain, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    // index() gives an invalid index for a row outside, so only createIndex() can bring row 3 of 3
    // to data().
    EXPECT_FALSE(myModel.data(myModel.createIndex(myModel.rowCount(), 0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(myModel.data(QModelIndex(), Qt::DisplayRole).isValid());
    // A list is flat: a valid parent has no children, whatever the number of top rows.
    EXPECT_EQ(myModel.rowCount(cells), 0);
    // Rows a view's invalid index gives: an invalid schema and the default cell colours.
    for (int row : {-1, myModel.rowCount(), 1000}) {
        EXPECT_FALSE(myModel.schema(row).isValid());
        EXPECT_EQ(myModel.textColor(row, true), QColor(Qt::black));
        EXPECT_EQ(myModel.backgroundColor(row, false), QColor(Qt::white));
        EXPECT_FALSE(myModel.isBackgroundEqualText(row, true));
    }
}

TEST_F(RVCalendariumColorSchemaTest, AMissingFileGivesAnEmptyList)
{
    // Nothing was written to the tree, so the path is good but holds no calendar_schema.xml.
    ASSERT_TRUE(myResources.point(myTree.path()));
    myModel.init();
    EXPECT_EQ(myModel.rowCount(), 0);
    EXPECT_EQ(myModel.findIndex(QString()), -1);
    EXPECT_FALSE(myModel.findSchema(QString()).isValid());
}

TEST_F(RVCalendariumColorSchemaTest, NamesAreFoundUntranslatedAndShownTranslated)
{
    RVUpperCaseTranslator translator;
    QCoreApplication::installTranslator(&translator);
    load(R"(<s><calendararea schema="Grün"/></s>)");
    // Removed before the checks: the translated name was fixed while loading and no longer needs
    // the translator. It also keeps a failing ASSERT_EQ from leaving the translator installed.
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(myModel.rowCount(), 1);
    EXPECT_EQ(myModel.schema(0).translatedName(), QStringLiteral("GRÜN"));
    // findIndex() compares the shown name and findSchema() the name as written in the file, so
    // each finds only its own form.
    EXPECT_EQ(myModel.findIndex(QStringLiteral("GRÜN")), 0);
    EXPECT_EQ(myModel.findIndex(QStringLiteral("Grün")), -1);
    EXPECT_TRUE(myModel.findSchema(QStringLiteral("Grün")).isValid());
    EXPECT_FALSE(myModel.findSchema(QStringLiteral("GRÜN")).isValid());
}

TEST_F(RVCalendariumColorSchemaTest, AnUmlautSurvivesANonUtf8Locale)
{
    QTextCodec *const saved = QTextCodec::codecForLocale();
    // In ISO-8859-1 the "ü" is the single byte 0xfc, which is not valid UTF-8. A detour through
    // the locale's codec would therefore lose it.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    RVCalendariumColorSchema schema;
    schema.setName(QStringLiteral("Grün"));
    // Restored before the check, since the codec is global and later tests share it.
    QTextCodec::setCodecForLocale(saved);
    EXPECT_EQ(schema.translatedName(), QStringLiteral("Grün"));
}

TEST_F(RVCalendariumColorSchemaTest, TheShippedFileHasUsableSchemas)
{
    // No tree is pointed to, so init() reads the file that comes with the application.
    myModel.init();
    ASSERT_GE(myModel.rowCount(), 3);
    for (int row = 0; row < myModel.rowCount(); ++row) {
        const RVCalendariumColorSchema schema = myModel.schema(row);
        SCOPED_TRACE(schema.name().toStdString());
        // findSchema() answers with the last row of a name, so an earlier row with the same name
        // and other colours fails here.
        EXPECT_EQ(myModel.findSchema(schema.name()), schema) << "names are unique";
        EXPECT_FALSE(myModel.isBackgroundEqualText(row, true));
        EXPECT_NE(schema.fontColor(CALENDAR_CELL_TYPE_WEEKDAY, true),
                  schema.backgroundColor(CALENDAR_CELL_TYPE_WEEKDAY, true));
    }
}

// Outside bytes: a mangled file gives at most one row per "calendararea" and answers every lookup.
TEST_F(RVCalendariumColorSchemaTest, MangledFilesLoadWithinBounds)
{
    for (quint32 seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        const QByteArray content = rvMangled(FIXTURE, seed);
        RVTestTree tree;
        tree.write(QStringLiteral("calendar_schema.xml"), content);
        ASSERT_TRUE(myResources.point(tree.path()));
        RVCalendariumColorSchemaListModel model;
        model.init();
        // Counts raw bytes, so start tags inside broken or commented parts count as well. That
        // makes it an upper limit, not an exact number.
        EXPECT_LE(model.rowCount(), content.count("<calendararea"));
        // Runs one row past either end, so that the invalid schema is asked too.
        for (int row = -1; row <= model.rowCount(); ++row) {
            model.schema(row).dominantColor();
            model.data(model.index(row, 0), Qt::ForegroundRole);
            // Lookups cover 1 to 20; 0 and 21 to 31 try the numbers around them. For row -1 the
            // remainder is -1, which counts as true.
            for (int type = 0; type <= 31; ++type)
                model.schema(row).fontColor(RVCalendarCellType(type), row % 2);
        }
    }
}
