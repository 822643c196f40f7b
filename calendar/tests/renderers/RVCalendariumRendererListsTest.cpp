/*
 * Checks what the year planner, year-only, holiday list and one-week-per-row renderers write and
 * where they paint it. A test that needs holidays or events fills myHolidays or the event registry
 * first, then makes a renderer from layout attributes given as text, and either asks it for a
 * string or paints it into an image and looks at single pixels. Expected positions are computed
 * from the renderer's own font or from the paddings in the layout. The event registry is one
 * instance for the whole process, so the test that changes it saves the events and puts them back.
 */
#include "calendar/events/RVCalendarEventRegistry.h"
#include "calendar/renderers/RVCalendariumRendererHolidays.h"
#include "calendar/renderers/RVCalendariumRendererOneWeekPerRow.h"
#include "calendar/renderers/RVCalendariumRendererYear.h"
#include "calendar/renderers/RVCalendariumRendererYearOnly.h"
#include "calendar/tests/renderers/RVRendererFixture.h"
#include "testsupport/RVTestEnvironment.h"

#include <gtest/gtest.h>

using namespace RVRendererFixture;

namespace {

const QDate MARCH_2027(2027, 3, 1);

using RVCalendariumRendererListsTest = RVRendererTest;

TEST_F(RVCalendariumRendererListsTest, YearPlannerRowsPerDay)
{
    // 2400 pixels over twelve months give columns of 200 pixels: February, painted first, covers x
    // 0 to 199 and March 200 to 399. The probes below rest on these numbers.
    const QSize size(2400, 1000);
    const auto renderer = make<RVCalendariumRendererYear>(parameters(QStringLiteral("CALENDAR_YEAR"), QString()));
    const QDate february(2027, 2, 1);
    const QImage image = painted(*renderer, size, february);
    QImage device(1, 1, QImage::Format_ARGB32);
    // The title band is three times the height of "ABC" in the special day font. That height
    // depends on the installed fonts, so it is measured here instead of being written as a number.
    const double title = 3 *
        RVCalendariumRenderer::minimumSizeFont(renderer->font(CALENDAR_CELL_TYPE_SPECIAL_DAY), QStringLiteral("ABC"),
                                               &device)
            .height();
    // The planner has 31 rows in every column, however long the month is, and they share what the
    // title leaves without rounding.
    const double row = (1000 - title) / 31;
    // Rows count from 1, like the days: row 1 has its centre half a row below the title, row 28
    // lies 27.5 rows below it.
    const auto rowCentre = [&](int theRow) { return title + (theRow - 0.5) * row; };
    EXPECT_EQ(probe(image, 100, title / 2), CALENDAR_CELL_TYPE_SPECIAL_DAY);
    // 28 February 2027 is a Sunday; rows 29 to 31 are empty.
    EXPECT_EQ(probe(image, 2, rowCentre(28)), CALENDAR_CELL_TYPE_SUNDAY);
    // Each day has two cells side by side: x = 2 hits the day cell at the column's left edge, x =
    // 197 the head cell at its right edge.
    EXPECT_EQ(probe(image, 197, rowCentre(28)), CALENDAR_CELL_TYPE_HEAD_SUNDAY);
    for (int i = 29; i <= 31; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe(image, 2, rowCentre(i)), CALENDAR_CELL_TYPE_EMPTY);
        EXPECT_EQ(probe(image, 197, rowCentre(i)), CALENDAR_CELL_TYPE_HEAD_EMPTY);
    }
    // The next column is March: its 31st is a Wednesday.
    EXPECT_EQ(probe(image, 202, rowCentre(31)), CALENDAR_CELL_TYPE_WEEKDAY);
    // The same two places as in February, one column of 200 pixels further right.
    EXPECT_EQ(probe(image, 397, rowCentre(31)), CALENDAR_CELL_TYPE_HEAD_WEEKDAY);
    EXPECT_GT(renderer->minimumSizeHint().width(), 0);
}

// Each row gives flags, a separator, a date and the calendar's range. A valid date decides the
// year by itself; with an invalid one the year comes from the range or the current month.
TEST_F(RVCalendariumRendererListsTest, YearOnlyTexts)
{
    const struct
    {
        const char *flags;
        // Goes into extrainformation and stands between the years: "|" gives 2026|2027|2028, while
        // an empty one falls back to "/" as in 2026/2027. A range within one year gives that year
        // once.
        QString headers;
        QDate date, start, end;
        QString text;
    } rows[] = {
        {"CALENDAR_RENDER_YEAR_SHORT", QString(), MARCH_2027, QDate(), QDate(), QStringLiteral("'27")},
        {"CALENDAR_RENDER_YEAR_SHORT,CALENDAR_RENDER_YEAR_SCHOOL", QString(), MARCH_2027, QDate(), QDate(),
         QStringLiteral("Schuljahr '27")},
        {"CALENDAR_RENDER_YEAR_LONG,CALENDAR_RENDER_YEAR_SCHOOL,CALENDAR_RENDER_ALL_YEARS", QString(), QDate(),
         QDate(2026, 9, 1), QDate(2027, 8, 31), QStringLiteral("Schuljahr 2026/2027")},
        {"CALENDAR_RENDER_YEAR_LONG,CALENDAR_RENDER_ALL_YEARS", QStringLiteral("|"), QDate(), QDate(2026, 9, 1),
         QDate(2028, 8, 31), QStringLiteral("2026|2027|2028")},
        {"CALENDAR_RENDER_YEAR_LONG,CALENDAR_RENDER_ALL_YEARS", QString(), QDate(), QDate(2027, 1, 1),
         QDate(2027, 12, 31), QStringLiteral("2027")},
        // Without ALL_YEARS the later of the calendar's start and the current month.
        {"CALENDAR_RENDER_YEAR_LONG", QString(), QDate(), QDate(2026, 9, 1), QDate(2027, 8, 31),
         QStringLiteral("2027")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        const auto renderer = make<RVCalendariumRendererYearOnly>(
            parameters(QStringLiteral("CALENDAR_YEAR_ONLY"), QLatin1String(row.flags),
                       QStringLiteral("extrainformation='%1'").arg(row.headers)));
        // February 2027 is the current month in every row. In the last one it is later than the
        // start in September 2026, which makes the text 2027 and not 2026.
        renderer->setCalendarInformation(QDate(2027, 2, 1), row.start, row.end, QSizeF());
        EXPECT_EQ(renderer->calendarYear(row.date), row.text);
    }
}

class RVCalendariumRendererHolidaysTest : public RVRendererTest
{
protected:
    // Makes a new renderer for each call, so a test has to fill myHolidays before it asks for the
    // text.
    QString description(const QDate &theMonth)
    {
        const auto renderer =
            make<RVCalendariumRendererHolidays>(parameters(QStringLiteral("CALENDAR_HOLIDAYS"), QString()));
        return renderer->createHolidayDescription(theMonth);
    }
};

TEST_F(RVCalendariumRendererHolidaysTest, EntriesOfAMonth)
{
    // Begins in February and is still listed for March, with its real first day: the run is not
    // cut at the month's edge.
    myHolidays.addRun(QDate(2027, 2, 20), QDate(2027, 3, 5), QStringLiteral("Winterferien"),
                      RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION);
    myHolidays.add(QDate(2027, 3, 3), QStringLiteral("Tag C"), RVCalendariumHoliday::HOLIDAY_SHOW);
    myHolidays.add(QDate(2027, 3, 8), QStringLiteral("Tag A"), RVCalendariumHoliday::HOLIDAY_FREE);
    // A holiday without a name adds no entry; only "Tag A" remains for 8 March.
    myHolidays.add(QDate(2027, 3, 8), QString(), RVCalendariumHoliday::HOLIDAY_SHOW);
    // Has the same name as the entry of 3 March, so both become one entry from the first to the
    // last date, 3.3-10.3, although the days between are not holidays.
    myHolidays.add(QDate(2027, 3, 10), QStringLiteral("Tag C"), RVCalendariumHoliday::HOLIDAY_SHOW);
    // Two days in a row are joined by a slash, 15.3/16.3, where longer spans get a dash.
    myHolidays.addRun(QDate(2027, 3, 15), QDate(2027, 3, 16), QStringLiteral("Tag B"),
                      RVCalendariumHoliday::HOLIDAY_FREE);
    myHolidays.addRun(QDate(2027, 3, 25), QDate(2027, 4, 6), QStringLiteral("Osterferien"),
                      RVCalendariumHoliday::HOLIDAY_SCHOOL_VACATION);
    // Entries are ordered by their first day, not by name or kind: 20.2, 3.3, 8.3, 15.3, 25.3.
    EXPECT_EQ(description(MARCH_2027),
              QStringLiteral("<p>20.2-5.3: Winterferien, 3.3-10.3: Tag C, 8.3: Tag A, 15.3/16.3: Tag B, "
                             "25.3-6.4: Osterferien</p>"));
    // A month without holidays still gives the paragraph, only empty.
    EXPECT_EQ(description(QDate(2027, 5, 1)), QStringLiteral("<p></p>"));
}

// Holiday texts come from a replaceable file: markup in them is painted as text.
TEST_F(RVCalendariumRendererHolidaysTest, TextsStayText)
{
    RVTestTree tree;
    // A real picture that can be loaded: if the img tag below were taken as markup, its red would
    // show up in the painted image. A missing file would prove nothing.
    const QString red = tree.path() + QStringLiteral("/red.png");
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(red));
    myHolidays.add(QDate(2027, 3, 2), QStringLiteral("<b>x</b> & <img src=x>"), RVCalendariumHoliday::HOLIDAY_SHOW);
    myHolidays.add(QDate(2027, 3, 9), QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(red).toString()),
                   RVCalendariumHoliday::HOLIDAY_SHOW);
    // Compares only the beginning, because the rest of the second entry holds the path of the
    // temporary folder.
    EXPECT_TRUE(
        description(MARCH_2027)
            .startsWith(QStringLiteral("<p>2.3: &lt;b&gt;x&lt;/b&gt; &amp; &lt;img src=x&gt;, 9.3: &lt;img src=")));

    const auto renderer =
        make<RVCalendariumRendererHolidays>(parameters(QStringLiteral("CALENDAR_HOLIDAYS"), QString()));
    const QImage image = painted(*renderer, QSize(800, 600), MARCH_2027);
    int redPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            redPixels += image.pixel(x, y) == qRgb(255, 0, 0);
    // Relies on the fixture's colours having no pure red, so that a red pixel can come only from
    // the picture.
    EXPECT_EQ(redPixels, 0);
}

TEST_F(RVCalendariumRendererHolidaysTest, TextInsideThePaddedArea)
{
    myHolidays.addRun(QDate(2027, 3, 1), QDate(2027, 3, 31), QStringLiteral("Ein langer Feiertag mit vielen Worten"),
                      RVCalendariumHoliday::HOLIDAY_FREE);
    const auto renderer = make<RVCalendariumRendererHolidays>(
        parameters(QStringLiteral("CALENDAR_HOLIDAYS"), QString(), QString(),
                   QStringLiteral("paddingleft='30' paddingtop='20' paddingright='10' paddingbottom='10'")));
    const QRectF area(100, 50, 500, 300);
    const QImage image = painted(*renderer, QSize(800, 500), MARCH_2027, area);
    // The area less its paddings: x 100 + 30, y 50 + 20, width 500 - 30 - 10 = 460, height 300 -
    // 20 - 10 = 270.
    const QRect inset(130, 70, 460, 270);
    const QString background = colorOf(CALENDAR_CELL_TYPE_WEEKDAY).name();
    int text = 0, misplaced = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Whatever is neither the white around the area nor the cell background counts as
            // text, including the blended pixels at the edges of letters.
            if (pixel.rgb() == qRgb(255, 255, 255) || pixel.name() == background)
                continue;
            ++text;
            misplaced += !inset.contains(x, y);
        }
    }
    // Without this the check for misplaced pixels would also pass if nothing had been painted.
    EXPECT_GT(text, 0);
    EXPECT_EQ(misplaced, 0);
    EXPECT_EQ(renderer->minimumSizeHint(), QSize(400, 300));
}

// Day cells get texts and a picture only above 100 x 50; the picture replaces the number.
TEST_F(RVCalendariumRendererListsTest, DayCellPictures)
{
    RVTestTree tree;
    const QString pink = tree.path() + QStringLiteral("/pink.png");
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    ASSERT_TRUE(picture.save(pink));
    const QDate day(2027, 3, 10);
    RVCalendarEvent event(QStringLiteral("Geburtstag"), QDateTime(day, QTime(0, 0)), false, RVFoto());
    event.setFoto(QFileInfo(pink));
    RVCalendarEventRegistry *registry = RVCalendarEventRegistry::instance();
    const RVCalendarEventList saved = registry->events();
    ASSERT_TRUE(registry->setEvents({event}));

    const auto renderer = make<RVCalendariumRendererOneWeekPerRow>(
        parameters(QStringLiteral("CALENDAR_ONE_WEEK_PER_ROW"), QStringLiteral("CALENDAR_RENDER_DAYS")));
    // Both limits are exclusive and both must be passed: 100 x 80 fails on the width, 140 x 50 on
    // the height, and 101 x 51 is just enough.
    const struct
    {
        QSizeF cell;
        bool picture;
    } rows[] = {{QSizeF(100, 80), false}, {QSizeF(140, 50), false}, {QSizeF(101, 51), true}, {QSizeF(300, 200), true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.cell.width());
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer->drawDayNumberCell(painter, QRectF(QPointF(0, 0), row.cell), day);
        painter.end();
        const QColor centre = image.pixelColor(int(row.cell.width() / 2), int(row.cell.height() / 2));
        EXPECT_EQ(centre.rgb() == qRgb(255, 0, 255), row.picture);
        // The background stays beside a picture narrower than the cell.
        if (row.cell.width() < 200) {
            EXPECT_EQ(probe(image, 0, 0), CALENDAR_CELL_TYPE_WEEKDAY);
        }
    }
    // A day without an event keeps its number cell.
    EXPECT_TRUE(renderer->holidayPicture(day.addDays(1)).isNull());
    // The name of an event is listed with the holidays of its day.
    EXPECT_EQ(renderer->describeHolidays(day), QStringList {QStringLiteral("Geburtstag")});
    ASSERT_TRUE(registry->setEvents(saved));
}

} // namespace
