/*
 * Checks what a composition, an image joined with a sheet, a start date and a holiday
 * configuration, answers about itself, when two of them are equal, and when a change discards a
 * rendered picture. SVG text becomes an image through keptImage, the composition wraps that image,
 * and paintComposition returns pixels to inspect. The renderer cache is one instance shared by the
 * whole process, so the tests that count its entries clear it first. The last test renders a whole
 * calendar page and looks for dark pixels in the day cells.
 */
#include "xml/tests/calendar/RVCalendarInstructionsFixture.h"
#include "xml/tests/svg/RVSVGRenderTestSupport.h"

#include <QDir>
#include <QMetaType>

#include <gtest/gtest.h>

namespace {

RVCssSheetTitleIdMap twoSheets()
{
    // Title and id differ, so a test can tell that the id is what comes back.
    RVCssSheetTitleIdMap map;
    map.insert(QStringLiteral("Rot"), QStringLiteral("sheet_red"));
    return map;
}

TEST(RVSVGCompositionTest, MetaTypeIsKnownBeforeAnyConnection)
{
    // This lookup by name has to come first: qMetaTypeId registers the type itself and would hide
    // a missing registration.
    EXPECT_NE(QMetaType::type("RVSVGComposition"), 0);
    EXPECT_EQ(QMetaType::type("RVSVGComposition"), qMetaTypeId<RVSVGComposition>());
}

TEST(RVSVGCompositionTest, EmptySheetTakesTheFirstListed)
{
    RVSVGImageCalendar *listed = keptImage(squareSvg("#ff0000"));
    listed->setCssSheets(twoSheets());
    EXPECT_EQ(RVSVGComposition(listed).currentColorCssSheet(), "sheet_red");
    // A sheet given explicitly wins, even one the image does not list; with neither, the answer is
    // empty.
    EXPECT_EQ(RVSVGComposition(listed, "other").currentColorCssSheet(), "other");
    EXPECT_EQ(RVSVGComposition(keptImage(squareSvg("#ff0000"))).currentColorCssSheet(), "");

    const RVSVGComposition none;
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.debugName(), "");
    EXPECT_TRUE(none.cssSheets().isEmpty());
    EXPECT_TRUE(none.compileAsDomDocument().documentElement().isNull());
}

TEST(RVSVGCompositionTest, IdentityAndHash)
{
    RVSVGImageCalendar *image = keptImage(squareSvg("#ff0000"));
    RVSVGComposition a(image, "s");
    RVSVGComposition b(image, "s");
    EXPECT_TRUE(a == b);
    // The custom sheet is written through to the shared image, yet a and b differ afterwards, so
    // equality cannot rest on the image alone.
    b.setCustomCssSheet("custom");
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.hashValue(), b.hashValue()) << "sheets do not enter the hash";
    EXPECT_EQ(image->cssSheets().customCssSheet(), "custom");

    a.setStartDate(QDate(2020, 4, 1));
    RVSVGComposition c(image, "s");
    // Same month, other day: both dates put 2020 * 12 + 4 = 24244 into the hash, while equality
    // still sees the day.
    c.setStartDate(QDate(2020, 4, 17));
    EXPECT_EQ(a.hashValue(), c.hashValue());
    EXPECT_FALSE(a == c);
    EXPECT_EQ(a.hashValue(), uint(qHash(reinterpret_cast<quintptr>(image))) ^ uint(2020 * 12 + 4));

    RVSVGComposition d(image, "s");
    EXPECT_EQ(d.startDate(), QDate::currentDate());
    RVCalendariumHolidayConfig moon;
    // Flipping the default makes the configuration differ whatever that default is.
    moon.setShowMoonPhases(!moon.showMoonPhases());
    d.setCalendariumHolidayConfig(moon);
    EXPECT_FALSE(d == RVSVGComposition(image, "s"));
}

TEST(RVSVGCompositionTest, OnlyRealChangesInvalidateExceptTheHolidayConfiguration)
{
    RVSVGImageRendererCache *cache = RVSVGImageRendererCache::instance();
    cache->clearCache();
    RVSVGComposition composition(keptImage(squareSvg("#ff0000")), "s");
    composition.setStartDate(QDate(2019, 2, 1));
    paintComposition(composition, RVBackgroundJobPriorityImmediate, QSize(4, 4));
    ASSERT_EQ(cache->currentCacheSize(), 1);
    // Setting the values already held, the unset custom sheet included, must leave the entry in
    // place.
    composition.setStartDate(QDate(2019, 2, 1));
    composition.setCssSheet("s");
    composition.setCustomCssSheet(QString());
    EXPECT_EQ(cache->currentCacheSize(), 1);
    composition.setCalendariumHolidayConfig(composition.holidayConfig());
    EXPECT_EQ(cache->currentCacheSize(), 0) << "an equal configuration still asks for a fresh picture";

    paintComposition(composition, RVBackgroundJobPriorityImmediate, QSize(4, 4));
    composition.setCssSheet("t");
    EXPECT_EQ(cache->currentCacheSize(), 1) << "the entry of the earlier state stays until evicted";
}

TEST(RVSVGCompositionTest, RatioIsAskedOncePerCopy)
{
    RVSVGImageRendererCache *cache = RVSVGImageRendererCache::instance();
    cache->clearCache();
    // Without width and height the ratio comes from a renderer built for it, 30 / 10 = 3 as height
    // over width, which leaves one entry. A copy that had to ask again would bring the cleared
    // cache back to 1.
    const RVSVGComposition composition(keptImage(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 30\"><rect width=\"10\" height=\"30\"/></svg>"));
    EXPECT_DOUBLE_EQ(composition.ratio(), 3.0);
    EXPECT_EQ(cache->currentCacheSize(), 1);
    cache->clearCache();
    const RVSVGComposition copy = composition;
    EXPECT_DOUBLE_EQ(copy.ratio(), 3.0);
    EXPECT_EQ(cache->currentCacheSize(), 0) << "the copy carries the ratio";
}

// A calendar page: a month title and a block grid of 7 × 6 day cells, 100 units each.
QString calendarSvg()
{
    QString cells;
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            // Cell (2, 3) gets its text centred on x = 350 with the baseline at y = 380 and the
            // mark cm_day23.
            cells += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"DejaVu Sans\" font-size=\"60\" "
                                    "text-anchor=\"middle\" fill=\"#000000\" ruma:cal=\"cm_day%3%4\">88</text>")
                         .arg(col * 100 + 50)
                         .arg(row * 100 + 180)
                         .arg(row)
                         .arg(col);
        }
    }
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:ruma=\"http://www.rumacolor.de/ruma\" "
                          "width=\"700\" height=\"700\" viewBox=\"0 0 700 700\">"
                          "<rect width=\"700\" height=\"700\" fill=\"#ffffff\"/>"
                          "<text x=\"350\" y=\"70\" font-size=\"60\" text-anchor=\"middle\" ruma:cal=\"cm_month_full\">"
                          "Monat</text>%1</svg>")
        .arg(cells);
}

/// Whether any pixel of the day cell (row, col) of a 700 × 700 page is dark.
bool cellHasInk(const QImage &thePage, int theRow, int theCol)
{
    // Cell (1, 2) is scanned over x 205 to 294 and y 210 to 299. The scan starts at y = 110, below
    // the title's baseline at 70.
    for (int y = theRow * 100 + 110; y < theRow * 100 + 200; ++y) {
        for (int x = theCol * 100 + 5; x < theCol * 100 + 95; ++x) {
            if (qGray(thePage.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

using RVSVGCompositionCalendarTest = RVCalendarInstructionsFixture;

TEST_F(RVSVGCompositionCalendarTest, CalendarPageShowsItsDaysInTheirCells)
{
    RVSVGImageCalendar *page = keptImage(calendarSvg());
    RVSVGComposition noDate(page);
    EXPECT_TRUE(noDate.compileAsString().contains(">88<")) << "without a start date nothing is filled in";

    struct Month
    {
        QDate start;
        int firstCol; // column of day 1
        int lastRow;  // row of the month's last day
    };
    // March 2015 starts on a Sunday and ends in row 5; June 2015 starts on a Monday and ends in row 4.
    const Month months[] = {{QDate(2015, 3, 1), 6, 5}, {QDate(2015, 6, 1), 0, 4}};
    for (const Month &month : months) {
        RVSVGComposition composition(page);
        composition.setStartDate(month.start);
        // One pixel per unit of the viewBox, which the coordinates in cellHasInk rely on.
        const QImage image = paintComposition(composition, RVBackgroundJobPriorityImmediate, QSize(700, 700));
        if (qEnvironmentVariableIsSet("RV_TEST_PNG_DIR"))
            image.save(QDir(qEnvironmentVariable("RV_TEST_PNG_DIR")).filePath(month.start.toString("yyyy-MM.png")));
        // The cells before day 1 must have lost their placeholder text.
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(cellHasInk(image, 0, col), col >= month.firstCol) << month.start.toString().toStdString() << col;
        // Counting cells from 0, 31 March is 6 + 30 = 36 = 5 * 7 + 1 and 30 June is 0 + 29 = 4 * 7
        // + 1, so both months end in column 1.
        EXPECT_TRUE(cellHasInk(image, month.lastRow, 1));
        // This loop has work for June alone, whose row 5 must be blank; March reaches the last
        // row.
        for (int row = month.lastRow + 1; row < 6; ++row)
            for (int col = 0; col < 7; ++col)
                EXPECT_FALSE(cellHasInk(image, row, col)) << row << col;
    }
}

} // namespace
