/*
 * Checks the calendar renderers against values worked out by hand: rows per month, cell types,
 * year and month words, scaled sizes, the renderer chosen for a type, and the pixels of painted
 * months. Most tests build parameters from a layout type, flags and extra attributes, make a
 * renderer from them and walk a table of cases. The painting tests ask the renderer for its cell
 * sizes, check that these add up to the area, and then use them to find the pixel to probe in each
 * cell. Two tests run over all nine layout types through the factory and hand it the holiday cache
 * themselves.
 */
#include "calendar/renderers/RVCalendariumRendererFactory.h"
#include "calendar/renderers/RVCalendariumRendererHolidays.h"
#include "calendar/renderers/RVCalendariumRendererMonthOnly.h"
#include "calendar/renderers/RVCalendariumRendererOneColumnPerWeek.h"
#include "calendar/renderers/RVCalendariumRendererOneDayPerRow.h"
#include "calendar/renderers/RVCalendariumRendererOneRow.h"
#include "calendar/renderers/RVCalendariumRendererOneWeekPerRow.h"
#include "calendar/renderers/RVCalendariumRendererTwoWeeksPerRow.h"
#include "calendar/renderers/RVCalendariumRendererYear.h"
#include "calendar/renderers/RVCalendariumRendererYearOnly.h"
#include "calendar/tests/renderers/RVRendererFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

using namespace RVRendererFixture;

namespace {

// The layout type for tests that are not about a certain layout; the class named in make decides
// which renderer is used, even where it is a month-only one.
const QString WEEK = QStringLiteral("CALENDAR_ONE_WEEK_PER_ROW");
const QDate MARCH_2027(2027, 3, 1);

using RVCalendariumRendererTest = RVRendererTest;

TEST_F(RVCalendariumRendererTest, WeeksOfAMonth)
{
    // Without CALENDAR_RENDER_NO_EMPTY_WEEKS a month has six rows. With it the rows follow the
    // dates: May 2027 has 5 blank cells and 31 days, 36 cells, one more than five rows hold. An
    // invalid date gives six rows even with the flag.
    const struct
    {
        QDate date;
        const char *flags;
        int weeks;
    } rows[] = {
        {QDate(2027, 2, 1), "CALENDAR_RENDER_NO_EMPTY_WEEKS", 4}, // 28 days from a Monday
        {QDate(2027, 2, 1), "CALENDAR_RENDER_DAYS", 6},
        {QDate(2027, 5, 1), "CALENDAR_RENDER_NO_EMPTY_WEEKS", 6}, // 31 days from a Saturday
        {QDate(2027, 5, 1), "CALENDAR_RENDER_DAYS", 6},
        {QDate(2027, 4, 1), "CALENDAR_RENDER_NO_EMPTY_WEEKS", 5},  // 30 days from a Thursday
        {QDate(2024, 2, 1), "CALENDAR_RENDER_NO_EMPTY_WEEKS", 5},  // 29 days
        {QDate(2026, 11, 1), "CALENDAR_RENDER_NO_EMPTY_WEEKS", 6}, // 30 days from a Sunday
        {QDate(), "CALENDAR_RENDER_NO_EMPTY_WEEKS", 6},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.date.toString(Qt::ISODate).toStdString() + " " + row.flags);
        const auto renderer = make<RVCalendariumRendererOneWeekPerRow>(parameters(WEEK, QLatin1String(row.flags)));
        EXPECT_EQ(renderer->numberOfWeeks(row.date), row.weeks);
    }
}

// Every month length from every first weekday, as real months: without empty weeks a month
// takes the calendar rows its days touch.
TEST_F(RVCalendariumRendererTest, WeeksOfEveryKindOfMonth)
{
    // The rows are the blank cells before the first day plus the days, divided by 7 and rounded
    // up. November 2020 starts on a Sunday: 6 + 30 = 36 cells, so 6 rows; June 2020 starts on a
    // Monday: 30 cells, so 5.
    const struct
    {
        int year, month;
        int days, firstWeekday; // Monday 1
        int weeks;
    } rows[] = {
        {2021, 2, 28, 1, 4}, {2022, 2, 28, 2, 5},  {2023, 2, 28, 3, 5},  {2029, 2, 28, 4, 5},
        {2030, 2, 28, 5, 5}, {2025, 2, 28, 6, 5},  {2026, 2, 28, 7, 5},

        {2044, 2, 29, 1, 5}, {2028, 2, 29, 2, 5},  {2040, 2, 29, 3, 5},  {2024, 2, 29, 4, 5},
        {2036, 2, 29, 5, 5}, {2020, 2, 29, 6, 5},  {2032, 2, 29, 7, 5},

        {2020, 6, 30, 1, 5}, {2020, 9, 30, 2, 5},  {2020, 4, 30, 3, 5},  {2021, 4, 30, 4, 5},
        {2022, 4, 30, 5, 5}, {2023, 4, 30, 6, 5},  {2020, 11, 30, 7, 6},

        {2021, 3, 31, 1, 5}, {2020, 12, 31, 2, 5}, {2020, 1, 31, 3, 5},  {2020, 10, 31, 4, 5},
        {2020, 5, 31, 5, 5}, {2020, 8, 31, 6, 6},  {2020, 3, 31, 7, 6},
    };
    const auto renderer =
        make<RVCalendariumRendererOneWeekPerRow>(parameters(WEEK, QStringLiteral("CALENDAR_RENDER_NO_EMPTY_WEEKS")));
    for (const auto &row : rows) {
        const QDate first(row.year, row.month, 1);
        SCOPED_TRACE(first.toString(Qt::ISODate).toStdString());
        // These two check the table and not the renderer: a mistyped month would otherwise test
        // another case than its row says.
        ASSERT_EQ(first.daysInMonth(), row.days);
        ASSERT_EQ(first.dayOfWeek(), row.firstWeekday);
        EXPECT_EQ(renderer->numberOfWeeks(first), row.weeks);
        // The last day has to give the same count as the first, so the rows are counted from the
        // month and not from the date passed in.
        EXPECT_EQ(renderer->numberOfWeeks(first.addDays(row.days - 1)), row.weeks) << "any day of the month";
    }
}

TEST_F(RVCalendariumRendererTest, EvenWeeks)
{
    // 1 to 3 January 2021 lie in week 53 of 2020 and are shown as an even week.
    const struct
    {
        QDate date;
        bool even;
    } rows[] = {{QDate(2021, 1, 1), true},  {QDate(2021, 1, 3), true},    {QDate(2021, 1, 4), false},
                {QDate(2021, 1, 11), true}, {QDate(2020, 12, 31), false}, {QDate(2027, 3, 8), true}};
    // 31 December 2020 and 1 January 2021 share ISO week 53 but differ in parity: the December day
    // is odd, the January days count as even. This keeps the alternation going, since week 1 from
    // 4 January is odd and week 2 from 11 January is even.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(RVCalendariumRenderer::isEvenWeek(row.date), row.even);
    }
}

// Tests which kind wins when several apply to one day. A free holiday goes before a school
// vacation, and a vacation before a plain weekday, but a Sunday stays a Sunday whatever falls on
// it.
TEST_F(RVCalendariumRendererTest, HolidaysTypeOnlyWorkingDays)
{
    const QDate wednesday(2027, 3, 3), sunday(2027, 3, 7), plain(2027, 3, 4);
    // Each of the two days gets both kinds, so switching one off in the configuration uncovers the
    // next. The third date, 4 March, has no entry and must stay a weekday although both kinds are
    // shown.
    for (const QDate &day : {wednesday, sunday}) {
        myHolidays.add(day, QStringLiteral("Fest"), RVCalendariumHoliday::HOLIDAY_FREE);
        myHolidays.add(day, QStringLiteral("Ferien"), RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION);
    }
    const struct
    {
        // What the configuration lets through; the entries in myHolidays stay the same for every
        // row.
        bool holidays, vacations;
        QDate date;
        RVCalendarCellType content, head;
    } rows[] = {
        {true, true, wednesday, CALENDAR_CELL_TYPE_HOLIDAY, CALENDAR_CELL_TYPE_HEAD_HOLIDAY},
        {false, true, wednesday, CALENDAR_CELL_TYPE_SCHOOL_VACATION, CALENDAR_CELL_TYPE_HEAD_SCHOOL_VACATION},
        {false, false, wednesday, CALENDAR_CELL_TYPE_WEEKDAY, CALENDAR_CELL_TYPE_HEAD_WEEKDAY},
        {true, true, sunday, CALENDAR_CELL_TYPE_SUNDAY, CALENDAR_CELL_TYPE_HEAD_SUNDAY},
        {true, true, plain, CALENDAR_CELL_TYPE_WEEKDAY, CALENDAR_CELL_TYPE_HEAD_WEEKDAY},
    };
    // One renderer serves all rows, so a new configuration must take effect at once: a cell type
    // remembered from the row before would fail here.
    const auto renderer =
        make<RVCalendariumRendererOneWeekPerRow>(parameters(WEEK, QStringLiteral("CALENDAR_RENDER_DAYS")));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.date.toString(Qt::ISODate).toStdString() + (row.holidays ? " holidays" : "") +
                     (row.vacations ? " vacations" : ""));
        renderer->setHolidayConfig(RVScriptedHolidayCache::config(row.holidays, row.vacations));
        EXPECT_EQ(renderer->contentCellType(row.date), row.content);
        EXPECT_EQ(renderer->headCellType(row.date), row.head);
    }
}

TEST_F(RVCalendariumRendererTest, YearAndMonthWords)
{
    // Flags that contradict each other do not add up. Both year flags together give no year at
    // all, just as neither does, while both month flags together give the full name, which is also
    // what no month flag gives.
    const struct
    {
        const char *flags;
        QString year, month;
    } rows[] = {
        {"CALENDAR_RENDER_YEAR_SHORT", QStringLiteral("'27"), QStringLiteral("März")},
        {"CALENDAR_RENDER_YEAR_LONG", QStringLiteral("2027"), QStringLiteral("März")},
        {"CALENDAR_RENDER_YEAR_LONG,CALENDAR_RENDER_YEAR_SHORT", QString(), QStringLiteral("März")},
        {"CALENDAR_RENDER_MONTH_NUMBER", QString(), QStringLiteral("3")},
        {"CALENDAR_RENDER_MONTH_SHORT", QString(), QStringLiteral("Mär")},
        {"CALENDAR_RENDER_MONTH_SHORT,CALENDAR_RENDER_MONTH_NUMBER", QString(), QStringLiteral("März")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.flags);
        const auto renderer = make<RVCalendariumRendererMonthOnly>(parameters(WEEK, QLatin1String(row.flags)));
        EXPECT_EQ(renderer->yearName(2027), row.year);
        EXPECT_EQ(renderer->monthName(3), row.month);
    }
    // The short form keeps two digits: 2007 becomes '07, not '7.
    EXPECT_EQ(RVCalendariumRenderer::calendarYear(2007, CALENDAR_RENDER_YEAR_SHORT), QStringLiteral("'07"));
    EXPECT_EQ(RVCalendariumRenderer::calendarYear(2007, CALENDAR_RENDER_YEAR_LONG), QStringLiteral("2007"));
}

TEST_F(RVCalendariumRendererTest, SizesFollowTheAreasLongSide)
{
    // Sizes grow with the longer side divided by 2970: 1485 halves 10 to 5, and 6000 makes it
    // about 20.2. A side of 3000, only one percent longer, leaves 10 unchanged, and so does an
    // area that is invalid or has no height.
    const struct
    {
        QSizeF area;
        double converted;
    } rows[] = {{QSizeF(2970, 2100), 10}, {QSizeF(3000, 1000), 10},
                {QSizeF(1485, 1000), 5},  {QSizeF(6000, 100), 10 * 6000 / 2970.0},
                {QSizeF(-1, -1), 10},     {QSizeF(1000, 0), 10}};
    const auto renderer = make<RVCalendariumRendererMonthOnly>(parameters(WEEK, QString()));
    // The size as the layout gives it, before any scaling; the loop compares the renderer's fonts
    // with this value converted for each area.
    const int pixels = renderer->parameters().font(CALENDAR_CELL_TYPE_WEEKDAY).pixelSize();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.area.width());
        renderer->setCalendarInformation(MARCH_2027, MARCH_2027, MARCH_2027, row.area);
        EXPECT_DOUBLE_EQ(renderer->convertedSize(10), row.converted);
        // The renderer keeps its fonts: a new area gives new sizes.
        EXPECT_EQ(renderer->font(CALENDAR_CELL_TYPE_WEEKDAY).pixelSize(), int(renderer->convertedSize(pixels)));
    }
    // A tiny area keeps a drawable font.
    renderer->setCalendarInformation(MARCH_2027, MARCH_2027, MARCH_2027, QSizeF(1, 1));
    // The factor 1 / 2970 would bring the pixel size down to 0, which QFont does not accept, so 1
    // is the lower bound.
    EXPECT_GE(renderer->font(CALENDAR_CELL_TYPE_WEEKDAY).pixelSize(), 1);
}

// Every layout type has its own renderer class. CALENDAR_DEFAULT and a text that is no type name,
// such as "12", both end at the month-only renderer, so the factory gives a usable renderer for
// these too.
TEST_F(RVCalendariumRendererTest, FactoryPicksTheRendererOfTheType)
{
    const struct
    {
        const char *type;
        // A reference, because std::type_info cannot be copied; the objects that typeid names live
        // until the program ends.
        const std::type_info &renderer;
    } rows[] = {
        {"CALENDAR_ONE_WEEK_PER_ROW", typeid(RVCalendariumRendererOneWeekPerRow)},
        {"CALENDAR_TWO_WEEKS", typeid(RVCalendariumRendererTwoWeeksPerRow)},
        {"CALENDAR_MONTH_ONLY", typeid(RVCalendariumRendererMonthOnly)},
        {"CALENDAR_ONE_DAY_PER_ROW", typeid(RVCalendariumRendererOneDayPerRow)},
        {"CALENDAR_ONE_COLUMN_PER_WEEK", typeid(RVCalendariumRendererOneColumnPerWeek)},
        {"CALENDAR_YEAR", typeid(RVCalendariumRendererYear)},
        {"CALENDAR_YEAR_ONLY", typeid(RVCalendariumRendererYearOnly)},
        {"CALENDAR_ONE_ROW", typeid(RVCalendariumRendererOneRow)},
        {"CALENDAR_HOLIDAYS", typeid(RVCalendariumRendererHolidays)},
        {"CALENDAR_DEFAULT", typeid(RVCalendariumRendererMonthOnly)},
        {"12", typeid(RVCalendariumRendererMonthOnly)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        const std::unique_ptr<RVCalendariumRenderer> renderer(
            RVCalendariumRendererFactory::instance()->createRenderer(parameters(QLatin1String(row.type), QString())));
        // Must stop the test on null: typeid of a dereferenced null pointer throws
        // std::bad_typeid.
        ASSERT_TRUE(renderer);
        // Renderers are polymorphic, so typeid looks at the object and not at the pointer's type.
        // It compares the exact class; a subclass of the expected one would not pass.
        EXPECT_EQ(typeid(*renderer), row.renderer);
    }
    EXPECT_EQ(RVCalendariumRendererFactory::instance(), RVCalendariumRendererFactory::instance());
}

TEST_F(RVCalendariumRendererTest, DefaultsShowJanuaryOfNextYear)
{
    // An offset of two months, to show which of the dates below are moved by it and which are not.
    const auto renderer = make<RVCalendariumRendererMonthOnly>(
        parameters(WEEK, QStringLiteral("CALENDAR_RENDER_YEAR_LONG"), QStringLiteral("offsetmonth='2'")));
    // Before any calendar information is set, an invalid date stands for January of next year. The
    // offset is not added to this default, whereas a date passed in is moved: March becomes May.
    const QDate january(QDate::currentDate().year() + 1, 1, 1);
    EXPECT_EQ(renderer->startDate(QDate()), january);
    EXPECT_EQ(renderer->startDate(MARCH_2027), QDate(2027, 5, 1));
    EXPECT_EQ(renderer->calendarMonth(QDate()), QStringLiteral("Januar %1").arg(january.year()));
    // The current month is given as 14 September, so that the cut to the first of the month shows.
    renderer->setCalendarInformation(QDate(2027, 9, 14), QDate(2026, 9, 1), QDate(2027, 8, 31), QSizeF());
    EXPECT_EQ(renderer->startDate(QDate()), QDate(2027, 9, 1));
    // The ends of the calendar do get the offset: the start moves from September to November 2026
    // and the end from August to October 2027, where it becomes the last day of the month.
    EXPECT_EQ(renderer->startDateOfCalendar(QDate()), QDate(2026, 11, 1));
    EXPECT_EQ(renderer->endDateOfCalendar(QDate()), QDate(2027, 10, 31));
    // A valid date replaces the calendar's own end: March plus two months ends on 31 May.
    EXPECT_EQ(renderer->endDateOfCalendar(MARCH_2027), QDate(2027, 5, 31));
}

TEST_F(RVCalendariumRendererTest, HtmlFrames)
{
    // The first argument is the spacing and the second the padding, the reverse of their order in
    // the tag. The marker %3 stays in the text for the rows, which a later arg() fills in.
    EXPECT_EQ(RVCalendariumRenderer::tableSkeleton(1, 2),
              QStringLiteral("<table width=\"100%\" height=\"100%\" cellpadding=\"2\" cellspacing=\"1\">%3</table>"));
    EXPECT_EQ(RVCalendariumRenderer::rowSkeleton(), QStringLiteral("<tr>%1</tr>"));
    EXPECT_EQ(RVCalendariumRenderer::cellSkeleton(2, 3, QColor(Qt::red), QStringLiteral("10%")),
              QStringLiteral("<td rowspan=\"2\" colspan=\"3\" bgcolor=\"#ff0000\" width=\"10%\">%5</td>"));
    // Spans of 1, an invalid colour and an empty width leave their attributes out altogether. The
    // marker for the content remains %5 even when nothing stands before it.
    EXPECT_EQ(RVCalendariumRenderer::cellSkeleton(1, 1, QColor(), QString()), QStringLiteral("<td>%5</td>"));
}

// One week per row with the weekday head: rows truncated, the head takes the rest, every
// cell of March 2027 (from a Monday, 31 days) in its place.
TEST_F(RVCalendariumRendererTest, OneWeekPerRowFillsTheArea)
{
    const QSize size(700, 1000);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    const auto renderer =
        make<RVCalendariumRendererOneWeekPerRow>(parameters(WEEK, QStringLiteral("CALENDAR_RENDER_DAYS_OF_WEEK")));
    // The two minimum heights serve only as a ratio here: the area is divided among six day rows
    // and one head row in that proportion.
    const double day = renderer->minimumHeightOfCellType(CALENDAR_CELL_TYPE_WEEKDAY, false);
    const double head = renderer->minimumHeightOfCellType(CALENDAR_CELL_TYPE_HEAD_WEEKDAY, false);
    // Cut to whole pixels. If both minimum heights were equal, a row would be 1000 / 7 = 142 high
    // and the head would get 1000 - 6 * 142 = 148, so no gap is left at the bottom.
    const int row = int(1000 / (6 * day + head) * day);
    EXPECT_EQ(renderer->heightOfCell(area, CALENDAR_CELL_TYPE_WEEKDAY, MARCH_2027), row);
    EXPECT_EQ(renderer->heightOfCell(area, CALENDAR_CELL_TYPE_HEAD_WEEKDAY, MARCH_2027), 1000 - 6 * row);
    // A part whose flag is not set takes no height, so the title does not shift the rows.
    EXPECT_EQ(renderer->heightOfCell(area, CALENDAR_CELL_TYPE_TITLE, MARCH_2027), 0);
    EXPECT_DOUBLE_EQ(renderer->widthOfCell(area, CALENDAR_CELL_TYPE_WEEKDAY), 100);

    const QImage image = painted(*renderer, size, MARCH_2027);
    const int headHeight = 1000 - 6 * row;
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(probe(image, (i - 0.5) * 100, headHeight / 2.0), RVCalendariumRenderer::headCellTypeWeekDay(i));
    const QDate monday(2027, 3, 1);
    // The month starts on a Monday, so the first cell is 1 March and 31 March is the third cell of
    // the fifth row. The eleven cells after it belong to April, and the sixth row is painted
    // although it is empty.
    for (int week = 0; week < 6; ++week) {
        for (int column = 0; column < 7; ++column) {
            const QDate date = monday.addDays(7 * week + column);
            SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(probe(image, column * 100 + 50, headHeight + week * row + row / 2.0), dayType(date, MARCH_2027));
        }
    }
    // The last row ends at the bottom; the grid leaves out the outer edges.
    EXPECT_EQ(probe(image, 50, 999), CALENDAR_CELL_TYPE_EMPTY);
    // Seven columns have six lines between them, counted along a pixel row through the first week.
    EXPECT_EQ(blackRuns(image, headHeight + row / 2, true), 6);
    // Counted down the first column: the head and six weeks are seven bands, again with six lines
    // between them.
    EXPECT_EQ(blackRuns(image, 50, false), 6);
}

TEST_F(RVCalendariumRendererTest, OneWeekPerRowWithoutEmptyWeeksAndWithTitle)
{
    const QSize size(700, 800);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    // 28 days from a Monday fill exactly four rows, the smallest grid a month can have.
    const QDate february(2027, 2, 1);
    const auto renderer = make<RVCalendariumRendererOneWeekPerRow>(
        parameters(WEEK, QStringLiteral("CALENDAR_RENDER_NO_EMPTY_WEEKS,CALENDAR_RENDER_TITLE")));
    const double title = renderer->heightOfCell(area, CALENDAR_CELL_TYPE_TITLE, february);
    const double row = renderer->heightOfCell(area, CALENDAR_CELL_TYPE_WEEKDAY, february);
    EXPECT_GT(title, 0);
    // With a title and no weekday head the rounding is the other way round: the title is a whole
    // number of pixels, and the four rows share the rest and may be fractions.
    EXPECT_EQ(title, int(title));
    EXPECT_DOUBLE_EQ(title + 4 * row, 800);
    const QImage image = painted(*renderer, size, february);
    EXPECT_EQ(probe(image, 350, title / 2), CALENDAR_CELL_TYPE_TITLE);
    // x = 650 lies in the seventh column and 3.5 rows below the title is the middle of the fourth
    // row, the last cell of the grid.
    EXPECT_EQ(probe(image, 650, title + 3.5 * row), CALENDAR_CELL_TYPE_SUNDAY); // 28 February
    // The title and four weeks are five bands with four lines between them.
    EXPECT_EQ(blackRuns(image, 10, false), 4);
}

TEST_F(RVCalendariumRendererTest, TwoWeeksPerRowPaintsFortyTwoDays)
{
    const QSize size(1400, 600);
    const auto renderer = make<RVCalendariumRendererTwoWeeksPerRow>(
        parameters(QStringLiteral("CALENDAR_TWO_WEEKS"),
                   QStringLiteral("CALENDAR_RENDER_DAYS_OF_WEEK,CALENDAR_RENDER_NO_EMPTY_WEEKS")));
    const QRectF area(QPointF(0, 0), QSizeF(size));
    // No date is needed for the height here: the grid is three rows of fourteen days for any
    // month, and the flag against empty weeks does not shorten it.
    const double row = renderer->heightOfCell(area, CALENDAR_CELL_TYPE_WEEKDAY);
    const double head = renderer->heightOfCell(area, CALENDAR_CELL_TYPE_HEAD_WEEKDAY);
    EXPECT_DOUBLE_EQ(head + 3 * row, 600);
    // The kind of day makes no difference to its height; otherwise a holiday would break the line
    // of its row.
    EXPECT_EQ(renderer->heightOfCell(area, CALENDAR_CELL_TYPE_HOLIDAY), row);
    const QImage image = painted(*renderer, size, MARCH_2027);
    // The weekday names run twice through the week: column 7 gives 7 % 7 + 1 = 1, a Monday again.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(probe(image, i * 100 + 50, head / 2), RVCalendariumRenderer::headCellTypeWeekDay(i % 7 + 1));
    // Day i is in column i % 14 and row i / 14, an integer division. For i = 17 that is column 3
    // of the second row, 18 March; from i = 31 on the days belong to April.
    for (int i = 0; i < 42; ++i) {
        const QDate date = QDate(2027, 3, 1).addDays(i);
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(probe(image, (i % 14) * 100 + 50, head + (i / 14 + 0.5) * row), dayType(date, MARCH_2027));
    }
    EXPECT_EQ(blackRuns(image, int(head + row / 2), true), 13);
    // The head and three rows give three lines between them, as the fourteen columns above give
    // thirteen.
    EXPECT_EQ(blackRuns(image, 50, false), 3);
}

TEST_F(RVCalendariumRendererTest, OneColumnPerWeekInBothForms)
{
    const QSize size(1200, 800);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    const QString type = QStringLiteral("CALENDAR_ONE_COLUMN_PER_WEEK");
    // The weekday names are either repeated beside each week or painted once, in a column at the
    // left. The heights are the same in both forms, but the widths and every column position
    // differ.
    for (const bool inFront : {false, true}) {
        SCOPED_TRACE(inFront ? "in front" : "standard");
        const auto renderer = make<RVCalendariumRendererOneColumnPerWeek>(parameters(
            type,
            inFront ? QStringLiteral("CALENDAR_RENDER_DAYS_OF_WEEK,CALENDAR_RENDER_DAYS_OF_WEEK_ONLY_IN_FRONT")
                    : QStringLiteral("CALENDAR_RENDER_DAYS_OF_WEEK")));
        const double row = renderer->heightOfCell(area, CALENDAR_CELL_TYPE_WEEKDAY);
        const double week = renderer->heightOfCell(area, CALENDAR_CELL_TYPE_WEEK_OF_YEAR);
        // The day rows are whole pixels high and the strip with the week numbers takes what is
        // left of 800.
        EXPECT_EQ(row, int(row));
        EXPECT_DOUBLE_EQ(week + 7 * row, 800);
        const double head = renderer->widthOfCell(area, CALENDAR_CELL_TYPE_HEAD_WEEKDAY, MARCH_2027);
        const double day = renderer->widthOfCell(area, CALENDAR_CELL_TYPE_WEEKDAY, MARCH_2027);
        const QImage image = painted(*renderer, size, MARCH_2027);
        // Left edge of week column k and of its day cells.
        const auto columnLeft = [&](int k) { return inFront ? head + k * day : k * (head + day); };
        // In the standard form a week column begins with its weekday names, so its days start one
        // head width later. In front, the names are already counted in columnLeft.
        const auto dayLeft = [&](int k) { return inFront ? columnLeft(k) : columnLeft(k) + head; };
        if (inFront) {
            EXPECT_DOUBLE_EQ(head + 6 * day, 1200);
            // Here the rounding goes into the name column: days have a whole width and the names
            // take the rest of 1200.
            EXPECT_EQ(day, int(day));
            // The corner above the names has no week of its own but gets the background of the
            // week strip.
            EXPECT_EQ(probe(image, head / 2, week / 2), CALENDAR_CELL_TYPE_WEEK_OF_YEAR);
            EXPECT_EQ(probe(image, head / 2, week + 6.5 * row), CALENDAR_CELL_TYPE_HEAD_SUNDAY);
        } else {
            EXPECT_DOUBLE_EQ(6 * (head + day), 1200);
            // Saturday is the sixth row from the top, so its centre is 5.5 rows below the strip.
            EXPECT_EQ(probe(image, head / 2, week + 5.5 * row), CALENDAR_CELL_TYPE_HEAD_SATURDAY);
        }
        // Always six week columns, read downwards: day i of column k is 7 * k + i days after 1
        // March. 31 March is k = 4, i = 2, and what follows is April.
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(probe(image, dayLeft(k) + day / 2, week / 2), CALENDAR_CELL_TYPE_WEEK_OF_YEAR);
            for (int i = 0; i < 7; ++i) {
                const QDate date = QDate(2027, 3, 1).addDays(7 * k + i);
                SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
                EXPECT_EQ(probe(image, dayLeft(k) + day / 2, week + (i + 0.5) * row), dayType(date, MARCH_2027));
            }
        }
        // Standard: a line after every week column but the last; in front: one per column.
        EXPECT_EQ(blackRuns(image, int(week / 2), true), inFront ? 6 : 5);
    }
}

TEST_F(RVCalendariumRendererTest, OneDayPerRowColumnsAndHead)
{
    const QString type = QStringLiteral("CALENDAR_ONE_DAY_PER_ROW");
    const struct
    {
        // Headings for the extra columns, separated by "$$". An empty text or a lone "1" gives one
        // column without a head row, "Notiz" one column with a head, and fifteen headings are cut
        // to ten columns.
        QString headers;
        int columns;
        bool head;
    } rows[] = {{QString(), 1, false},
                {QStringLiteral("1"), 1, false},
                {QStringLiteral("Notiz"), 1, true},
                {QStringLiteral("A$$B$$C"), 3, true},
                {QStringLiteral("1$$2$$3$$4$$5$$6$$7$$8$$9$$10$$11$$12$$13$$14$$15"), 10, true}};
    // A height of 930 makes 31 rows of exactly 30 pixels; with a head row there are 32 rows of
    // 29.0625, so the height is not rounded.
    const QSize size(1000, 930);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.headers.toStdString());
        const auto renderer = make<RVCalendariumRendererOneDayPerRow>(
            parameters(type, QStringLiteral("CALENDAR_RENDER_DAYS_OF_WEEK,CALENDAR_RENDER_WEEK_OF_YEAR"),
                       QStringLiteral("extrainformation='%1'").arg(row.headers)));
        EXPECT_EQ(renderer->numberEmptyOfColumns(), row.columns);
        EXPECT_EQ(renderer->hasHead(), row.head);
        // The head row is as high as a day row, which is why the same value also serves as the top
        // of the first day.
        const double height = renderer->heightOfCell(area, CALENDAR_CELL_TYPE_WEEKDAY, MARCH_2027);
        EXPECT_DOUBLE_EQ(height, row.head ? 930 / 32.0 : 930 / 31.0);
        const QImage image = painted(*renderer, size, MARCH_2027);
        const double top = row.head ? height : 0;
        if (row.head) {
            EXPECT_EQ(probe(image, 500, height / 2), CALENDAR_CELL_TYPE_HEAD_EMPTY);
        }
        // From left to right a row holds the calendar week, the day cell, the day's name and the
        // extra columns. The probes add up these widths in that order.
        const double week = renderer->widthOfCalendarWeek(area);
        const double normal = renderer->planedNormalCellWidth();
        const double dayName = renderer->panedHeadWidth();
        // 7 March, a Sunday: its day cell, its name and the extra columns.
        EXPECT_EQ(probe(image, week / 2, top + 6.5 * height), CALENDAR_CELL_TYPE_WEEK_OF_YEAR);
        EXPECT_EQ(probe(image, week + normal / 2, top + 6.5 * height), CALENDAR_CELL_TYPE_SUNDAY);
        EXPECT_EQ(probe(image, week + normal + dayName / 2, top + 6.5 * height), CALENDAR_CELL_TYPE_HEAD_SUNDAY);
        // Five pixels from the right edge lie in the last extra column, which takes the background
        // of its day and not an empty one.
        EXPECT_EQ(probe(image, 995, top + 6.5 * height), CALENDAR_CELL_TYPE_SUNDAY);
        EXPECT_EQ(probe(image, 995, 929), CALENDAR_CELL_TYPE_WEEKDAY); // 31 March fills the bottom
    }
}

// 31 May 2027 is a Monday: its one-row week still gets the week column's background.
TEST_F(RVCalendariumRendererTest, OneDayPerRowWeekSegmentOfTheLastDay)
{
    // 620 pixels over 31 days give rows of 20, so 30.5 * 20 = 610 is the middle of the last row.
    const QSize size(600, 620);
    const QDate may(2027, 5, 1);
    const auto renderer = make<RVCalendariumRendererOneDayPerRow>(
        parameters(QStringLiteral("CALENDAR_ONE_DAY_PER_ROW"), QStringLiteral("CALENDAR_RENDER_WEEK_OF_YEAR")));
    const double week = renderer->widthOfCalendarWeek(QRectF(QPointF(0, 0), QSizeF(size)));
    // Stops here if the column is missing or too narrow, since the probes in its middle would then
    // hit a border or a day cell.
    ASSERT_GT(week, 2);
    const QImage image = painted(*renderer, size, may);
    EXPECT_EQ(probe(image, week / 2, 30.5 * 20), CALENDAR_CELL_TYPE_WEEK_OF_YEAR);
    // The first segment is short as well: 1 May 2027 is a Saturday, so its week covers only two
    // rows.
    EXPECT_EQ(probe(image, week / 2, 0.5 * 20), CALENDAR_CELL_TYPE_WEEK_OF_YEAR);
    // Without the flag there is no week column.
    const auto plain = make<RVCalendariumRendererOneDayPerRow>(
        parameters(QStringLiteral("CALENDAR_ONE_DAY_PER_ROW"), QStringLiteral("CALENDAR_RENDER_DAYS")));
    EXPECT_EQ(plain->widthOfCalendarWeek(QRectF(QPointF(0, 0), QSizeF(size))), 0);
    // With no week column the day cell starts at the left edge, so x = 1 already shows the weekday
    // background of 31 May.
    EXPECT_EQ(probe(painted(*plain, size, may), 1, 30.5 * 20), CALENDAR_CELL_TYPE_WEEKDAY);
}

TEST_F(RVCalendariumRendererTest, OneRowOfAllDays)
{
    const QSize size(900, 300);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    const QDate april(2027, 4, 1);
    const auto renderer = make<RVCalendariumRendererOneRow>(
        parameters(QStringLiteral("CALENDAR_ONE_ROW"), QStringLiteral("CALENDAR_RENDER_DAYS_OF_WEEK")));
    // The cells share the width by the real length of the month: 900 / 30 = 30 for April. An
    // invalid date has no length, and 31 days are assumed.
    EXPECT_DOUBLE_EQ(renderer->widthOfCell(area, CALENDAR_CELL_TYPE_WEEKDAY, april), 30);
    EXPECT_DOUBLE_EQ(renderer->widthOfCell(area, CALENDAR_CELL_TYPE_WEEKDAY, QDate()), 900 / 31.0);
    // Without the TITLE flag the title is painted 0 high.
    EXPECT_EQ(renderer->heightOfCell(area, CALENDAR_CELL_TYPE_TITLE), 0);
    const double head = renderer->heightOfCell(area, CALENDAR_CELL_TYPE_HEAD_WEEKDAY);
    // The head is cut to whole pixels and the day cells take the rest, so that both together fill
    // the 300 exactly.
    EXPECT_EQ(head, int(head));
    EXPECT_DOUBLE_EQ(head + renderer->heightOfCell(area, CALENDAR_CELL_TYPE_WEEKDAY), 300);
    const QImage image = painted(*renderer, size, april);
    for (int i = 0; i < 30; ++i) {
        const QDate date = april.addDays(i);
        EXPECT_EQ(probe(image, i * 30 + 15, head / 2), RVCalendariumRenderer::headCellTypeWeekDay(date.dayOfWeek()));
        // Looks at the very last pixel row, which shows that the day cells reach the bottom of the
        // area.
        EXPECT_EQ(probe(image, i * 30 + 15, 299), dayType(date, april));
    }
}

TEST_F(RVCalendariumRendererTest, MonthOnlyFillsTheArea)
{
    const auto renderer =
        make<RVCalendariumRendererMonthOnly>(parameters(QStringLiteral("CALENDAR_MONTH_ONLY"), QString()));
    const QImage image = painted(*renderer, QSize(300, 100), MARCH_2027);
    // Two opposite corners have the month's background, so the single cell covers the whole area
    // with no margin.
    EXPECT_EQ(probe(image, 0, 0), CALENDAR_CELL_TYPE_MONTH);
    EXPECT_EQ(probe(image, 299, 99), CALENDAR_CELL_TYPE_MONTH);
    EXPECT_GT(renderer->minimumSizeHint().width(), 0);
}

// A layout at an area that does not start at the origin keeps everything inside it.
// Paddings and month offsets at the ends of the int range, as a file may hold them: every
// layout measures and paints without overflow and sees the values bounded. A padding past
// 10 cm does nothing more than 10 cm: cells, the size hint and the picture are those of a
// file that says 1000 units (and below 0, those of 0).
TEST_F(RVCalendariumRendererTest, ExtremeLayoutValuesFromAFile)
{
    const struct
    {
        // The largest and the smallest int. Adding a second padding or a text width to either of
        // them would overflow, so the values must be bounded before they are used in a sum.
        const char *value;
        const char *like; // the padding that measures and paints the same
        int padding;
        int months;
    } extremes[] = {
        {"2147483647", "1000", RVCalendariumLayoutCellInfo::ourMaximumLength,
         RVCalendariumLayoutSchema::ourMaximumOffsetMonths},
        {"-2147483648", "0", 0, -RVCalendariumLayoutSchema::ourMaximumOffsetMonths},
    };
    // A choice of day, head, week, month and year cells, measured one by one: a size hint for the
    // whole could hide a difference between them.
    const RVCalendarCellType measured[] = {CALENDAR_CELL_TYPE_WEEKDAY, CALENDAR_CELL_TYPE_HEAD_SUNDAY,
                                           CALENDAR_CELL_TYPE_WEEK_OF_YEAR, CALENDAR_CELL_TYPE_MONTH,
                                           CALENDAR_CELL_TYPE_YEAR};
    for (const auto &extreme : extremes) {
        for (const char *type : {"CALENDAR_ONE_WEEK_PER_ROW", "CALENDAR_TWO_WEEKS", "CALENDAR_ONE_COLUMN_PER_WEEK",
                                 "CALENDAR_ONE_DAY_PER_ROW", "CALENDAR_ONE_ROW", "CALENDAR_MONTH_ONLY", "CALENDAR_YEAR",
                                 "CALENDAR_YEAR_ONLY", "CALENDAR_HOLIDAYS"}) {
            SCOPED_TRACE(std::string(type) + " " + extreme.value);
            // Takes the fixture function's place inside the loop and goes through the factory,
            // because the class is known only from the type text. The two renderers made with it
            // differ only in their paddings; both have the extreme month offset.
            const auto make = [&](const QString &thePadding) {
                std::unique_ptr<RVCalendariumRenderer> renderer(
                    RVCalendariumRendererFactory::instance()->createRenderer(parameters(
                        QLatin1String(type),
                        QStringLiteral("CALENDAR_RENDER_DAYS_OF_WEEK,CALENDAR_RENDER_TITLE,"
                                       "CALENDAR_RENDER_WEEK_OF_YEAR,CALENDAR_RENDER_NO_EMPTY_WEEKS"),
                        QStringLiteral("offsetmonth='%1' extrainformation='a$$b'").arg(QLatin1String(extreme.value)),
                        QStringLiteral("paddingleft='%1' paddingright='%1' paddingtop='%1' paddingbottom='%1'")
                            .arg(thePadding))));
                // Renderers from the factory have not been given the test's holidays, so the cache
                // is set by hand.
                renderer->setHolidayCache(&myHolidays);
                return renderer;
            };
            const auto renderer = make(QLatin1String(extreme.value));
            const auto like = make(QLatin1String(extreme.like));
            EXPECT_EQ(renderer->cellPaddingLeft(CALENDAR_CELL_TYPE_WEEKDAY), extreme.padding);
            EXPECT_EQ(renderer->cellPaddingBottom(CALENDAR_CELL_TYPE_HEAD_SUNDAY), extreme.padding);
            // The offset is bounded in both directions by the same number of months, with the sign
            // kept.
            EXPECT_EQ(renderer->parameters().offsetMonth(), extreme.months);
            const QSize hint = renderer->minimumSizeHint();
            EXPECT_GT(hint.width(), 0);
            EXPECT_GT(hint.height(), 0);
            const QImage image = painted(*renderer, QSize(1000, 800), MARCH_2027);
            EXPECT_FALSE(image.isNull());
            // An equal hint and an equal picture show that the bound holds through measuring and
            // painting, and not only in the padding values read back above.
            EXPECT_EQ(hint, like->minimumSizeHint());
            EXPECT_EQ(image, painted(*like, QSize(1000, 800), MARCH_2027));
            for (const RVCalendarCellType cell : measured) {
                SCOPED_TRACE(cell);
                EXPECT_EQ(renderer->widthOfCellType(cell, false), like->widthOfCellType(cell, false));
                EXPECT_EQ(renderer->minimumHeightOfCellType(cell, true), like->minimumHeightOfCellType(cell, true));
            }
        }
    }
}

// A cell's background and border put back what they change on the painter, its pen and
// antialiasing, whatever it had; the border takes the colour of the week's parity and, in a
// scaled-down preview, its width in pixels.
TEST_F(RVCalendariumRendererTest, CellsLeaveThePainterAsTheyFoundIt)
{
    // A border of 8 on all sides is wide enough to tell its pixels from the background at half
    // scale too.
    RVCalendariumParameters borders =
        parameters(WEEK, QString(), QString(), QStringLiteral("bordertype='CALENDAR_BORDER_ALL' bordersize='8'"));
    RVCalendariumColorSchema colors;
    colors.read(element(QStringLiteral("<calendararea schema='Borders' bgcolor='white'>"
                                       "<cell type='CALENDAR_CELL_TYPE_WEEKDAY' bgcolor='yellow' "
                                       "bordercoloreven='red' bordercolorodd='lime'/></calendararea>")));
    borders.setColorSchema(colors);
    const auto renderer = make<RVCalendariumRendererOneWeekPerRow>(borders);
    // Differs from a default pen in colour, width and style, so a painter that was merely reset
    // would not pass as restored.
    const QPen pen(Qt::blue, 3, Qt::DashLine);
    const struct
    {
        double scale;
        bool antialiased;
        // The line is centred on the cell's edge, so 4 of its 8 pixels lie inside. It stays 4 at
        // half scale because the width does not shrink with the painter; at 0.05 no border colour
        // is expected at all.
        int halfWidth; // in pixels
    } rows[] = {{1, false, 4}, {1, true, 4}, {0.5, false, 4}, {0.5, true, 4}, {0.05, false, 0}};
    for (const auto &row : rows) {
        for (const bool even : {true, false}) {
            SCOPED_TRACE(testing::Message() << row.scale << " " << row.antialiased << " " << even);
            QImage image(400, 400, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.scale(row.scale, row.scale);
            painter.setRenderHint(QPainter::Antialiasing, row.antialiased);
            painter.setPen(pen);
            // CALENDAR_BORDER_NONE in this call does not switch off the layout's borders: the left
            // one is still expected below.
            renderer->drawCellBackground(painter, QRectF(QPointF(100, 100), QSizeF(200, 200)),
                                         CALENDAR_CELL_TYPE_WEEKDAY, CALENDAR_BORDER_NONE, even);
            // Read before painter.end(), since the state is gone once the painter has finished.
            EXPECT_EQ(painter.pen(), pen);
            EXPECT_EQ(painter.testRenderHint(QPainter::Antialiasing), row.antialiased);
            painter.end();
            // The left border's line ends inside the cell.
            const int at = int(100 * row.scale);
            const int middle = int(200 * row.scale);
            if (row.halfWidth > 0) {
                // The colour name lime in the schema is the same green as Qt::green, full green
                // without red or blue.
                EXPECT_EQ(image.pixelColor(at + row.halfWidth - 1, middle), even ? QColor(Qt::red) : QColor(Qt::green));
            }
            // One pixel past the line's end is left unchecked, as smoothing may blend it. At half
            // scale the edge is at 50: the border is read at 53 and the background at 55.
            EXPECT_EQ(image.pixelColor(at + row.halfWidth + 1, middle), QColor(Qt::yellow));
        }
    }
}

TEST_F(RVCalendariumRendererTest, AreasAwayFromTheOriginStayInside)
{
    // Leaves a margin on all four sides of the 1000 x 800 image, 150 pixels at the left and right
    // and 100 at the top and bottom, so painting too far in any direction shows.
    const QRectF area(150, 100, 700, 600);
    for (const char *type :
         {"CALENDAR_ONE_WEEK_PER_ROW", "CALENDAR_TWO_WEEKS", "CALENDAR_ONE_COLUMN_PER_WEEK", "CALENDAR_ONE_DAY_PER_ROW",
          "CALENDAR_ONE_ROW", "CALENDAR_MONTH_ONLY", "CALENDAR_YEAR", "CALENDAR_YEAR_ONLY", "CALENDAR_HOLIDAYS"}) {
        SCOPED_TRACE(type);
        std::unique_ptr<RVCalendariumRenderer> renderer(
            RVCalendariumRendererFactory::instance()->createRenderer(parameters(
                QLatin1String(type),
                QStringLiteral("CALENDAR_RENDER_DAYS_OF_WEEK,CALENDAR_RENDER_TITLE,CALENDAR_RENDER_WEEK_OF_YEAR"))));
        // Set for every type, since the holidays are not part of the layout parameters that the
        // factory gets.
        renderer->setHolidayCache(&myHolidays);
        const QImage image = painted(*renderer, QSize(1000, 800), MARCH_2027, area);
        int outside = 0, inside = 0;
        // Every third pixel in both directions is enough, as a misplaced cell would be far larger
        // than that. A pixel counts when it is not white, so the image around the area has to stay
        // white.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                (area.contains(x, y) ? inside : outside) += image.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_EQ(outside, 0);
        // Shows that the layout painted something; an empty image would also have nothing outside
        // the area.
        EXPECT_GT(inside, 0);
    }
}

} // namespace
