/*
 * Builds the instruction set for a start date and looks up single replacements by key to check how
 * days land in the two grids. The block grid addresses a cell by row and weekday column, the list
 * grid by the two-digit day index counted from zero. Texts and pictures come from fake holiday
 * caches, which have to be filled before the set is built. The last test counts how often such a
 * cache is asked.
 */
#include "xml/calendar/RVCalendariumConfig.h"
#include "xml/tests/calendar/RVCalendarInstructionsFixture.h"

#include <gtest/gtest.h>

namespace {

using RVSVGCalendarDayGridTest = RVCalendarInstructionsFixture;

TEST_F(RVSVGCalendarDayGridTest, BlockGridOfAMonthStartingOnMonday)
{
    // June 2015 starts on a Monday.
    const RVSVGCompilerInstructions set = build(QDate(2015, 6, 1));
    // The key holds row and column, both from zero, with Monday as column 0. 30 June 2015 is a
    // Tuesday in the fifth row and therefore cell 41.
    EXPECT_EQ(valueOf(set, "cm_day00"), "1");
    EXPECT_EQ(valueOf(set, "cm_day2d00"), "01");
    EXPECT_EQ(valueOf(set, "cm_day00_style"), "cm_cal_weekday0");
    EXPECT_EQ(set.replacements("cm_day00_style").last().targetAttribute(), "class");
    EXPECT_EQ(valueOf(set, "cm_day06"), "7");
    EXPECT_EQ(valueOf(set, "cm_day06_style"), "cm_cal_sunday0");
    // The digit at the end of the class is the row: cell 15 is Saturday 13 June in row 1.
    EXPECT_EQ(valueOf(set, "cm_day15_style"), "cm_cal_saturday1");
    EXPECT_EQ(valueOf(set, "cm_day41"), "30");
    EXPECT_EQ(valueOf(set, "cm_day42"), "");
    EXPECT_EQ(valueOf(set, "cm_day42_style"), "cm_cal_weekday_empty");
    const RVCalendariumConfig *words = RVCalendariumConfig::instance();
    // Columns count from 0 but the word lookup counts weekdays from 1 (Monday) to 7 (Sunday),
    // hence the offset of one.
    EXPECT_EQ(valueOf(set, "cm_dayname0"), words->readDayNameLong(1));
    EXPECT_EQ(valueOf(set, "cm_dayname_uc6"), words->readDayNameLong(7).toUpper());
    EXPECT_EQ(valueOf(set, "cm_dayname_short_uc5"), words->readDayNameShort(6).toUpper());
}

TEST_F(RVSVGCalendarDayGridTest, BlockGridOfAMonthStartingOnSunday)
{
    // February 2015 starts on a Sunday.
    const RVSVGCompilerInstructions set = build(QDate(2015, 2, 1));
    // The six cells before Sunday stay in the set with empty texts and an empty-cell class, so a
    // template's placeholders there are overwritten.
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(valueOf(set, QStringLiteral("cm_day0%1").arg(col)), "");
        EXPECT_EQ(valueOf(set, QStringLiteral("cm_day2d0%1").arg(col)), "");
        EXPECT_TRUE(valueOf(set, QStringLiteral("cm_day0%1_style").arg(col)).endsWith("_empty"));
    }
    EXPECT_EQ(valueOf(set, "cm_day06"), "1");
    EXPECT_EQ(valueOf(set, "cm_day06_style"), "cm_cal_sunday0");
}

TEST_F(RVSVGCalendarDayGridTest, RowSixIsAlwaysOutside)
{
    // Even a 31-day month starting on Sunday needs only 6 + 31 = 37 cells and ends in row 5,
    // column 1. Two years of start months check that row 6 stays blank.
    for (int month = 0; month < 24; ++month) {
        const RVSVGCompilerInstructions set = build(QDate(2015, 1, 1).addMonths(month));
        for (int col = 0; col < 7; ++col) {
            EXPECT_EQ(valueOf(set, QStringLiteral("m00_day6%1").arg(col)), "");
            EXPECT_TRUE(valueOf(set, QStringLiteral("m00_day6%1_style").arg(col)).endsWith("_empty"));
        }
    }
}

TEST_F(RVSVGCalendarDayGridTest, ListGridOfFebruary)
{
    myCache.setTexts(QDate(2015, 2, 28), {"Ende"});
    const RVSVGCompilerInstructions set = build(QDate(2015, 2, 1));
    EXPECT_EQ(valueOf(set, "lcm_day27"), "28");
    EXPECT_EQ(valueOf(set, "lcm_holiday270"), "Ende");
    EXPECT_FALSE(has(set, "lcm_holiday270_style")) << "the list grid sets no text classes";
    // February 2015 has 28 days, so indices 28 to 30 of the 31 list cells lie outside the month.
    // Their day, name and week texts are present but empty, whereas holiday keys are missing
    // altogether.
    for (int i = 28; i <= 30; ++i) {
        const QString cell = QString::number(i);
        EXPECT_EQ(valueOf(set, "lcm_day" + cell), "");
        EXPECT_EQ(valueOf(set, "lcm_day2d" + cell), "");
        EXPECT_EQ(valueOf(set, "lcm_dayname" + cell), "");
        EXPECT_EQ(valueOf(set, "lcm_week" + cell), "");
        EXPECT_TRUE(valueOf(set, "lcm_day" + cell + "_style").endsWith("_empty"));
        for (int k = 0; k < 10; ++k)
            EXPECT_FALSE(has(set, "lcm_holiday" + cell + QString::number(k)));
    }
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(valueOf(set, QStringLiteral("lcm_week-%1_style").arg(j)), "lcm_cal_week_empty");
}

TEST_F(RVSVGCalendarDayGridTest, ListGridWeekIndices)
{
    // April 2015 starts on a Wednesday; its Mondays are the 6th, 13th, 20th and 27th.
    const RVSVGCompilerInstructions set = build(QDate(2015, 4, 1));
    // The class number rises at each Monday: 1 to 5 April carry 0, and index 05, Monday 6 April,
    // starts with 1.
    EXPECT_EQ(valueOf(set, "lcm_day00_style"), "lcm_cal_weekday0");
    EXPECT_EQ(valueOf(set, "lcm_dayname04_style"), "lcm_cal_sunday0");
    EXPECT_EQ(valueOf(set, "lcm_day05_style"), "lcm_cal_weekday1");
    // List indices are the day of the month minus one, so Monday the 6th is index 5.
    const int mondays[] = {5, 12, 19, 26};
    for (int i = 0; i < 31; ++i) {
        const QString cell = RVSVGCompilerInstructionsFactory::instance()->as2D(i);
        const int *monday = std::find(std::begin(mondays), std::end(mondays), i);
        // The week class is numbered from 1 by the Monday's position: index 12 is the second
        // Monday and gets lcm_cal_week2. Other days get the empty class, as does index 30, which
        // April does not have.
        const QString expected = monday != std::end(mondays)
            ? QStringLiteral("lcm_cal_week%1").arg(monday - std::begin(mondays) + 1)
            : QStringLiteral("lcm_cal_week_empty");
        EXPECT_EQ(valueOf(set, "lcm_week" + cell + "_style"), expected) << i;
    }
    // 6 April 2015 begins ISO week 15.
    EXPECT_EQ(valueOf(set, "lcm_week05"), "15");
}

TEST_F(RVSVGCalendarDayGridTest, DayTextsAndTheirClasses)
{
    // One text more than the ten slots of a day; T10 has no slot and must not produce a key.
    QStringList eleven;
    for (int i = 0; i < 11; ++i)
        eleven << QStringLiteral("T%1").arg(i);
    myCache.setTexts(QDate(2015, 6, 2), eleven);
    myCache.setTexts(QDate(2015, 6, 3), {"Only"});
    const RVSVGCompilerInstructions set = build(QDate(2015, 6, 1));
    // 2 June is cell 01 of the block grid and cell 01 of the list grid.
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(valueOf(set, QStringLiteral("cm_holiday01%1").arg(k)), eleven.at(k));
        EXPECT_EQ(valueOf(set, QStringLiteral("lcm_holiday01%1").arg(k)), eleven.at(k));
    }
    EXPECT_FALSE(has(set, "cm_holiday0110"));
    EXPECT_EQ(valueOf(set, "cm_holiday020"), "Only");
    EXPECT_EQ(valueOf(set, "cm_holiday020_style"), "other_event");
    // Unused slots of a day inside the month are written as empty text with a class of their own.
    for (int k = 1; k < 10; ++k) {
        EXPECT_EQ(valueOf(set, QStringLiteral("cm_holiday02%1").arg(k)), "");
        EXPECT_EQ(valueOf(set, QStringLiteral("cm_holiday02%1_style").arg(k)), "no_event");
    }
}

TEST_F(RVSVGCalendarDayGridTest, PictureOfTheFirstCacheWins)
{
    RVFakeHolidayCache second;
    myFactory->addHolidayCache(&second);
    myCache.setImage(QDate(2015, 6, 10), "/first.png", QSize(30, 20));
    second.setImage(QDate(2015, 6, 10), "/second.png", QSize(5, 5));
    second.setImage(QDate(2015, 6, 11), "/second.png", QSize(5, 5));
    // Drops any set already held, so that the build below asks both caches for the pictures just
    // set.
    myFactory->clearCache();
    const RVSVGCompilerInstructions set = build(QDate(2015, 6, 1));
    // 10 June 2015 is a Wednesday in the second row, cell 12. Its picture yields three
    // replacements under one key: height, width and link, in this order.
    const QList<RVSVGCompilerInstruction> picture = set.replacements("cm_imageholiday12");
    ASSERT_EQ(picture.size(), 3);
    EXPECT_EQ(picture.at(2).targetAttribute(), "xlink:href");
    EXPECT_EQ(picture.at(2).targetValue(), "/first.png");
    EXPECT_EQ(picture.at(1).targetAttribute(), "ruma:imagewidth");
    EXPECT_EQ(picture.at(1).targetValue(), "30");
    EXPECT_EQ(picture.at(0).targetAttribute(), "ruma:imageheight");
    EXPECT_EQ(picture.at(0).targetValue(), "20");
    // 11 June has a picture only in the second cache, which is used because the first one has
    // none; its list index is 10.
    EXPECT_EQ(set.replacements("lcm_imageholiday10").last().targetValue(), "/second.png");
    EXPECT_FALSE(has(set, "cm_imageholiday14"));
    // The factory was given a pointer to a local object, so it has to be taken out before the
    // object goes out of scope.
    myFactory->removeHolidayCache(&second);
}

TEST_F(RVSVGCalendarDayGridTest, CallsPerBuiltSet)
{
    // Each valid day of a prefix's month is asked twice for texts (holiday line and grid)
    // and once for a picture; days outside a month are not asked.
    const QDate start(2015, 3, 1);
    // For March 2015 the sum is 59 + 89 + 2 * 366 = 880, as the twelve months run to the end of
    // February 2016, a leap year. That makes 1760 text calls and 880 picture calls. A day is
    // counted again for each prefix that covers it.
    int days = 0;
    days += start.daysInMonth() + start.addMonths(-1).daysInMonth();                                    // lcm, lpm
    days += start.daysInMonth() + start.addMonths(-1).daysInMonth() + start.addMonths(1).daysInMonth(); // cm, pm, nm
    for (int offset = 0; offset < 12; ++offset)
        days += 2 * start.addMonths(offset).daysInMonth(); // lm.., m..
    build(start);
    EXPECT_EQ(myCache.descriptionCalls(), 2 * days);
    EXPECT_EQ(myCache.imageCalls(), days);
}

} // namespace
