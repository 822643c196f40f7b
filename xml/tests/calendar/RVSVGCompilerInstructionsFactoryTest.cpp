/*
 * Checks the month-level replacements of an instruction set and the factory that builds and keeps
 * such sets. The tests read values by key for the cover, the neighbouring months, week rows and
 * holiday lines. For the caching they compare the number of calls that reach a fake holiday cache:
 * an unchanged count means that a held set was returned. Texts changed after a month was built
 * become visible only once the factory's cache is cleared.
 */
#include "xml/calendar/RVCalendariumConfig.h"
#include "xml/tests/calendar/RVCalendarInstructionsFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using RVSVGCompilerInstructionsFactoryTest = RVCalendarInstructionsFixture;

TEST_F(RVSVGCompilerInstructionsFactoryTest, CoverYearsOfOneAndTwoYearCalendars)
{
    // Twelve months from March 2015 end in February 2016 and so touch two years, while those from
    // January end in December of the same year. The style that does not apply gets the variant
    // ending in _empty.
    const RVSVGCompilerInstructions march = build(QDate(2015, 3, 1));
    EXPECT_EQ(valueOf(march, "cov_start_year"), "2015");
    EXPECT_EQ(valueOf(march, "cov_end_year"), "2016");
    EXPECT_EQ(valueOf(march, "cov_twoyears_style"), "cov_twoyears");
    EXPECT_EQ(valueOf(march, "cov_oneyear_style"), "cov_oneyear_empty");
    EXPECT_EQ(march.replacements("cov_oneyear_style").last().targetAttribute(), "class");

    const RVSVGCompilerInstructions january = build(QDate(2015, 1, 1));
    EXPECT_EQ(valueOf(january, "cov_start_year"), "2015");
    EXPECT_EQ(valueOf(january, "cov_end_year"), "2015");
    EXPECT_EQ(valueOf(january, "cov_twoyears_style"), "cov_twoyears_empty");
    EXPECT_EQ(valueOf(january, "cov_oneyear_style"), "cov_oneyear");
}

TEST_F(RVSVGCompilerInstructionsFactoryTest, PrefixesCoverTheMonthsAroundTheStart)
{
    const RVSVGCompilerInstructions set = build(QDate(2015, 1, 1));
    const RVCalendariumConfig *words = RVCalendariumConfig::instance();
    // From a January start the previous month falls into the year before, so both its month number
    // and its year have to change.
    EXPECT_EQ(valueOf(set, "lpm_month_number"), "12");
    EXPECT_EQ(valueOf(set, "lpm_year"), "2014");
    EXPECT_EQ(valueOf(set, "pm_year_short"), "14");
    EXPECT_EQ(valueOf(set, "nm_month_number2d"), "02");
    // Index 00 is the start month itself, so 11 is the twelfth and last one; 12 must not exist.
    EXPECT_EQ(valueOf(set, "m11_month_full"), words->readMonthNameLong(12));
    EXPECT_EQ(valueOf(set, "lm11_month_full_uc"), words->readMonthNameLong(12).toUpper());
    EXPECT_EQ(valueOf(set, "cm_month_short"), words->readMonthNameShort(1));
    EXPECT_EQ(valueOf(set, "lcm_weekcaption"), words->readCalendarWeekLong());
    EXPECT_EQ(valueOf(set, "m05_weekcaption_short"), words->readCalendarWeekShort());
    // 1 January 2015 lies in ISO week 1, 29 January in week 5.
    EXPECT_EQ(valueOf(set, "cm_week0"), "1");
    EXPECT_EQ(valueOf(set, "cm_week4"), "5");
    EXPECT_EQ(set.attributeName(), "ruma:cal");
    EXPECT_FALSE(has(set, "lm12_month_number"));
    EXPECT_FALSE(has(set, "m12_month_number"));
}

TEST_F(RVSVGCompilerInstructionsFactoryTest, RowsThatAMonthOccupies)
{
    struct Row
    {
        QDate start;
        int rows;
    };
    // February 2015 starts on a Sunday, February 2021 on a Monday, August 2015 on a Saturday.
    const Row rows[] = {{QDate(2015, 2, 1), 5}, {QDate(2021, 2, 1), 4}, {QDate(2015, 8, 1), 6}};
    for (const Row &row : rows) {
        const RVSVGCompilerInstructions set = build(row.start);
        for (int i = 0; i < 6; ++i) {
            const QString expected =
                i < row.rows ? QStringLiteral("cm_cal_week%1").arg(i) : QStringLiteral("cm_cal_week_empty");
            EXPECT_EQ(valueOf(set, QStringLiteral("cm_week%1_style").arg(i)), expected)
                << row.start.toString().toStdString();
        }
        EXPECT_FALSE(has(set, "lcm_week0_style")) << "list prefixes have no row classes";
    }
}

TEST_F(RVSVGCompilerInstructionsFactoryTest, HolidayLineJoinsTheDaysTexts)
{
    // This build leaves a set without texts for March in the factory, which is why clearCache() is
    // needed after the texts are set.
    EXPECT_EQ(valueOf(build(QDate(2015, 3, 1)), "cm_holidays"), "");
    myCache.setTexts(QDate(2015, 3, 3), {"X", "Y"});
    myCache.setTexts(QDate(2015, 3, 25), {"Z"});
    myFactory->clearCache();
    const RVSVGCompilerInstructions set = build(QDate(2015, 3, 1));
    // The days follow in ascending order, separated by a dash; the texts of one day are joined by
    // a comma.
    EXPECT_EQ(valueOf(set, "cm_holidays"), "3: X,Y - 25: Z");
    EXPECT_EQ(valueOf(set, "nm_holidays"), "");
    // April has not been built yet, so its set is new and sees the texts in its previous month
    // without another clearing.
    EXPECT_EQ(valueOf(build(QDate(2015, 4, 1)), "pm_holidays"), "3: X,Y - 25: Z");
}

TEST_F(RVSVGCompilerInstructionsFactoryTest, TwoDigitForms)
{
    EXPECT_EQ(myFactory->as2D(7), "07");
    EXPECT_EQ(myFactory->as2D(0), "00");
    EXPECT_EQ(myFactory->as2D(12), "12");
    // Padding works up to two characters and never cuts: an empty string stays empty and three
    // digits pass unchanged.
    EXPECT_EQ(myFactory->as2D(QString()), "");
    EXPECT_EQ(myFactory->as2D(QStringLiteral("5")), "05");
    EXPECT_EQ(myFactory->as2D(QStringLiteral("123")), "123");
    EXPECT_EQ(myFactory->weekDayType(6), "saturday");
    EXPECT_EQ(myFactory->weekDayType(7), "sunday");
    // Only 6 and 7 are special; other numbers, even 0, which is no weekday, count as ordinary
    // weekdays.
    EXPECT_EQ(myFactory->weekDayType(0), "weekday");
    EXPECT_EQ(RVSVGCompilerInstructionsFactory::key(QStringLiteral("week%1"), "cm", "3"), "cm_week3");
}

TEST_F(RVSVGCompilerInstructionsFactoryTest, MidMonthDateGivesTheSetOfTheFirst)
{
    myCache.setTexts(QDate(2015, 3, 3), {"X"});
    const RVSVGCompilerInstructions mid = build(QDate(2015, 3, 17));
    // 1 March 2015 is a Sunday and fills cell 06, so the 2nd opens the next row.
    EXPECT_EQ(valueOf(mid, "cm_day10"), "2") << "2 March 2015 is a Monday";
    // Without clearing, the second call could return the set already held for the month, and the
    // comparison would prove nothing.
    myFactory->clearCache();
    EXPECT_TRUE(build(QDate(2015, 3, 1)).allReplacements() == mid.allReplacements());
}

TEST_F(RVSVGCompilerInstructionsFactoryTest, SetsAreBuiltOncePerMonthAndConfiguration)
{
    QSignalSpy cleared(myFactory, &RVSVGCompilerInstructionsFactory::cacheCleared);
    build(QDate(2016, 5, 1));
    // The number of calls for one set serves as the unit: each further set for this month adds the
    // same amount.
    const int callsPerSet = myCache.descriptionCalls();
    EXPECT_GT(callsPerSet, 0);
    build(QDate(2016, 5, 1));
    EXPECT_EQ(myCache.descriptionCalls(), callsPerSet);

    // Differs in a single switch, which is enough to make the factory treat it as another key for
    // the same month.
    RVCalendariumHolidayConfig moon = myConfig;
    moon.setShowMoonPhases(!myConfig.showMoonPhases());
    myFactory->instructions(QDate(2016, 5, 1), moon);
    EXPECT_EQ(myCache.descriptionCalls(), 2 * callsPerSet) << "a configuration of its own gets a set of its own";
    // Counts from an empty instruction cache: one set for each of the two configurations.
    EXPECT_EQ(myFactory->currentCacheSize(), 2);

    myFactory->clearCache();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(myFactory->currentCacheSize(), 0);
    build(QDate(2016, 5, 1));
    EXPECT_EQ(myCache.descriptionCalls(), 3 * callsPerSet);
}

TEST_F(RVSVGCompilerInstructionsFactoryTest, InstructionCacheIsBounded)
{
    EXPECT_EQ(myFactory->maximumCacheSize(), RVSVGCompilerInstructionsFactory::ourMaximumCacheSize);
    // A small bound keeps the test short; the eviction is the same at any size.
    myFactory->setMaximumCacheSize(3);
    // Five months pass through three places, so January and February 2000 drop out and March to
    // May remain.
    for (int i = 0; i < 5; ++i)
        build(QDate(2000, 1, 1).addMonths(i));
    EXPECT_EQ(myFactory->currentCacheSize(), 3);
    // The latest sets are kept, the earliest were dropped and are built anew.
    const int callsBefore = myCache.descriptionCalls();
    // May is still held and costs no calls. January has to be built again and pushes out another
    // set, so the size stays at three.
    build(QDate(2000, 5, 1));
    EXPECT_EQ(myCache.descriptionCalls(), callsBefore);
    build(QDate(2000, 1, 1));
    EXPECT_GT(myCache.descriptionCalls(), callsBefore);
    EXPECT_EQ(myFactory->currentCacheSize(), 3);
}

TEST_F(RVSVGCompilerInstructionsFactoryTest, InvalidDateGivesEmptyMonthTexts)
{
    // A null date has month 0, which shows up as the month number. No cell has a valid day, so the
    // holiday cache is not asked at all.
    const RVSVGCompilerInstructions set = build(QDate());
    EXPECT_EQ(valueOf(set, "cm_month_number"), "0");
    EXPECT_EQ(valueOf(set, "cm_month_full"), "");
    EXPECT_EQ(valueOf(set, "cm_holidays"), "");
    EXPECT_EQ(valueOf(set, "cm_day00"), "");
    EXPECT_EQ(myCache.descriptionCalls(), 0);
}

TEST_F(RVSVGCompilerInstructionsFactoryTest, RemovedCacheIsNotAskedAgain)
{
    RVFakeHolidayCache second;
    second.setTexts(QDate(2017, 6, 5), {"W"});
    myFactory->addHolidayCache(&second);
    // Sets built before the second cache was added would not contain its texts.
    myFactory->clearCache();
    EXPECT_EQ(valueOf(build(QDate(2017, 6, 1)), "cm_holidays"), "5: W");
    QSignalSpy cleared(myFactory, &RVSVGCompilerInstructionsFactory::cacheCleared);
    myFactory->removeHolidayCache(&second);
    // Removing a cache clears the instruction sets by itself and signals it once, so the text W
    // cannot survive in a held set.
    EXPECT_EQ(cleared.count(), 1);
    // Resets the count from the first build, so that the zero below speaks for the time after the
    // removal alone.
    second.resetCounts();
    EXPECT_EQ(valueOf(build(QDate(2017, 6, 1)), "cm_holidays"), "");
    EXPECT_EQ(second.descriptionCalls(), 0);
}

} // namespace
